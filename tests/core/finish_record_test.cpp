/*
 * Plays a ten-word quiz through a board and checks the record built from the finished board plus
 * the facts noted beside it. A helper types the answers, copies them, and finishes the quiz; the
 * record then combines those copies with the board's list, language, score and try count. It must
 * survive a round trip through JSON unchanged. The last test sets the process time zone to check
 * how instants are written with their offset.
 */
#include "finish_record.h"
#include "list_digest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <variant>

namespace orthavel {
namespace {

WordEntries tenWords()
{
    WordEntries entries;
    const char* words[] = {"friend", "said",   "because", "their", "night",
                           "school", "people", "could",   "water", "\u017c\u00f3\u0142w"};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        entries[i] = {words[i], std::string(words[i]) + ".wav"};
    }
    return entries;
}

// Types the answers into the board as the window would, then notes them and finishes.
FinishFacts finishWith(QuizBoard& board, const std::array<std::string, kRowCount>& answers)
{
    FinishFacts facts;
    facts.program = "Orthavel 1.0.0";
    for (int i = 0; i < kRowCount; ++i) {
        board.SetAnswer(i, answers[static_cast<std::size_t>(i)]);
        // Copied before FinishQuiz below, because finishing puts "?" in an empty row; a copy taken
        // afterwards would lose the difference between nothing typed and a typed question mark.
        facts.answers[static_cast<std::size_t>(i)] = board.row(i).answer;
    }
    facts.account = "zoe";
    facts.host = "pc-12";
    facts.started = 1772612102;
    facts.finished = facts.started + 398;
    board.FinishQuiz();
    return facts;
}

TEST(FinishRecord, HoldsTheAnswersAsTypedTheirSlipsAndTheScore)
{
    QuizBoard board;
    board.loadEntries(tenWords(), "/home/t/lists/week 3.tst", "pl", "results");
    board.RefreshRows();
    std::array<std::string, kRowCount> answers = {
        "freind", "said",   "because", "their", "night",
        "school", "people", "could",   "",      "\u017c\u00f3\u0142w"};
    const ResultRecord r = finishRecord(board, finishWith(board, answers));

    EXPECT_EQ(r.listName, "week 3.tst");
    EXPECT_EQ(r.listDigest, listDigest(tenWords(), "pl"));
    EXPECT_EQ(r.language, "pl");
    EXPECT_EQ(r.tryNumber, 1);
    EXPECT_EQ(r.tryStart, TryStart::WholeList);
    EXPECT_EQ(r.right, 8);
    // Eight of ten: row 0 is misspelt and row 8 is empty.
    EXPECT_EQ(r.percent, 80);
    // The empty answer is kept empty, not as the "?" the finish showed.
    EXPECT_EQ(board.row(8).answer, "?");
    EXPECT_EQ(r.rows[8].answer, "");
    EXPECT_FALSE(r.rows[8].right);
    // One missing-letter slip for each of the five letters of "water".
    EXPECT_EQ(r.rows[8].slips.size(), 5u);
    EXPECT_EQ(r.rows[0].answer, "freind");
    EXPECT_EQ(r.rows[0].slips, slipsOf("freind", "friend"));
    EXPECT_EQ(r.rows[0].sequences, (LetterSequences{4, 7}));
    EXPECT_TRUE(r.rows[9].right);
    EXPECT_TRUE(r.rows[9].slips.empty());
    // Letters are counted, not bytes: the four letters of the Polish word take seven bytes in
    // UTF-8 but give 4 + 1 = 5 sequences, both word ends included.
    EXPECT_EQ(r.rows[9].sequences, (LetterSequences{5, 5}));
    EXPECT_EQ(r.id.size(), 32u);
    // What is written is what a reader takes.
    const auto back = readResultRecord(resultJson(r));
    ASSERT_TRUE(std::holds_alternative<ResultRecord>(back));
    EXPECT_EQ(std::get<ResultRecord>(back), r);
}

TEST(FinishRecord, CountsTheTriesSinceTheListWasLoadedOrRestarted)
{
    QuizBoard board;
    board.loadEntries(tenWords(), "week 3.tst");
    board.RefreshRows();
    std::array<std::string, kRowCount> answers;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        answers[i] = tenWords()[i].word;
    }
    answers[2] = "becuase";
    const ResultRecord first = finishRecord(board, finishWith(board, answers));
    ASSERT_EQ(board.retryWrongRows(), std::vector<int>{2});
    answers[2] = "because";
    FinishFacts again = finishWith(board, answers);
    // The facts say how the try began and must be set by the caller; finishWith leaves the
    // default, WholeList. The try number is not among the facts set here: it follows the board.
    again.tryStart = TryStart::WrongWordsAgain;
    const ResultRecord second = finishRecord(board, again);
    EXPECT_EQ(first.tryNumber, 1);
    EXPECT_EQ(second.tryNumber, 2);
    EXPECT_EQ(second.tryStart, TryStart::WrongWordsAgain);
    EXPECT_EQ(second.right, 10);
    EXPECT_NE(first.id, second.id);
    board.restart();
    EXPECT_EQ(finishRecord(board, finishWith(board, answers)).tryNumber, 1);
}

TEST(FinishRecord, TimesCarryTheMachinesOffset)
{
    ::setenv("TZ", "Europe/Warsaw", 1);
    ::tzset();
    // The same instant is 08:15:02 in UTC, so winter time in Warsaw adds one hour; the June
    // instant below falls in summer time and adds two.
    EXPECT_EQ(recordTimeOf(1772612102), "2026-03-04T09:15:02+01:00");
    EXPECT_EQ(recordTimeOf(1782112102), "2026-06-22T09:08:22+02:00");
    ::setenv("TZ", "America/St_Johns", 1);
    ::tzset();
    // A negative offset with a half hour: 08:15:02 less 3:30 is 04:45:02.
    EXPECT_EQ(recordTimeOf(1772612102), "2026-03-04T04:45:02-03:30");
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    EXPECT_EQ(recordTimeOf(1772612102), "2026-03-04T08:15:02Z");
    EXPECT_TRUE(isRecordTime(recordTimeOf(1772612102)));
    ::unsetenv("TZ");
    ::tzset();
}

} // namespace
} // namespace orthavel
