/*
 * Turns a class's result records into figures by list, by pupil and by word. summarise orders the
 * records by finish time, numbers the lists in that order, groups the records by pupil and list,
 * and then walks each group, filling the pupil's figures and adding to shared tallies of words and
 * first tries. Shares, medians and commonest mistakes are worked out only after the last pupil,
 * when the tallies are complete. hardestWords then ranks the finished summary's words.
 */
#include "class_summary.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <utility>

namespace orthavel {

namespace {

// Does no checking: the caller must know that `count` digits stand at `at`, which is why
// recordSeconds tests isRecordTime first.
int digitsOf(std::string_view text, std::size_t at, std::size_t count)
{
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar.
std::int64_t daysFromCivil(std::int64_t y, int m, int d)
{
    // The year is taken to start in March, so that a leap day is its last day and shifts no other
    // month. 1970-01-01 becomes year 1969 with era 4, yoe 369, doy 306 and doe 135080; 4 * 146097
    // + 135080 - 719468 gives 0.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

using PupilKey = std::pair<std::string, std::string>; // name, account

// The order of the members is the order of the map keyed by this: the letter's place first, then
// the kind, then the texts. summarise breaks ties between equally common slips by it.
struct SlipKey {
    int letter;
    Slip::Kind kind;
    std::string written;
    std::string expected;
    friend auto operator<=>(const SlipKey&, const SlipKey&) = default;
};

// What is gathered about one word over all pupils. The sets hold pupils, not occurrences, so a
// pupil who makes the same mistake in three tries counts once for it.
struct WordTally {
    WordSummary summary;
    double sequenceShares = 0;
    int sequenceCount = 0;
    std::map<std::string, std::set<PupilKey>> answers;
    std::map<SlipKey, std::set<PupilKey>> slips;
};

struct ListOfPupil {
    std::vector<std::size_t> results; // earliest finish first
};

} // namespace

std::optional<std::int64_t> recordSeconds(std::string_view t)
{
    if (!isRecordTime(t)) {
        return std::nullopt;
    }
    const int year = digitsOf(t, 0, 4), month = digitsOf(t, 5, 2), day = digitsOf(t, 8, 2);
    const int hour = digitsOf(t, 11, 2), minute = digitsOf(t, 14, 2), second = digitsOf(t, 17, 2);
    // A second of 60 is let through for leap seconds and counts as the first second of the next
    // minute.
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 60) {
        return std::nullopt;
    }
    std::int64_t offset = 0;
    if (t[19] != 'Z') {
        offset = (digitsOf(t, 20, 2) * 60 + digitsOf(t, 23, 2)) * 60;
        if (t[19] == '-') {
            offset = -offset;
        }
    }
    // The offset is taken off to reach UTC: 10:00 at +02:00 is 08:00, and 10:00 at -02:00 is
    // 12:00.
    return daysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second - offset;
}

// Takes its values by copy because it sorts them. An even count gives the mean of the middle two:
// 60, 80, 90 and 100 give 85.
std::optional<double> medianOf(std::vector<double> values)
{
    if (values.empty()) {
        return std::nullopt;
    }
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

ClassSummary summarise(const std::vector<ResultRecord>& records)
{
    ClassSummary summary;
    summary.results = records.size();

    // Finish times once; a record's times were checked when it was read, but a record made
    // in memory may hold anything, and sorts first.
    std::vector<std::int64_t> finish(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        finish[i] = recordSeconds(records[i].finished).value_or(0);
    }
    std::vector<std::size_t> order(records.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    // Indexes are sorted rather than records, and records with the same finish time keep the order
    // they were given in.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return finish[a] < finish[b]; });

    // The lists, by their earliest result.
    std::map<std::string, std::size_t> listIndex;
    for (const std::size_t i : order) {
        // The list's index is the size of summary.lists before the push, so it is also its
        // position there; firstTryByList and listFirstTries rely on the same numbering.
        const auto [at, added] = listIndex.try_emplace(records[i].listName, summary.lists.size());
        if (added) {
            summary.lists.push_back({records[i].listName, finish[i], 0, std::nullopt});
        }
    }

    // Each pupil's results, list by list.
    std::map<PupilKey, std::map<std::size_t, ListOfPupil>> byPupil;
    for (const std::size_t i : order) {
        const ResultRecord& r = records[i];
        // Walking `order` here is what puts each pupil's results for a list in finish order. The
        // account is part of the key, so two pupils with the same name stay apart.
        byPupil[{r.pupilName, r.account}][listIndex.at(r.listName)].results.push_back(i);
    }

    std::map<std::string, WordTally> words;
    std::vector<std::string> wordOrder;
    std::vector<std::vector<double>> listFirstTries(summary.lists.size());
    std::vector<double> allFirstTries;
    // Finds or starts a word's tally. A word in two lists has one tally that counts both, under
    // the list and row where it was first met. The reference stays good while words are added,
    // since a std::map doesn't move its elements.
    const auto tally = [&](const std::string& word, std::size_t list,
                           std::size_t row) -> WordTally& {
        auto [at, added] = words.try_emplace(word);
        if (added) {
            at->second.summary.word = word;
            at->second.summary.listName = summary.lists[list].name;
            at->second.summary.row = row;
            wordOrder.push_back(word);
        }
        return at->second;
    };
    // Words are first met in the lists' order and each list's rows, whatever order the
    // pupils came in.
    {
        std::vector<std::optional<std::size_t>> firstOfList(summary.lists.size());
        for (const std::size_t i : order) {
            auto& first = firstOfList[listIndex.at(records[i].listName)];
            if (!first) {
                first = i;
            }
        }
        for (std::size_t list = 0; list < firstOfList.size(); ++list) {
            // Each list was made from some record in `order`, so its first result is always set by
            // now.
            const ResultRecord& r = records[*firstOfList[list]];
            for (std::size_t row = 0; row < r.rows.size(); ++row) {
                tally(r.rows[row].word, list, row);
            }
        }
    }

    for (const auto& [key, lists] : byPupil) {
        PupilSummary pupil;
        pupil.name = key.first;
        pupil.account = key.second;
        pupil.firstTryByList.resize(summary.lists.size());
        std::vector<double> firsts, bests;
        std::int64_t lastFinish = 0;
        for (const auto& [list, taken] : lists) {
            pupil.tries += static_cast<int>(taken.results.size());
            int best = 0;
            std::optional<std::size_t> firstTry;
            std::optional<int> allRight;
            for (const std::size_t i : taken.results) {
                const ResultRecord& r = records[i];
                best = std::max(best, r.percent);
                // Only a record numbered as try 1 counts as a first try. A list without one still
                // adds to the pupil's tries and best percentage, but to no first-try figure.
                if (!firstTry && r.tryNumber == 1) {
                    firstTry = i;
                }
                if (!allRight && r.right == kListEntries) {
                    allRight = r.tryNumber;
                }
                for (std::size_t row = 0; row < r.rows.size(); ++row) {
                    const ResultRow& answer = r.rows[row];
                    // Mistakes are gathered from every try, whereas the shares further down come
                    // from first tries alone.
                    if (answer.right) {
                        continue;
                    }
                    WordTally& word = tally(answer.word, list, row);
                    // An empty answer isn't listed as a misspelling, but its slips are still
                    // counted below.
                    if (!answer.answer.empty()) {
                        word.answers[answer.answer].insert(key);
                    }
                    for (const Slip& slip : answer.slips) {
                        word.slips[{slip.letter, slip.kind, slip.written, slip.expected}].insert(
                            key);
                    }
                }
            }
            bests.push_back(best);
            if (firstTry) {
                const ResultRecord& r = records[*firstTry];
                firsts.push_back(r.percent);
                listFirstTries[list].push_back(r.percent);
                allFirstTries.push_back(r.percent);
                pupil.firstTryByList[list] = r.percent;
                for (std::size_t row = 0; row < r.rows.size(); ++row) {
                    const ResultRow& answer = r.rows[row];
                    WordTally& word = tally(answer.word, list, row);
                    ++word.summary.firstTries;
                    word.summary.rightFirstTries += answer.right;
                    // Guards the division for a row that has no sequences recorded; such a row is
                    // left out of the mean rather than counted as 0.
                    if (answer.sequences.possible > 0) {
                        word.sequenceShares += static_cast<double>(answer.sequences.correct) /
                                               answer.sequences.possible;
                        ++word.sequenceCount;
                    }
                }
            }
            // A list is entered for a pupil only together with a result, so there is always a last
            // one.
            const ResultRecord& last = records[taken.results.back()];
            for (const ResultRow& answer : last.rows) {
                // A word in two lists, wrong in both, is named once.
                if (!answer.right && std::find(pupil.stillWrong.begin(), pupil.stillWrong.end(),
                                               answer.word) == pupil.stillWrong.end()) {
                    pupil.stillWrong.push_back(answer.word);
                }
            }
            // The try at which all was right is reported for the list the pupil finished last, and
            // is empty if that list was never all right. On equal times the later list wins.
            if (finish[taken.results.back()] >= lastFinish) {
                lastFinish = finish[taken.results.back()];
                pupil.allRightAtTry = allRight;
            }
            pupil.results.insert(pupil.results.end(), taken.results.begin(), taken.results.end());
        }
        // The results were appended list by list, so tries at different lists that alternated in
        // time have to be put back in order.
        std::stable_sort(pupil.results.begin(), pupil.results.end(),
                         [&](std::size_t a, std::size_t b) { return finish[a] < finish[b]; });
        const auto mean = [](const std::vector<double>& v) {
            double sum = 0;
            for (const double x : v) {
                sum += x;
            }
            return sum / static_cast<double>(v.size());
        };
        // A pupil may have no first try, which would divide by zero; `bests` has one entry per
        // list taken and so is never empty.
        if (!firsts.empty()) {
            pupil.firstTryPercent = mean(firsts);
        }
        pupil.bestPercent = mean(bests);
        summary.pupils.push_back(std::move(pupil));
    }

    for (std::size_t list = 0; list < summary.lists.size(); ++list) {
        // Counts the pupils with a first try at the list, the same ones the median is taken over.
        summary.lists[list].pupils = static_cast<int>(listFirstTries[list].size());
        summary.lists[list].medianFirstTry = medianOf(listFirstTries[list]);
    }
    if (!allFirstTries.empty()) {
        double sum = 0;
        for (const double x : allFirstTries) {
            sum += x;
        }
        // Each first try weighs the same, so a pupil who took two lists counts twice in this mean.
        summary.meanFirstTry = sum / static_cast<double>(allFirstTries.size());
    }

    // Goes by wordOrder because the map would give the words alphabetically instead of by list and
    // row.
    for (const std::string& text : wordOrder) {
        WordTally& word = words.at(text);
        WordSummary& w = word.summary;
        if (w.firstTries > 0) {
            w.firstTryShare = static_cast<double>(w.rightFirstTries) / w.firstTries;
        }
        if (word.sequenceCount > 0) {
            w.meanSequenceShare = word.sequenceShares / word.sequenceCount;
        }
        for (const auto& [answer, pupils] : word.answers) {
            w.misspellings.push_back({answer, static_cast<int>(pupils.size())});
        }
        // The answers come out of the map in text order, and the stable sort keeps that order
        // among misspellings made by equally many pupils. Cutting the list short must come after
        // it, or common ones could be lost.
        std::stable_sort(
            w.misspellings.begin(), w.misspellings.end(),
            [](const Misspelling& a, const Misspelling& b) { return a.pupils > b.pupils; });
        if (w.misspellings.size() > kMaxMisspellings) {
            w.misspellings.resize(kMaxMisspellings);
        }
        // The map is in letter order, so the first of the most wins a tie.
        for (const auto& [slip, pupils] : word.slips) {
            const int count = static_cast<int>(pupils.size());
            if (!w.commonestSlip || count > w.commonestSlip->pupils) {
                w.commonestSlip =
                    SlipCount{Slip{slip.kind, slip.letter, slip.written, slip.expected}, count};
            }
        }
        // Each word stands once in wordOrder, so its summary is not read again after the move.
        summary.words.push_back(std::move(w));
    }
    return summary;
}

// Gives positions in summary.words, most wrong first tries first, and fewer than `count` when
// fewer words were missed.
std::vector<std::size_t> hardestWords(const ClassSummary& summary, std::size_t count)
{
    std::vector<std::size_t> wrong;
    for (std::size_t i = 0; i < summary.words.size(); ++i) {
        const WordSummary& w = summary.words[i];
        if (w.firstTries > w.rightFirstTries) {
            wrong.push_back(i);
        }
    }
    std::stable_sort(wrong.begin(), wrong.end(), [&](std::size_t a, std::size_t b) {
        const WordSummary& x = summary.words[a];
        const WordSummary& y = summary.words[b];
        const int wrongX = x.firstTries - x.rightFirstTries;
        const int wrongY = y.firstTries - y.rightFirstTries;
        if (wrongX != wrongY) {
            return wrongX > wrongY;
        }
        // With equally many wrong, the lower share right goes first: 3 wrong of 4 (0.25) comes
        // before 3 wrong of 10 (0.7). Full ties keep the summary's order.
        return x.firstTryShare.value_or(1) < y.firstTryShare.value_or(1);
    });
    if (wrong.size() > count) {
        wrong.resize(count);
    }
    return wrong;
}

} // namespace orthavel
