#pragma once

// A class's results folder as the writer lays it out, for the end-to-end test and the
// benchmark: a subfolder a list (named after the list without its ".tst"), one result a
// file named "<YYYY-MM-DD HHMMSS> <pupil> <host> <first 8 hex of the id>.json". The answers
// are made up but steady: each pupil misspells a few words the way classes do.

#include "result_records.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace orthavel::testing_support {

// The misspellings a class makes, one for each of weekWords().
inline const std::array<std::string, kListEntries>& classMisspellings()
{
    static const std::array<std::string, kListEntries> wrong{
        "seperate", "freind", "becuase", "neccessary", "rythm",
        "iland",    "wich",   "thier",   "beutiful",   "wensday"};
    return wrong;
}

inline std::string pupilName(int n)
{
    // Names beyond Latin-1 among them, as a class has.
    static const std::vector<std::string> first{
        "Zo\u00eb",    "\u0141ukasz",     "Ana",   "Ji\u0159\u00ed", "Siobh\u00e1n", "Omar", "Mei",
        "\u00c9lodie", "Tom\u00e1\u0161", "Aoife", "Dawid",          "Sven"};
    return first[static_cast<std::size_t>(n) % first.size()] + " " + std::to_string(n + 1);
}

struct ClassFolder {
    int files = 0;   // result files written, duplicates included
    int results = 0; // distinct results
};

// Writes `tries` tries for each of `pupils` pupils at each of `lists` lists into `folder`;
// the first `twice` results are delivered a second time under another name. Try 1 has
// pupil p's words (p + k) % 10 wrong for k < p % 4; later tries put one more right each.
inline ClassFolder writeClassFolder(const std::filesystem::path& folder, int pupils, int lists,
                                    int tries, int twice)
{
    ClassFolder made;
    unsigned id = 1;
    for (int l = 0; l < lists; ++l) {
        const std::string list = "week " + std::to_string(l + 1);
        std::filesystem::create_directories(folder / list);
        for (int p = 0; p < pupils; ++p) {
            const int wrongAtFirst = (p + l) % 4;
            for (int t = 1; t <= tries; ++t) {
                std::array<std::string, kListEntries> answers = weekWords();
                for (int k = 0; k < wrongAtFirst - (t - 1); ++k) {
                    const auto row = static_cast<std::size_t>((p + k) % kListEntries);
                    answers[row] = classMisspellings()[row];
                }
                char when[40];
                std::snprintf(when, sizeof when, "2026-%02d-%02dT09:%02d:%02d+01:00", 3 + l / 4,
                              2 + 7 * (l % 4), (p + t) % 60, (p * 7 + t) % 60);
                const ResultRecord r = resultOf(pupilName(p), "pupil" + std::to_string(p + 1),
                                                list + ".tst", when, t, answers, id++);
                std::string stamp = std::string(when).substr(0, 19);
                stamp[10] = ' ';
                stamp.erase(std::remove(stamp.begin() + 11, stamp.end(), ':'), stamp.end());
                const std::string name = stamp + " " + r.pupilName + " pc-" +
                                         std::to_string(p % 30) + " " + r.id.substr(0, 8);
                const std::string json = resultJson(r);
                std::ofstream(folder / list / (name + ".json"), std::ios::binary) << json;
                ++made.files;
                ++made.results;
                if (made.results <= twice) {
                    std::ofstream(folder / list / (name + " (2).json"), std::ios::binary) << json;
                    ++made.files;
                }
            }
        }
    }
    return made;
}

} // namespace orthavel::testing_support
