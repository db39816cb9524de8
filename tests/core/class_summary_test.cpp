#include "class_summary.h"
#include "result_records.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace orthavel {
namespace {

using testing_support::answersWith;
using testing_support::resultOf;
using testing_support::weekWords;

const std::string kWeek1 = "week 1.tst";

// A small class at one list: Ann right at once; Ben wrong twice at the first try and right
// at the third; Cy and Di misspell "separate" the same way, Cy twice over two tries.
std::vector<ResultRecord> smallClass()
{
    return {
        resultOf("Ann", "ann", kWeek1, "2026-03-02T09:00:00+01:00", 1, weekWords(), 1),
        resultOf("Ben", "ben", kWeek1, "2026-03-02T09:01:00+01:00", 1,
                 answersWith({{0, "seperate"}, {1, "freind"}}), 2),
        resultOf("Ben", "ben", kWeek1, "2026-03-02T09:05:00+01:00", 2, answersWith({{1, "frend"}}),
                 3),
        resultOf("Ben", "ben", kWeek1, "2026-03-02T09:07:00+01:00", 3, weekWords(), 4),
        resultOf("Cy", "cy", kWeek1, "2026-03-02T09:02:00+01:00", 1,
                 answersWith({{0, "seperate"}, {4, ""}}), 5),
        resultOf("Cy", "cy", kWeek1, "2026-03-02T09:06:00+01:00", 2, answersWith({{0, "seperate"}}),
                 6),
        resultOf("Di", "di", kWeek1, "2026-03-02T09:03:00+01:00", 1, answersWith({{0, "seperete"}}),
                 7),
    };
}

TEST(ClassSummary, PupilsShowTheirTriesScoresAndWhatIsStillWrong)
{
    const ClassSummary s = summarise(smallClass());
    ASSERT_EQ(s.pupils.size(), 4u);
    struct Row {
        std::string name;
        int tries;
        double first, best;
        std::optional<int> allRightAt;
        std::vector<std::string> stillWrong;
    };
    const std::vector<Row> expected{
        {"Ann", 1, 100, 100, 1, {}},
        {"Ben", 3, 80, 100, 3, {}},
        {"Cy", 2, 80, 90, std::nullopt, {"separate"}},
        {"Di", 1, 90, 90, std::nullopt, {"separate"}},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        const PupilSummary& p = s.pupils[i];
        EXPECT_EQ(p.name, expected[i].name);
        EXPECT_EQ(p.tries, expected[i].tries);
        EXPECT_EQ(p.firstTryPercent, expected[i].first);
        EXPECT_EQ(p.bestPercent, expected[i].best);
        EXPECT_EQ(p.allRightAtTry, expected[i].allRightAt);
        EXPECT_EQ(p.stillWrong, expected[i].stillWrong);
    }
    // Ben's results in the order he finished them.
    EXPECT_EQ(s.pupils[1].results, (std::vector<std::size_t>{1, 2, 3}));
    EXPECT_EQ(s.results, 7u);
    EXPECT_EQ(s.meanFirstTry, 87.5);
}

TEST(ClassSummary, WordsShowFirstTrySuccessMisspellingsAndTheCommonestSlip)
{
    const ClassSummary s = summarise(smallClass());
    ASSERT_EQ(s.words.size(), 10u);
    const WordSummary& separate = s.words[0];
    EXPECT_EQ(separate.word, "separate");
    EXPECT_EQ(separate.firstTries, 4);
    EXPECT_EQ(separate.rightFirstTries, 1);
    EXPECT_EQ(separate.firstTryShare, 0.25);
    // Pupils, not answers: Cy wrote "seperate" twice and counts once.
    EXPECT_EQ(separate.misspellings, (std::vector<Misspelling>{{"seperate", 2}, {"seperete", 1}}));
    // Letter 4 of "separate", e for a, by all three who got it wrong.
    ASSERT_TRUE(separate.commonestSlip.has_value());
    EXPECT_EQ(separate.commonestSlip->slip, (Slip{Slip::Kind::Wrong, 4, "e", "a"}));
    EXPECT_EQ(separate.commonestSlip->pupils, 3);
    // Correct letter sequences at the first try: 9 of 9 once, 7 of 9 three times.
    ASSERT_TRUE(separate.meanSequenceShare.has_value());
    const double seperate =
        static_cast<double>(letterSequences("seperate", "separate").correct) / 9;
    const double seperete =
        static_cast<double>(letterSequences("seperete", "separate").correct) / 9;
    EXPECT_DOUBLE_EQ(*separate.meanSequenceShare, (1 + 2 * seperate + seperete) / 4);

    const WordSummary& friendWord = s.words[1];
    EXPECT_EQ(friendWord.firstTryShare, 0.75);
    EXPECT_EQ(friendWord.misspellings, (std::vector<Misspelling>{{"freind", 1}, {"frend", 1}}));
    // An empty answer is no misspelling, but it misses letters.
    EXPECT_TRUE(s.words[4].misspellings.empty());
    EXPECT_EQ(s.words[4].firstTryShare, 0.75);
    EXPECT_EQ(s.words[9].firstTryShare, 1.0);
    EXPECT_FALSE(s.words[9].commonestSlip.has_value());

    // The hardest: most wrong at the first try; words nobody got wrong are not among them.
    const std::vector<std::size_t> hardest = hardestWords(s);
    EXPECT_EQ(hardest, (std::vector<std::size_t>{0, 1, 4}));
    EXPECT_EQ(hardestWords(s, 1), (std::vector<std::size_t>{0}));
}

TEST(ClassSummary, SeveralListsMakeWeeksInOrderWithTheClassMedian)
{
    std::vector<ResultRecord> records = smallClass();
    // Week 2, finished later but listed first; Ann's two first tries there (a restart):
    // the earlier counts. Times in another offset are put in order by their instant.
    const std::array<std::string, kListEntries> week2{"a", "b", "c", "d", "e",
                                                      "f", "g", "h", "i", "j"};
    const auto all = [&](std::initializer_list<std::pair<std::size_t, std::string>> c) {
        return answersWith(c, week2);
    };
    records.insert(records.begin(),
                   {resultOf("Ann", "ann", "week 2.tst", "2026-03-09T08:00:00Z", 1, all({{0, "x"}}),
                             10, week2),
                    resultOf("Ann", "ann", "week 2.tst", "2026-03-09T10:00:00+01:00", 1,
                             all({{0, "x"}, {1, "x"}}), 11, week2),
                    resultOf("Di", "di", "week 2.tst", "2026-03-09T09:10:00+01:00", 1,
                             all({{0, "x"}, {1, "x"}, {2, "x"}}), 12, week2)});
    const ClassSummary s = summarise(records);
    ASSERT_EQ(s.lists.size(), 2u);
    EXPECT_EQ(s.lists[0].name, kWeek1);
    EXPECT_EQ(s.lists[1].name, "week 2.tst");
    EXPECT_EQ(s.lists[0].pupils, 4);
    EXPECT_EQ(s.lists[0].medianFirstTry, 85.0);
    EXPECT_EQ(s.lists[1].pupils, 2);
    // Ann's 90 (her restart at 10:00+01:00 came an hour after the first, at 08:00 UTC)
    // and Di's 70.
    EXPECT_EQ(s.lists[1].medianFirstTry, 80.0);
    EXPECT_EQ(s.pupils[0].name, "Ann");
    EXPECT_EQ(s.pupils[0].firstTryByList, (std::vector<std::optional<int>>{100, 90}));
    EXPECT_EQ(s.pupils[0].firstTryPercent, 95.0);
    EXPECT_EQ(s.pupils[1].firstTryByList, (std::vector<std::optional<int>>{80, std::nullopt}));
    // Still wrong: each list's last try.
    EXPECT_EQ(s.pupils[0].stillWrong, (std::vector<std::string>{"a", "b"}));
    // A word wrong in two lists is named once.
    const ClassSummary twice = summarise(
        {resultOf("Ann", "ann", "a.tst", "2026-03-02T09:00:00Z", 1, answersWith({{0, "x"}}), 1),
         resultOf("Ann", "ann", "b.tst", "2026-03-09T09:00:00Z", 1, answersWith({{0, "x"}}), 2)});
    EXPECT_EQ(twice.pupils[0].stillWrong, (std::vector<std::string>{"separate"}));
    EXPECT_EQ(s.words.size(), 20u);
    EXPECT_EQ(s.words[10].word, "a");
    EXPECT_EQ(s.words[10].listName, "week 2.tst");
}

TEST(ClassSummary, ANameIsAPupilWithTheirAccount)
{
    // Two Sams on two accounts are two pupils; one account with two names is two as well,
    // since a shared classroom login is common.
    const ClassSummary s = summarise({
        resultOf("Sam", "sam1", kWeek1, "2026-03-02T09:00:00Z", 1, weekWords(), 1),
        resultOf("Sam", "sam2", kWeek1, "2026-03-02T09:00:00Z", 1, weekWords(), 2),
        resultOf("Tom", "sam2", kWeek1, "2026-03-02T09:00:00Z", 1, weekWords(), 3),
    });
    EXPECT_EQ(s.pupils.size(), 3u);
}

TEST(ClassSummary, NothingToSummarise)
{
    const ClassSummary s = summarise({});
    EXPECT_TRUE(s.pupils.empty() && s.words.empty() && s.lists.empty());
    EXPECT_FALSE(s.meanFirstTry.has_value());
    EXPECT_TRUE(hardestWords(s).empty());
}

struct TimeCase {
    const char* name;
    const char* text;
    std::optional<std::int64_t> seconds;
};
class RecordTime : public ::testing::TestWithParam<TimeCase> {};
TEST_P(RecordTime, IsAnInstant)
{
    EXPECT_EQ(recordSeconds(GetParam().text), GetParam().seconds);
}
INSTANTIATE_TEST_SUITE_P(Cases, RecordTime,
                         ::testing::Values(TimeCase{"epoch", "1970-01-01T00:00:00Z", 0},
                                           TimeCase{"east_of_utc", "1970-01-01T01:00:00+01:00", 0},
                                           TimeCase{"west_of_utc", "1969-12-31T19:30:00-04:30", 0},
                                           TimeCase{"leap_day", "2024-02-29T12:00:00Z", 1709208000},
                                           TimeCase{"month_13", "2026-13-01T00:00:00Z",
                                                    std::nullopt},
                                           TimeCase{"not_a_time", "yesterday", std::nullopt}),
                         testing_support::CaseName{});

} // namespace
} // namespace orthavel
