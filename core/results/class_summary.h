#pragma once

// What a teacher reads off a class's results: per pupil, per word and per list (a week of
// a term), computed from the records alone, as values. A pupil is a name and an account;
// a list is its file name (a list corrected during the week stays the same week); a word
// is its text, in whichever lists hold it. A pupil's first try at a list is their earliest
// try numbered 1 there; later tries show how they got on from it.

#include "result_record.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orthavel {

struct PupilSummary {
    std::string name;    // as the pupil gave it; may be empty
    std::string account; // the login account
    int tries = 0;       // results, every list
    // The first try's score, and the best try's; with several lists, the mean over them.
    std::optional<double> firstTryPercent;
    double bestPercent = 0;
    // In the list taken last: the try at which every word was right, if one was.
    std::optional<int> allRightAtTry;
    // The words wrong at the last try of each list, in the lists' order, each once.
    std::vector<std::string> stillWrong;
    // The pupil's results (indexes into summarise's records), earliest finish first.
    std::vector<std::size_t> results;
    // The first try's score in each of ClassSummary::lists, when the pupil took it.
    std::vector<std::optional<int>> firstTryByList;
};

struct Misspelling {
    std::string answer;
    int pupils = 0; // how many pupils wrote it, at any try

    friend bool operator==(const Misspelling&, const Misspelling&) = default;
};

struct SlipCount {
    Slip slip;
    int pupils = 0;

    friend bool operator==(const SlipCount&, const SlipCount&) = default;
};

struct WordSummary {
    std::string word;
    int firstTries = 0;                  // first tries that held this word
    int rightFirstTries = 0;             // of those, how many had it right
    std::optional<double> firstTryShare; // rightFirstTries / firstTries, none without any
    // The wrong answers, the most written first (then by text); at most kMaxMisspellings.
    std::vector<Misspelling> misspellings;
    // The slip the most pupils made in this word, at any try (ties: the earliest letter).
    std::optional<SlipCount> commonestSlip;
    // The mean share of correct letter sequences over the first tries, 0 to 1.
    std::optional<double> meanSequenceShare;
    // The list it was first seen in (its file name) and its row there, from 0.
    std::string listName;
    std::size_t row = 0;
};

inline constexpr std::size_t kMaxMisspellings = 5;

struct ListSummary {
    std::string name;                     // the list's file name
    std::int64_t firstFinish = 0;         // seconds since 1970 (UTC) of its earliest result
    int pupils = 0;                       // pupils with a first try at it
    std::optional<double> medianFirstTry; // the class median of those first tries
};

struct ClassSummary {
    std::vector<PupilSummary> pupils; // by name, then account
    std::vector<WordSummary> words;   // in the lists' order, then each list's rows
    std::vector<ListSummary> lists;   // by their earliest result
    std::size_t results = 0;
    std::optional<double> meanFirstTry; // over every pupil's first tries
};

// The class as these records show it. Each record counts as it is: the caller has already
// counted a result delivered twice once.
ClassSummary summarise(const std::vector<ResultRecord>& records);

// The (at most `count`) words most often wrong at the first try, the hardest first: by
// wrong first tries, then share right, then their order in `summary.words`. Indexes into
// summary.words; a word no one ever got wrong is not among them.
std::vector<std::size_t> hardestWords(const ClassSummary& summary, std::size_t count = 10);

// A record's time as seconds since 1970 (UTC), its offset applied; none when it is not one.
std::optional<std::int64_t> recordSeconds(std::string_view time);

// The median of `values` (the mean of the middle two for an even count); none when empty.
std::optional<double> medianOf(std::vector<double> values);

} // namespace orthavel
