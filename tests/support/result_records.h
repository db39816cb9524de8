#pragma once

// Result records made as the test window makes them, for the tests of a class's results:
// each answer judged, its slips and letter sequences found by the core's own code.

#include "result_record.h"

#include <array>
#include <cstdio>
#include <string>

namespace orthavel::testing_support {

inline const std::array<std::string, kListEntries>& weekWords()
{
    static const std::array<std::string, kListEntries> words{
        "separate", "friend", "because", "necessary", "rhythm",
        "island",   "which",  "their",   "beautiful", "wednesday"};
    return words;
}

// An id of the record's shape, different for each `n`.
inline std::string idOf(unsigned n)
{
    char buffer[33];
    std::snprintf(buffer, sizeof buffer, "%08x%024x", n, 0u);
    return buffer;
}

// A finished try at `words` with these answers (an answer equal to its word is right).
inline ResultRecord resultOf(const std::string& pupil, const std::string& account,
                             const std::string& list, const std::string& finished, int tryNumber,
                             const std::array<std::string, kListEntries>& answers, unsigned id,
                             const std::array<std::string, kListEntries>& words = weekWords())
{
    ResultRecord r;
    r.program = "Orthavel 1.0.0";
    r.id = idOf(id);
    r.listName = list;
    r.listDigest = "sha256:" + std::string(64, 'b');
    r.pupilName = pupil;
    r.account = account;
    r.host = "pc-1";
    r.started = finished;
    r.finished = finished;
    r.tryNumber = tryNumber;
    r.tryStart = tryNumber == 1 ? TryStart::WholeList : TryStart::WrongWordsAgain;
    for (std::size_t i = 0; i < kListEntries; ++i) {
        const bool right = answers[i] == words[i];
        r.rows[i] = {words[i], answers[i], right,
                     right ? std::vector<Slip>{} : slipsOf(answers[i], words[i]),
                     letterSequences(answers[i], words[i])};
        r.right += right;
    }
    r.percent = r.right * 10;
    return r;
}

// The list's words with some replaced: {row, answer}...
inline std::array<std::string, kListEntries>
answersWith(std::initializer_list<std::pair<std::size_t, std::string>> changes,
            const std::array<std::string, kListEntries>& words = weekWords())
{
    std::array<std::string, kListEntries> answers = words;
    for (const auto& [row, answer] : changes) {
        answers[row] = answer;
    }
    return answers;
}

} // namespace orthavel::testing_support
