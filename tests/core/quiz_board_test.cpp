/*
 * Drives a QuizBoard through a whole quiz and checks the rows, the score line and the notices sent
 * to its observer. LoadList takes in ten entries, RefreshRows then brings the rows in line with
 * them, SetAnswer judges a row at once, and FinishQuiz fills empty answers, works out the score
 * and shows the results. After a finish the wrong rows can be tried again, or the list restarted
 * in the same or another order. Helpers such as loadedBoard, finishedBoard and finishedWith bring
 * a board to a known stage, and stateOf turns most of what it holds into one text for comparison.
 */
#include "quiz_board.h"
#include "test_support.h"
#include "text_encoding.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace orthavel {
namespace {

using testing_support::fixture;
using testing_support::writeTemp;

// The words expected from ten.tst, in list order. Tests refer to them by row number from 0: row 2
// is "friend" and row 3 is "beautiful".
const std::array<std::string, kRowCount> kTenWords = {
    "necessary", "because", "friend",   "beautiful", "believe",
    "different", "island",  "separate", "tomorrow",  "weird"};

// Shares no word with the first list, so a word that stays behind after changing lists cannot pass
// for a new one.
const std::array<std::string, kRowCount> kSecondWords = {"castle", "whistle", "knight", "answer",
                                                         "listen", "column",  "rhythm", "science",
                                                         "muscle", "scissors"};

// A board as the window has it after start-up on a list.
QuizBoard loadedBoard(const std::string& list = fixture("ten.tst"))
{
    QuizBoard board;
    // LoadList returns the error, if there is one, so false means the list was loaded. EXPECT is
    // used because a function with a return value cannot use ASSERT.
    EXPECT_FALSE(board.LoadList(list));
    // Loading alone leaves the rows with their old answers and spellings; they follow the new list
    // only after this call.
    board.RefreshRows();
    return board;
}

// Counts the entries in Linux's list of this process's open descriptors. The one opened to read
// that folder is counted too, but it is there on each call and so cancels out when two counts are
// compared.
int openFileCount()
{
    int count = 0;
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator("/proc/self/fd")) {
        ++count;
    }
    return count;
}

// --- loads ---------------------------------------------------------------------------

struct LoadCase {
    const char* name;
    friend void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }
    const char* file;
    std::array<std::string, kRowCount> sounds;
};

// Puts the prefix before each word and .wav after it: "sounds/" gives "sounds/necessary.wav" for
// row 0.
std::array<std::string, kRowCount> soundsOf(const std::string& prefix)
{
    std::array<std::string, kRowCount> sounds;
    for (std::size_t i = 0; i < kRowCount; ++i) {
        sounds[i] = prefix + kTenWords[i] + ".wav";
    }
    return sounds;
}

class ListLoads : public ::testing::TestWithParam<LoadCase> {};

TEST_P(ListLoads, ReadsTenEntries)
{
    QuizBoard board = loadedBoard(fixture(GetParam().file));
    EXPECT_EQ(board.Words(), kTenWords);
    EXPECT_EQ(board.Sounds(), GetParam().sounds);
    for (int i = 0; i < kRowCount; ++i) {
        EXPECT_EQ(board.row(i).correctSpelling, kTenWords[static_cast<std::size_t>(i)]);
    }
}

// The same ten words must come out of each file, whatever its layout; only the folder before the
// sounds differs. The last prefix has a comma in it, so splitting at each comma would shift all
// the fields after it.
INSTANTIATE_TEST_SUITE_P(Table, ListLoads,
                         ::testing::Values(LoadCase{"quoted_lines", "ten.tst", soundsOf("sounds/")},
                                           LoadCase{"twelve_entries", "twelve.tst", soundsOf("")},
                                           LoadCase{"one_line", "one_line.tst", soundsOf("")},
                                           LoadCase{"quoted_comma", "quoted_comma.tst",
                                                    soundsOf("/home/teacher/Lists, week 3/")}),
                         testing_support::CaseName());

// Ten entries of two fields make twenty. The line added after them is longer than a field may be,
// a fault that makes a load fail when it lies within the first twenty.
TEST(ListLoad, NothingAfterTheTwentiethFieldIsRead)
{
    // An eleventh entry that would fail on its own is never looked at.
    std::string text;
    for (const auto& word : kTenWords) {
        text += word + "," + word + ".wav\n";
    }
    text += std::string(kMaxFieldBytes + 1, 'x') + "\n";
    QuizBoard board;
    EXPECT_FALSE(board.LoadList(writeTemp("ten_then_junk.tst", text)));
    EXPECT_EQ(board.Words(), kTenWords);
}

// A finished test on ten.tst: row 3 wrong, the rest right, so everything is shown.
QuizBoard finishedBoard()
{
    QuizBoard board = loadedBoard();
    for (int i = 0; i < kRowCount; ++i) {
        // Row 3 gets "wrong" in place of "beautiful", which leaves nine right and a score of 90.
        board.SetAnswer(i, i == 3 ? "wrong" : kTenWords[static_cast<std::size_t>(i)]);
    }
    board.FinishQuiz();
    return board;
}

struct FailedLoadCase {
    const char* name;
    friend void PrintTo(const FailedLoadCase& c, std::ostream* os) { *os << c.name; }
    // Handed to LoadList as it is, and expected back unchanged in the error.
    std::string path;
    LoadErrorKind kind;
};

// Everything the board holds, in one comparable text.
std::string stateOf(const QuizBoard& board)
{
    // Absent values get a word of their own, so that no edit and an empty edit differ in the text.
    // Letter marks and tries are not included; a test that cares about them has to check them
    // separately.
    const ScoreLine& score = board.score();
    std::string state = board.listPath() + "|" + board.listLanguage() + "|" +
                        board.listResultsFolder() + "|" +
                        (score.percent ? std::to_string(*score.percent) : "none") + "|" +
                        score.edit.value_or("no edit") + "|" + (score.shown ? "shown" : "hidden");
    for (int i = 0; i < kRowCount; ++i) {
        const BoardRow& r = board.row(i);
        const auto u = static_cast<std::size_t>(i);
        state += "\n" + std::to_string(r.number) + "|" + r.answer + "|" +
                 std::to_string(static_cast<int>(r.verdict)) + "|" +
                 r.markerEdit.value_or("no edit") + "|" + (r.markerShown ? "1" : "0") + "|" +
                 r.correctSpelling + "|" + (r.correctSpellingShown ? "1" : "0") + "|" +
                 board.Words()[u] + "|" + board.Sounds()[u];
    }
    return state;
}

class FailedLoads : public ::testing::TestWithParam<FailedLoadCase> {};

// A failed load must be all or nothing: a board that took over entries as it read them would show
// up in the state, and a file left open in the descriptor count. The loop takes each board by
// value, so it works on a copy that it may change.
TEST_P(FailedLoads, ChangeNothingAndCloseTheFile)
{
    const FailedLoadCase& c = GetParam();
    // A test just loaded, and one finished with everything shown.
    for (QuizBoard board : {loadedBoard(), finishedBoard()}) {
        const std::string before = stateOf(board);
        int notices = 0;
        board.setObserver([&notices](const BoardChange&) { ++notices; });
        const int filesBefore = openFileCount();

        const auto failure = board.LoadList(c.path);
        // ASSERT is needed here, since the lines after it look inside the error.
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(failure->kind, c.kind);
        EXPECT_EQ(failure->path, c.path);
        EXPECT_EQ(openFileCount(), filesBefore);
        EXPECT_EQ(stateOf(board), before);
        // Nothing has changed, so the observer must not be told of anything, not even of a change
        // that was taken back.
        EXPECT_EQ(notices, 0);
    }
}

// Writes the first entries of kSecondWords, each a quoted word with its sound, and adds the tail
// exactly as given. The count must not pass 10, the size of that array; the tail is where a case
// puts its broken or extra fields.
std::string secondListUpTo(int entries, const std::string& tail)
{
    std::string text;
    for (std::size_t i = 0; i < static_cast<std::size_t>(entries); ++i) {
        text += "\"" + kSecondWords[i] + "\",\"" + kSecondWords[i] + ".wav\"\r\n";
    }
    return text + tail;
}

// Four entries are 8 fields and the lone "listen" is the ninth, so the tenth is missing; nine
// entries and "scissors" make 19, so the twentieth is. In the long case "knight" is field 5 and
// the run of k is field 6. The files are written while gtest builds the table, before the first
// test runs, so each one needs a name of its own.
INSTANTIATE_TEST_SUITE_P(
    Table, FailedLoads,
    ::testing::Values(
        FailedLoadCase{"missing", fixture("missing.tst"), LoadErrorKind::CannotOpen},
        FailedLoadCase{"directory", ORTHAVEL_FIXTURES, LoadErrorKind::CannotOpen},
        FailedLoadCase{"fails_at_the_first_field", writeTemp("second_empty.tst", ""),
                       LoadErrorKind::EndsEarly},
        FailedLoadCase{"fails_at_the_tenth_field",
                       writeTemp("second_half.tst", secondListUpTo(4, "\"listen\"\r\n")),
                       LoadErrorKind::EndsEarly},
        FailedLoadCase{"nine_entries", writeTemp("second_nine.tst", secondListUpTo(9, "")),
                       LoadErrorKind::EndsEarly},
        FailedLoadCase{"fails_at_the_twentieth_field",
                       writeTemp("second_last_sound.tst", secondListUpTo(9, "\"scissors\"\r\n")),
                       LoadErrorKind::EndsEarly},
        FailedLoadCase{
            "field_too_long",
            writeTemp("second_long.tst",
                      secondListUpTo(2, "knight," + std::string(kMaxFieldBytes + 1, 'k'))),
            LoadErrorKind::FieldTooLong}),
    testing_support::CaseName());

TEST(ListLoad, TakesTheLanguageAndResultsFolderOfTheListUntilTheNextListLoads)
{
    QuizBoard board;
    // The two settings come after the tenth entry, as pairs of fields like the entries themselves,
    // with a name that starts with # in the place of the word.
    const std::string french =
        secondListUpTo(10, "\"#language\",\"fr\"\r\n\"#results\",\"results\"\r\n");
    ASSERT_FALSE(board.LoadList(writeTemp("french.tst", french)));
    EXPECT_EQ(board.listLanguage(), "fr");
    EXPECT_EQ(board.listResultsFolder(), "results");
    EXPECT_EQ(board.Words(), kSecondWords);
    // A list that fails leaves the language with the rest.
    ASSERT_TRUE(board.LoadList(
        writeTemp("eight_german.tst", secondListUpTo(8, "\"#language\",\"de\"\r\n"))));
    // Eight entries and the language line make 18 fields, so that load ended early, and its "de"
    // must not have been taken over.
    EXPECT_EQ(board.listLanguage(), "fr");
    // Starting again, in the same order or another, is the same list in the same language.
    board.restart();
    EXPECT_EQ(board.listLanguage(), "fr");
    board.restartInAnotherOrder(7);
    EXPECT_EQ(board.listLanguage(), "fr");
    EXPECT_EQ(board.listResultsFolder(), "results");
    ASSERT_FALSE(board.LoadList(fixture("ten.tst")));
    // A list that names neither setting clears both; nothing is carried over from the list before.
    EXPECT_EQ(board.listLanguage(), "");
    EXPECT_EQ(board.listResultsFolder(), "");
}

// Three failures in a row come before the good load, so anything that a failed load left behind
// would have had the chance to pile up.
TEST(ListLoad, FailedLoadDoesNotBlockTheNext)
{
    QuizBoard board = loadedBoard();
    for (int attempt = 0; attempt < 3; ++attempt) {
        EXPECT_TRUE(board.LoadList(fixture("nine.tst")));
    }
    EXPECT_FALSE(board.LoadList(fixture("second.tst")));
    EXPECT_EQ(board.Words(), kSecondWords);
}

// --- the rows ------------------------------------------------------------------------

TEST(QuizBoard, AfterALoadRowsAreNumberedAndEverythingIsEmptyAndHidden)
{
    // Starts from a finished board, so there are answers, verdicts, markers, a correction and a
    // score for the new list to clear away.
    QuizBoard board = finishedBoard();
    ASSERT_FALSE(board.LoadList(fixture("second.tst")));
    board.RefreshRows();
    EXPECT_FALSE(board.score().shown);
    for (int i = 0; i < kRowCount; ++i) {
        const BoardRow& r = board.row(i);
        EXPECT_EQ(r.number, i + 1);
        EXPECT_EQ(r.answer, "");
        EXPECT_EQ(r.verdict, Verdict::NotJudged) << i;
        EXPECT_FALSE(r.markerShown);
        EXPECT_EQ(r.correctSpelling, kSecondWords[static_cast<std::size_t>(i)]);
        EXPECT_FALSE(r.correctSpellingShown);
    }
}

TEST(QuizBoard, AfterALoadNoRowIsJudgedThoughClearingItsAnswerJudgedIt)
{
    // Row 0 right and row 1 wrong against the first list; clearing each answer judges it
    // against that list's word once more (the row's old correct spelling) before the
    // row is refreshed, and none of those judgements may survive the refresh.
    QuizBoard board = finishedBoard();
    board.SetAnswer(1, "wrong");
    board.setMarkerEdit(2, "edited");
    ASSERT_FALSE(board.LoadList(fixture("second.tst")));
    std::vector<Verdict> judged;
    // Set after LoadList, so only notices from RefreshRows are seen. The verdict is read inside
    // the callback, because the passing judgement is overwritten by the time the call returns.
    board.setObserver([&](const BoardChange& change) {
        if (change.row == 0 && change.item == BoardChange::Item::Marker) {
            judged.push_back(board.row(0).verdict);
        }
    });
    board.RefreshRows();
    // Emptying the answer of row 0 compares "" with "necessary", which gives Wrong; the refresh
    // then sets the row back to NotJudged. Both steps send a marker notice.
    EXPECT_EQ(judged, (std::vector<Verdict>{Verdict::Wrong, Verdict::NotJudged}));
    for (int i = 0; i < kRowCount; ++i) {
        EXPECT_EQ(board.row(i).verdict, Verdict::NotJudged) << i;
        EXPECT_FALSE(board.row(i).markerEdit) << i;
    }
}

struct JudgeCase {
    const char* name;
    friend void PrintTo(const JudgeCase& c, std::ostream* os) { *os << c.name; }
    std::string answer;
    Verdict verdict;
};

class Judging : public ::testing::TestWithParam<JudgeCase> {};

// The verdict is there as soon as the answer is set, but the marker stays hidden until the finish,
// so the pupil does not see it while typing.
TEST_P(Judging, ComparesExactly)
{
    QuizBoard board = loadedBoard();
    board.SetAnswer(2, GetParam().answer);
    EXPECT_EQ(board.row(2).verdict, GetParam().verdict);
    EXPECT_FALSE(board.row(2).markerShown);
}

// Blanks are not trimmed and case is not ignored. An answer set to empty text counts as Wrong, not
// as NotJudged, which is kept for rows without a judgement.
INSTANTIATE_TEST_SUITE_P(Table, Judging,
                         ::testing::Values(JudgeCase{"exact", "friend", Verdict::Right},
                                           JudgeCase{"capital", "Friend", Verdict::Wrong},
                                           JudgeCase{"all_capitals", "FRIEND", Verdict::Wrong},
                                           JudgeCase{"trailing_space", "friend ", Verdict::Wrong},
                                           JudgeCase{"leading_space", " friend", Verdict::Wrong},
                                           JudgeCase{"misspelt", "freind", Verdict::Wrong},
                                           JudgeCase{"prefix", "frien", Verdict::Wrong},
                                           JudgeCase{"empty", "", Verdict::Wrong}),
                         testing_support::CaseName());

// The row's correct spelling is a field that can be edited apart from the list. The verdict
// follows that field, while Words() goes on returning what was loaded.
TEST(QuizBoard, JudgesAgainstTheShownCorrectSpellingNotTheWord)
{
    QuizBoard board = loadedBoard();
    board.setCorrectSpelling(0, "neccessary");
    board.SetAnswer(0, "neccessary");
    EXPECT_EQ(board.row(0).verdict, Verdict::Right);
    EXPECT_EQ(board.Words()[0], "necessary");
}

// --- the finish ----------------------------------------------------------------------

struct ScoreCase {
    const char* name;
    friend void PrintTo(const ScoreCase& c, std::ostream* os) { *os << c.name; }
    // How many rows, counted from the top, get their right word; the others get "x".
    int right;
    float percent;
};

class Scores : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(Scores, PercentRight)
{
    QuizBoard board = loadedBoard();
    for (int i = 0; i < kRowCount; ++i) {
        board.SetAnswer(i, i < GetParam().right ? kTenWords[static_cast<std::size_t>(i)] : "x");
    }
    board.FinishQuiz();
    EXPECT_TRUE(board.score().shown);
    // percent is optional, so this fails if no score was worked out, even in the case that expects
    // 0. Comparing floats exactly is fine for these whole numbers.
    EXPECT_EQ(board.score().percent, GetParam().percent);
}

INSTANTIATE_TEST_SUITE_P(Table, Scores,
                         ::testing::Values(ScoreCase{"none", 0, 0.0f}, ScoreCase{"one", 1, 10.0f},
                                           ScoreCase{"seven", 7, 70.0f},
                                           ScoreCase{"all", 10, 100.0f}),
                         testing_support::CaseName());

TEST(QuizBoard, FinishShowsMarkersEverywhereAndCorrectionsOnlyWhereWrong)
{
    QuizBoard board = loadedBoard();
    board.SetAnswer(0, "necessary");
    board.SetAnswer(1, "becuase");
    board.SetAnswer(2, "Friend");
    // Rows 3 to 9 are left empty.
    board.FinishQuiz();
    for (int i = 0; i < kRowCount; ++i) {
        const BoardRow& r = board.row(i);
        // The marker is shown on right and wrong rows alike, but the correct spelling appears only
        // where the answer differs from it.
        EXPECT_TRUE(r.markerShown) << i;
        EXPECT_EQ(r.verdict, i == 0 ? Verdict::Right : Verdict::Wrong) << i;
        EXPECT_EQ(r.correctSpellingShown, i != 0) << i;
        if (i >= 3) {
            // The finish puts "?" into an answer that is still empty; rows 1 and 2, which have
            // text in them, keep what was typed.
            EXPECT_EQ(r.answer, "?") << i;
        }
    }
    EXPECT_EQ(board.row(1).answer, "becuase");
    EXPECT_EQ(board.score().percent, 10.0f);
}

TEST(QuizBoard, QuestionMarkAsTheWordCountsAsRight)
{
    // The first line holds fields 1 and 2. The 18 commas then end 18 empty fields, 3 to 20, and
    // the x after them is past the end of the list. At the finish each empty answer becomes "?",
    // which matches the word of row 0 and none of the nine empty words, so the score is 10.
    QuizBoard board =
        loadedBoard(writeTemp("question.tst", "\"?\",q.wav\r\n" + std::string(18, ',') + "x"));
    board.FinishQuiz();
    EXPECT_EQ(board.row(0).verdict, Verdict::Right);
    EXPECT_FALSE(board.row(0).correctSpellingShown);
    EXPECT_EQ(board.score().percent, 10.0f);
}

// A finish adds corrections for wrong rows but does not hide one already shown. Only the verdicts
// and the score are worked out again, from 90 to 100.
TEST(QuizBoard, SecondFinishAfterACorrectionScoresAfreshAndKeepsTheCorrectionShown)
{
    QuizBoard board = finishedBoard();
    EXPECT_EQ(board.score().percent, 90.0f);
    board.SetAnswer(3, "beautiful");
    board.FinishQuiz();
    EXPECT_EQ(board.score().percent, 100.0f);
    EXPECT_EQ(board.row(3).verdict, Verdict::Right);
    EXPECT_TRUE(board.row(3).correctSpellingShown);
}

// SetAnswer judges its row again at any time, but the score and the choice of which corrections to
// show belong to FinishQuiz. Row 0 therefore turns Wrong with no correction shown, and the score
// stays at 90.
TEST(QuizBoard, TypingAfterTheFinishChangesTheShownMarkerButNotTheScore)
{
    QuizBoard board = finishedBoard();
    board.SetAnswer(0, "necesary");
    EXPECT_TRUE(board.row(0).markerShown);
    EXPECT_EQ(board.row(0).verdict, Verdict::Wrong);
    EXPECT_FALSE(board.row(0).correctSpellingShown);
    EXPECT_EQ(board.score().percent, 90.0f);
}

TEST(QuizBoard, LetterMarksAppearAtTheFinishOnWrongRowsAndFollowTheAnswer)
{
    QuizBoard board = loadedBoard();
    board.SetAnswer(2, "freind");
    // Before the finish nothing is marked.
    for (int i = 0; i < kRowCount; ++i) {
        EXPECT_FALSE(board.row(i).letterMarks) << i;
    }
    board.SetAnswer(0, "necessary");
    board.FinishQuiz();
    EXPECT_FALSE(board.row(0).letterMarks);
    ASSERT_TRUE(board.row(2).letterMarks);
    // markLetters takes the answer first and the correct spelling second; the board is expected to
    // hold the same result as a direct call.
    EXPECT_EQ(*board.row(2).letterMarks, markLetters("freind", "friend"));
    // Rows left empty became "?": nothing there to mark letter by letter.
    EXPECT_EQ(board.row(5).answer, "?");
    EXPECT_FALSE(board.row(5).letterMarks);

    // The observer is set after the finish, so the count below covers only the typing that follows
    // it.
    std::vector<BoardChange> changes;
    board.setObserver([&](const BoardChange& change) { changes.push_back(change); });
    // Typing after the finish: the marks follow at once, as the marker does.
    board.SetAnswer(2, "frend");
    EXPECT_EQ(*board.row(2).letterMarks, markLetters("frend", "friend"));
    board.SetAnswer(2, "friend");
    EXPECT_FALSE(board.row(2).letterMarks);
    board.SetAnswer(2, "");
    EXPECT_FALSE(board.row(2).letterMarks);
    board.SetAnswer(2, "f");
    EXPECT_TRUE(board.row(2).letterMarks);
    // Row 0 was right at the finish and had no marks. Once the results are out, spoiling it gives
    // it marks without another finish.
    board.SetAnswer(0, "necesary");
    ASSERT_TRUE(board.row(0).letterMarks);
    // Row 2 sends a notice when its marks change, not for each answer: "frend" sets new marks,
    // "friend" clears them, "" finds none to clear, and "f" sets them again, which makes three.
    EXPECT_EQ(
        std::count(changes.begin(), changes.end(), BoardChange{BoardChange::Item::LetterMarks, 2}),
        3);
    // A new list clears every mark.
    ASSERT_FALSE(board.LoadList(fixture("ten.tst")));
    board.RefreshRows();
    for (int i = 0; i < kRowCount; ++i) {
        EXPECT_FALSE(board.row(i).letterMarks) << i;
    }
}

// A copy of the board kept only from its change notices, as the window keeps its controls.
struct MirroredBoard {
    std::array<std::string, kRowCount> words{};
    std::array<std::string, kRowCount> sounds{};
    std::array<BoardRow, kRowCount> rows{};
    ScoreLine score{};

    // The observer keeps a pointer to this object, so a mirror must stay where it was built for as
    // long as the board sends notices. Attach it to a new board: anything changed earlier was
    // announced to nobody and would be missing here.
    explicit MirroredBoard(QuizBoard& board)
    {
        board.setObserver([this, &board](const BoardChange& change) { copy(board, change); });
    }

    // Takes over just the values that the notice names, read from the board at that moment. This
    // works only if the board changes its state before it sends the notice, and if each change is
    // named; a forgotten notice leaves an old value here for expectEqualTo to find.
    void copy(const QuizBoard& board, const BoardChange& change)
    {
        using Item = BoardChange::Item;
        // A negative row stands for the score line. Its Score notice covers the percentage and the
        // edited text together, while its being shown or hidden comes as a notice of its own.
        if (change.row < 0) {
            if (change.item == Item::Score) {
                score.percent = board.score().percent;
                score.edit = board.score().edit;
            } else {
                score.shown = board.score().shown;
            }
            return;
        }
        const auto at = static_cast<std::size_t>(change.row);
        const BoardRow& from = board.row(change.row);
        BoardRow& to = rows[at];
        switch (change.item) {
        case Item::Word:
            words[at] = board.Words()[at];
            break;
        case Item::Sound:
            sounds[at] = board.Sounds()[at];
            break;
        case Item::Number:
            to.number = from.number;
            break;
        case Item::Answer:
            to.answer = from.answer;
            break;
        // One notice covers both the verdict and the edit, since a new judgement changes the
        // verdict and drops the edit in the same step.
        case Item::Marker:
            to.verdict = from.verdict;
            to.markerEdit = from.markerEdit;
            break;
        case Item::MarkerShown:
            to.markerShown = from.markerShown;
            break;
        case Item::CorrectSpelling:
            to.correctSpelling = from.correctSpelling;
            break;
        case Item::CorrectSpellingShown:
            to.correctSpellingShown = from.correctSpellingShown;
            break;
        case Item::LetterMarks:
            to.letterMarks = from.letterMarks;
            break;
        default:
            break;
        }
    }

    // The text passed in labels each failure with the stage reached, as the same checks run
    // several times in one test.
    void expectEqualTo(const QuizBoard& board, const char* after) const
    {
        SCOPED_TRACE(after);
        EXPECT_EQ(words, board.Words());
        EXPECT_EQ(sounds, board.Sounds());
        for (int i = 0; i < kRowCount; ++i) {
            const BoardRow& expected = board.row(i);
            const BoardRow& got = rows[static_cast<std::size_t>(i)];
            EXPECT_EQ(got.number, expected.number) << i;
            EXPECT_EQ(got.answer, expected.answer) << i;
            EXPECT_EQ(got.verdict, expected.verdict) << i;
            EXPECT_EQ(got.markerEdit, expected.markerEdit) << i;
            EXPECT_EQ(got.markerShown, expected.markerShown) << i;
            EXPECT_EQ(got.correctSpelling, expected.correctSpelling) << i;
            EXPECT_EQ(got.correctSpellingShown, expected.correctSpellingShown) << i;
            EXPECT_EQ(got.letterMarks, expected.letterMarks) << i;
        }
        EXPECT_EQ(score.edit, board.score().edit);
        EXPECT_EQ(score.percent, board.score().percent);
        EXPECT_EQ(score.shown, board.score().shown);
    }
};

// A copy kept only from change notices ends up equal to the board itself.
TEST(QuizBoard, ObserverCanMirrorEveryChange)
{
    // The mirror is attached before the first load, so that it sees the words, sounds and row
    // numbers arrive.
    QuizBoard board;
    MirroredBoard mirror(board);
    ASSERT_FALSE(board.LoadList(fixture("ten.tst")));
    board.RefreshRows();
    board.SetAnswer(4, "beleive");
    board.SetAnswer(5, "different");
    board.FinishQuiz();
    board.SetAnswer(5, "diferent");
    // Edits made straight to the fields must be announced as well, not only the changes that
    // follow from an answer or a finish.
    board.setCorrectSpelling(6, "Island");
    board.setMarkerEdit(7, "smile");
    board.setScoreEdit("edited");
    mirror.expectEqualTo(board, "the finish and edits");
    // Checks that the mirror really received these values. Two boards that had both stayed empty
    // would be equal too.
    EXPECT_TRUE(mirror.rows[4].letterMarks.has_value());
    EXPECT_EQ(mirror.rows[7].markerEdit, "smile");
    EXPECT_EQ(mirror.score.edit, "edited");
    EXPECT_TRUE(mirror.score.shown);

    // Row 4 now shows the misspelt answer as its correct spelling. The retry has to put "believe"
    // back, and the mirror has to hear of it.
    board.setCorrectSpelling(4, "beleive");
    ASSERT_FALSE(board.retryWrongRows().empty());
    mirror.expectEqualTo(board, "a retry");
    board.SetAnswer(4, "believe");
    board.FinishQuiz();
    board.restartInAnotherOrder(7);
    mirror.expectEqualTo(board, "another order");
    board.SetAnswer(0, "x");
    board.restart();
    mirror.expectEqualTo(board, "a restart");
}

// An edit only lies over the marker or the score line and leaves the verdict and percentage under
// it alone. The two edits end at different moments: the marker's with the next answer in its row,
// the score's with the next finish.
TEST(QuizBoard, EditsOfTheMarkerAndTheScoreLastUntilTheNextJudgement)
{
    QuizBoard board = finishedBoard(); // nine right, row 3 wrong
    board.setMarkerEdit(3, "J");
    board.setScoreEdit("Your Score is  100%");
    EXPECT_EQ(board.row(3).markerEdit, "J");
    EXPECT_EQ(board.row(3).verdict, Verdict::Wrong);
    EXPECT_EQ(board.score().edit, "Your Score is  100%");
    // A new answer judges the row again: the marker shows its verdict, not the edit.
    board.SetAnswer(3, "wrong again");
    EXPECT_FALSE(board.row(3).markerEdit);
    EXPECT_EQ(board.row(3).verdict, Verdict::Wrong);
    // The score line's edit stands until the next finish works the score out afresh.
    EXPECT_EQ(board.score().edit, "Your Score is  100%");
    // Row 3 is still wrong, so the score worked out afresh is 90 again, whatever the edited line
    // claimed.
    board.FinishQuiz();
    EXPECT_FALSE(board.score().edit);
    EXPECT_EQ(board.score().percent, 90.0f);
}

// spelledAsListed compares each answer with the loaded word, and needs no new finish to follow a
// changed answer. Verdicts cannot serve for this, as they compare with a spelling that the pupil
// can edit.
TEST(QuizBoard, ThePrintedCountComparesAnswersWithTheListNotTheEditedFields)
{
    QuizBoard board = finishedBoard(); // nine right, row 3 wrong
    EXPECT_EQ(board.spelledAsListed(), 9);
    // A pupil who types the wrong answer into the shown correction, and a perfect score
    // into the score line, makes the sheet look better, but not the count.
    board.setCorrectSpelling(3, "wrong");
    board.setScoreEdit("Your Score is  100%");
    board.SetAnswer(3, "wrong");
    EXPECT_EQ(board.row(3).verdict, Verdict::Right);
    EXPECT_EQ(board.spelledAsListed(), 9);
    // The count rises to 10 although the spelling shown in this row still reads "wrong".
    board.SetAnswer(3, kTenWords[3]);
    EXPECT_EQ(board.spelledAsListed(), 10);
    board.SetAnswer(0, kTenWords[0] + " ");
    EXPECT_EQ(board.spelledAsListed(), 9);
}

// --- practice: trying the missed words again, starting again ------------------------

// A row's answer before the finish; nullptr leaves it empty (it becomes "?").
using Answers = std::array<const char*, kRowCount>;

// The pointers lead into kTenWords, which lives as long as the program, so the array can be copied
// and returned freely.
Answers allRight()
{
    Answers answers{};
    for (std::size_t i = 0; i < kRowCount; ++i) {
        answers[i] = kTenWords[i].c_str();
    }
    return answers;
}

// Rows are numbered from 0 and must be below kRowCount. A nullptr for a row leaves it unanswered,
// and if a row is named twice the later pair wins.
Answers rightBut(std::initializer_list<std::pair<int, const char*>> wrong)
{
    Answers answers = allRight();
    for (const auto& [row, answer] : wrong) {
        answers[static_cast<std::size_t>(row)] = answer;
    }
    return answers;
}

// Rows with a null answer are skipped here, so SetAnswer is not called for them and the finish
// turns them into "?". With Answers{} that goes for all ten.
QuizBoard finishedWith(const Answers& answers)
{
    QuizBoard board = loadedBoard();
    for (int i = 0; i < kRowCount; ++i) {
        if (const char* answer = answers[static_cast<std::size_t>(i)]) {
            board.SetAnswer(i, answer);
        }
    }
    board.FinishQuiz();
    return board;
}

// One finished quiz, an optional step after the finish, and the rows that a retry should empty.
struct RetryCase {
    const char* name;
    friend void PrintTo(const RetryCase& c, std::ostream* os) { *os << c.name; }
    Answers answers;
    // What the pupil does between the finish and the retry.
    std::function<void(QuizBoard&)> afterFinish;
    // In ascending order, as the whole vector is compared with the result. It must name at least
    // one row, because the test ends by answering the first of them.
    std::vector<int> emptied;
};

class Retries : public ::testing::TestWithParam<RetryCase> {};

TEST_P(Retries, EmptyTheRowsNotSpeltAsListedAndKeepTheRest)
{
    const RetryCase& c = GetParam();
    QuizBoard board = finishedWith(c.answers);
    // A case that passes {} has no function here, and calling an empty std::function would throw.
    if (c.afterFinish) {
        c.afterFinish(board);
    }
    // A full copy, so that rows which are kept can be compared with what they were, and not just
    // with fixed values.
    const QuizBoard before = board;
    ASSERT_TRUE(board.canRetryWrongRows());

    EXPECT_EQ(board.retryWrongRows(), c.emptied);

    EXPECT_FALSE(board.score().shown);
    // A retry is not a try in itself; the count is added by the next finish.
    EXPECT_EQ(board.tries(), before.tries());
    EXPECT_EQ(board.Words(), before.Words());
    for (int i = 0; i < kRowCount; ++i) {
        SCOPED_TRACE(i);
        const BoardRow& r = board.row(i);
        const BoardRow& was = before.row(i);
        EXPECT_EQ(r.number, i + 1);
        if (std::find(c.emptied.begin(), c.emptied.end(), i) != c.emptied.end()) {
            // As after a load: nothing typed, judged or shown, the list's word to compare with.
            EXPECT_EQ(r.answer, "");
            EXPECT_EQ(r.verdict, Verdict::NotJudged);
            EXPECT_FALSE(r.markerEdit);
            EXPECT_FALSE(r.markerShown);
            EXPECT_FALSE(r.correctSpellingShown);
            EXPECT_EQ(r.correctSpelling, board.Words()[static_cast<std::size_t>(i)]);
            EXPECT_FALSE(r.letterMarks);
        } else {
            // Everything as the finish left it: the answer and its face.
            EXPECT_EQ(r.answer, was.answer);
            EXPECT_EQ(r.verdict, Verdict::Right);
            EXPECT_TRUE(r.markerShown);
            EXPECT_EQ(r.correctSpellingShown, was.correctSpellingShown);
            EXPECT_EQ(r.correctSpelling, was.correctSpelling);
        }
    }
    // Emptied, the rows are answered again like any others.
    board.SetAnswer(c.emptied.front(), "x");
    EXPECT_EQ(board.row(c.emptied.front()).verdict, Verdict::Wrong);
    EXPECT_FALSE(board.row(c.emptied.front()).markerShown);
}

// What decides is whether the answer matches the list now, at the moment of the retry. Neither the
// verdict at the finish nor an edited field matters, so a row can leave or join the set after the
// finish.
INSTANTIATE_TEST_SUITE_P(
    Table, Retries,
    ::testing::Values(
        RetryCase{"three_misspelt",
                  rightBut({{2, "freind"}, {5, "diferent"}, {7, "seperate"}}),
                  {},
                  {2, 5, 7}},
        RetryCase{"left_empty", rightBut({{0, nullptr}, {9, nullptr}}), {}, {0, 9}},
        RetryCase{"case_and_space", rightBut({{1, "Because"}, {4, "believe "}}), {}, {1, 4}},
        RetryCase{"all_wrong", Answers{}, {}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        // A correction typed over to match the answer gives a smiling face, but the word
        // is still not the list's: the row is tried again, with the list's word back.
        RetryCase{"correction_typed_over",
                  rightBut({{3, "beatiful"}, {6, "iland"}}),
                  [](QuizBoard& b) {
                      // SetAnswer has to follow this line: it judges the row against the edited
                      // spelling, which gives the Right verdict that the retry must not believe.
                      b.setCorrectSpelling(3, "beatiful");
                      b.SetAnswer(3, "beatiful");
                  },
                  {3, 6}},
        // Put right after the finish, the row stays as it is now, its correction shown.
        RetryCase{"corrected_after_the_finish",
                  rightBut({{3, "beatiful"}, {6, "iland"}}),
                  [](QuizBoard& b) { b.SetAnswer(3, "beautiful"); },
                  {6}},
        // Spoilt after the finish, it is tried again.
        RetryCase{"spoilt_after_the_finish",
                  rightBut({{6, "iland"}}),
                  [](QuizBoard& b) { b.SetAnswer(0, "necesary"); },
                  {0, 6}},
        RetryCase{"marker_and_score_typed_over",
                  rightBut({{8, "tommorow"}}),
                  [](QuizBoard& b) {
                      b.setMarkerEdit(8, "J");
                      b.setScoreEdit("Your Score is  100%");
                  },
                  {8}}),
    testing_support::CaseName());

struct NoRetryCase {
    const char* name;
    friend void PrintTo(const NoRetryCase& c, std::ostream* os) { *os << c.name; }
    // Brings the board to a stage where no retry is possible. It gets a reference, so it can
    // replace the whole board with another one.
    std::function<void(QuizBoard&)> bringAbout;
};

class NoRetries : public ::testing::TestWithParam<NoRetryCase> {};

// The question and the action must agree: canRetryWrongRows says no, and calling retryWrongRows
// all the same returns no rows and touches nothing. The observer is set after the preparation, so
// the notices of that stage are not counted.
TEST_P(NoRetries, ChangeNothing)
{
    QuizBoard board = loadedBoard();
    GetParam().bringAbout(board);
    const std::string before = stateOf(board);
    int notices = 0;
    board.setObserver([&notices](const BoardChange&) { ++notices; });
    EXPECT_FALSE(board.canRetryWrongRows());
    EXPECT_EQ(board.retryWrongRows(), std::vector<int>{});
    EXPECT_EQ(stateOf(board), before);
    EXPECT_EQ(notices, 0);
}

// A retry needs a finished quiz with at least one row that differs from the list. The cases take
// away one or the other: not finished yet, nothing wrong, or the finish undone by a retry, a
// restart or another list.
INSTANTIATE_TEST_SUITE_P(
    Table, NoRetries,
    ::testing::Values(NoRetryCase{"before_the_finish",
                                  [](QuizBoard& b) { b.SetAnswer(0, "wrong"); }},
                      NoRetryCase{"all_right", [](QuizBoard& b) { b = finishedWith(allRight()); }},
                      NoRetryCase{"put_right_after_the_finish",
                                  [](QuizBoard& b) {
                                      b = finishedWith(rightBut({{3, "beatiful"}}));
                                      b.SetAnswer(3, "beautiful");
                                  }},
                      NoRetryCase{"retried_and_not_finished_again",
                                  [](QuizBoard& b) {
                                      b = finishedWith(rightBut({{3, "beatiful"}}));
                                      b.retryWrongRows();
                                  }},
                      NoRetryCase{"started_again",
                                  [](QuizBoard& b) {
                                      b = finishedWith(rightBut({{3, "beatiful"}}));
                                      b.restart();
                                  }},
                      NoRetryCase{"another_list",
                                  [](QuizBoard& b) {
                                      b = finishedWith(rightBut({{3, "beatiful"}}));
                                      ASSERT_FALSE(b.LoadList(fixture("second.tst")));
                                      b.RefreshRows();
                                  }}),
    testing_support::CaseName());

// Three rows are wrong at first, so the first try counts 7. After the retry two of them are put
// right and "seprate" is not, which gives 9 and leaves only row 7 to empty.
TEST(QuizBoard, TheWrongWordsAreTriedUntilAllAreRightAndEachFinishIsATry)
{
    QuizBoard board = finishedWith(rightBut({{2, "freind"}, {5, "diferent"}, {7, "seperate"}}));
    EXPECT_EQ(board.tries(), std::vector<int>{7});
    EXPECT_EQ(board.retryWrongRows(), (std::vector<int>{2, 5, 7}));
    board.SetAnswer(2, "friend");
    board.SetAnswer(5, "different");
    board.SetAnswer(7, "seprate");
    board.FinishQuiz();
    // The score counts all ten rows, as any finish does.
    EXPECT_EQ(board.score().percent, 90.0f);
    EXPECT_TRUE(board.row(7).correctSpellingShown);
    EXPECT_TRUE(board.row(2).markerShown);
    // The retry hid this row's correction, and the second finish finds the row right, so it stays
    // hidden. A second finish without a retry would have left it on show.
    EXPECT_FALSE(board.row(2).correctSpellingShown);
    EXPECT_EQ(board.retryWrongRows(), std::vector<int>{7});
    board.SetAnswer(7, "separate");
    board.FinishQuiz();
    EXPECT_EQ(board.score().percent, 100.0f);
    EXPECT_FALSE(board.canRetryWrongRows());
    // A finish without a retry before it is a try as well.
    board.FinishQuiz();
    // One number for each finish, in order: 7 and 9, then 10 once "separate" is right, and 10
    // again for the last finish, which changed no answer.
    EXPECT_EQ(board.tries(), (std::vector<int>{7, 9, 10, 10}));
}

TEST(QuizBoard, TriesCountWhatIsSpeltAsListedAndAreForgottenByALoadOrARestart)
{
    QuizBoard board = finishedWith(rightBut({{3, "beatiful"}}));
    board.setCorrectSpelling(3, "beatiful");
    board.SetAnswer(3, "beatiful"); // a smiling face, but not the list's word
    board.FinishQuiz();
    // The score counts verdicts, and row 3 is Right against its edited spelling. The tries count
    // words of the list, so the second entry is 9 and not 10.
    EXPECT_EQ(board.score().percent, 100.0f);
    EXPECT_EQ(board.tries(), (std::vector<int>{9, 9}));

    board.restart();
    EXPECT_TRUE(board.tries().empty());
    board.FinishQuiz();
    // After the restart all rows are empty, so this finish fills them with "?", which matches no
    // word: a try of 0.
    EXPECT_EQ(board.tries(), std::vector<int>{0});
    board.restartInAnotherOrder(1);
    EXPECT_TRUE(board.tries().empty());
    board.FinishQuiz();
    // Loading is enough to forget the tries; RefreshRows has not been called yet when they are
    // checked.
    ASSERT_FALSE(board.LoadList(fixture("second.tst")));
    EXPECT_TRUE(board.tries().empty());
    // A list that fails to load changes nothing, the tries included.
    board.RefreshRows();
    board.FinishQuiz();
    ASSERT_TRUE(board.LoadList(fixture("nine.tst")));
    EXPECT_EQ(board.tries(), std::vector<int>{0});
}

TEST(QuizBoard, StartingAgainIsLoadingTheSameListWithoutReadingIt)
{
    const std::string list = writeTemp("start_again.tst", [] {
        std::string text;
        for (const auto& word : kTenWords) {
            text += "\"" + word + "\",\"sounds/" + word + ".wav\"\r\n";
        }
        return text;
    }());
    // A test finished, tried again in part and answered on.
    auto played = [&list] {
        // Rows 0, 3, 6 and 9 are answered right and the other six wrong. The retry empties those
        // six, edits included, and row 1 is then answered again, so the board is left halfway
        // through a second try.
        QuizBoard board = loadedBoard(list);
        for (int i = 0; i < kRowCount; ++i) {
            board.SetAnswer(i, i % 3 ? "wrong" : kTenWords[static_cast<std::size_t>(i)]);
        }
        board.FinishQuiz();
        board.setMarkerEdit(1, "J");
        board.setCorrectSpelling(2, "edited");
        board.retryWrongRows();
        board.SetAnswer(1, "because");
        return board;
    };
    // The board to compare with takes the long way: the same play, then a real load and refresh.
    QuizBoard opened = played();
    ASSERT_FALSE(opened.LoadList(list));
    opened.RefreshRows();
    // Must be played before the file is removed, since played() loads the list from it.
    QuizBoard board = played();
    // Gone from the disk: nothing is read again.
    std::filesystem::remove(list);

    board.restart();

    // The tries and the letter marks are not part of that text, so they are checked on their own
    // below.
    EXPECT_EQ(stateOf(board), stateOf(opened));
    EXPECT_TRUE(board.tries().empty());
    for (int i = 0; i < kRowCount; ++i) {
        EXPECT_FALSE(board.row(i).letterMarks) << i;
    }
}

// The list's entries, each word with its sound.
std::vector<std::pair<std::string, std::string>> entriesOf(const QuizBoard& board)
{
    // Pairs each word with its sound, so that a shuffle which moved the words without their sounds
    // would give entries that were not in the list.
    std::vector<std::pair<std::string, std::string>> entries;
    for (std::size_t i = 0; i < kRowCount; ++i) {
        entries.emplace_back(board.Words()[i], board.Sounds()[i]);
    }
    return entries;
}

struct OrderCase {
    const char* name;
    friend void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }
    std::string list; // a file's text
    // How many different orders 300 draws meet at least: every one there is of a list
    // with one odd entry out, and most of the rest.
    std::size_t orders;
};

// Each word is written unquoted with word.wav beside it, so the words passed in must not hold
// commas, quotes or line ends.
std::string listOf(std::initializer_list<const char*> words)
{
    std::string text;
    for (const char* word : words) {
        text += std::string(word) + "," + word + ".wav\n";
    }
    return text;
}

class AnotherOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(AnotherOrder, KeepsEachWordWithItsSoundAndNeverRepeatsTheOrderBefore)
{
    QuizBoard board =
        loadedBoard(writeTemp(std::string(GetParam().name) + ".tst", GetParam().list));
    // Takes its argument by value and returns a sorted copy. Comparing sorted copies ignores the
    // order but still counts entries that occur more than once.
    auto sorted = [](auto entries) {
        std::sort(entries.begin(), entries.end());
        return entries;
    };
    const auto listed = sorted(entriesOf(board));
    std::set<std::vector<std::pair<std::string, std::string>>> orders;
    // Each draw starts from the order that the one before it left, so the 300 seeds form a chain,
    // and the order is compared with its predecessor and not with the file.
    for (std::uint64_t seed = 0; seed < 300; ++seed) {
        const auto before = entriesOf(board);
        // Leaves an answer, a score and a try behind, so that the restart has something to clear
        // in each round.
        board.SetAnswer(0, "typed");
        board.FinishQuiz();
        board.restartInAnotherOrder(seed);
        const auto after = entriesOf(board);
        // The same entries, the same pairs, in another order.
        ASSERT_EQ(sorted(after), listed) << seed;
        ASSERT_NE(after, before) << seed;
        orders.insert(after);
        // As after a load, the captions numbered 1 to 10 as ever.
        for (int i = 0; i < kRowCount; ++i) {
            const BoardRow& r = board.row(i);
            ASSERT_EQ(r.number, i + 1);
            ASSERT_EQ(r.answer, "");
            ASSERT_EQ(r.verdict, Verdict::NotJudged);
            ASSERT_FALSE(r.markerShown || r.correctSpellingShown);
            ASSERT_EQ(r.correctSpelling, board.Words()[static_cast<std::size_t>(i)]);
        }
        ASSERT_FALSE(board.score().shown);
        ASSERT_TRUE(board.tries().empty());
    }
    // Drawn, not stepped between two or three.
    EXPECT_GE(orders.size(), GetParam().orders);
}

// With one odd entry among ten there are 10 orders, and a plain shuffle leaves that entry where it
// was about once in 10 draws. Five of each of two words give 10! / (5! * 5!) = 252 orders; 300
// even draws would meet roughly 175 of them, so a minimum of 100 leaves room for chance.
INSTANTIATE_TEST_SUITE_P(
    Table, AnotherOrder,
    ::testing::Values(
        OrderCase{"ten_words",
                  listOf({"necessary", "because", "friend", "beautiful", "believe", "different",
                          "island", "separate", "tomorrow", "weird"}),
                  250},
        // A drawn order that is the same as before happens often here, and must not stand.
        OrderCase{"one_word_differs",
                  listOf({"dog", "dog", "dog", "dog", "dog", "dog", "dog", "dog", "dog", "cat"}),
                  10},
        // 252 orders in all.
        OrderCase{"two_words", listOf({"a", "b", "a", "b", "a", "b", "a", "b", "a", "b"}), 100},
        // One word with two sounds is two entries.
        OrderCase{"same_word_another_sound",
                  [] {
                      // Nine equal entries and one with the same word but another sound. Comparing
                      // words alone would find no other order to move to.
                      std::string text;
                      for (int i = 0; i < 9; ++i) {
                          text += "dog,dog.wav\n";
                      }
                      return text + "dog,bark.wav\n";
                  }(),
                  10}),
    testing_support::CaseName());

// Ten equal entries have a single order, so the rule that the order must change cannot hold.
// Drawing until it differs would never end; the restart has to accept the same order and still
// clear the answers and the score.
TEST(QuizBoard, AListOfOneEntryTenTimesStartsAgainInItsOnlyOrder)
{
    QuizBoard board = loadedBoard(
        writeTemp("same_ten.tst",
                  listOf({"dog", "dog", "dog", "dog", "dog", "dog", "dog", "dog", "dog", "dog"})));
    const auto before = entriesOf(board);
    board.SetAnswer(4, "cat");
    board.FinishQuiz();
    board.restartInAnotherOrder(3);
    EXPECT_EQ(entriesOf(board), before);
    EXPECT_EQ(board.row(4).answer, "");
    EXPECT_FALSE(board.score().shown);
}

TEST(QuizBoard, TheSameSeedGivesTheSameOrder)
{
    // Both boards start from the same order, which matters because the new order may depend on the
    // old one as well as on the seed.
    QuizBoard one = loadedBoard();
    QuizBoard other = loadedBoard();
    one.restartInAnotherOrder(42);
    other.restartInAnotherOrder(42);
    EXPECT_EQ(entriesOf(one), entriesOf(other));
    // The new order is what the next one must differ from, and what is marked against.
    one.SetAnswer(0, one.Words()[0]);
    EXPECT_EQ(one.row(0).verdict, Verdict::Right);
    one.FinishQuiz();
    // Only row 0 was answered with its word in the new order; the other nine became "?" at the
    // finish.
    EXPECT_EQ(one.tries(), std::vector<int>{1});
}

// "café" typed with a precomposed é (U+00E9), and as "e" and a combining acute (U+0301).
const std::string kComposed = "caf\xC3\xA9";
// Six bytes against the five of the composed form, so comparing the two byte by byte would call
// them different words.
const std::string kDecomposed = "cafe\xCC\x81";

struct UnicodeCase {
    const char* name;
    friend void PrintTo(const UnicodeCase& c, std::ostream* os) { *os << c.name; }
    std::string word;   // as the list holds it
    std::string answer; // as the pupil types it
    bool right;
};

class UnicodeAnswers : public ::testing::TestWithParam<UnicodeCase> {};

TEST_P(UnicodeAnswers, AreComparedInFormCAndOtherwiseExactly)
{
    const UnicodeCase& c = GetParam();
    // The sound's name is decomposed on purpose, whatever form the word has, to show that
    // composing is done to the word alone.
    std::string list = "\"" + c.word + "\",\"" + kDecomposed + ".wav\"\r\n";
    // Nine plain entries fill the list up to ten, as a shorter one would not load.
    for (int i = 1; i < kRowCount; ++i) {
        list += "word,word.wav\r\n";
    }
    QuizBoard board;
    ASSERT_FALSE(board.LoadList(writeTemp("unicode.tst", list)));
    board.RefreshRows();
    board.SetAnswer(0, c.answer);
    EXPECT_EQ(board.row(0).verdict, c.right ? Verdict::Right : Verdict::Wrong);
    // The answer stays as typed; the word is kept composed; the sound's name, a file's
    // name, is left exactly as the list gave it.
    EXPECT_EQ(board.row(0).answer, c.answer);
    EXPECT_EQ(board.Sounds()[0], kDecomposed + ".wav");
    board.FinishQuiz();
    EXPECT_EQ(board.row(0).correctSpellingShown, !c.right);
    // Row 0 is the only one answered. The others hold "?" after the finish, which is not "word",
    // so the count can only be 1 or 0.
    EXPECT_EQ(board.spelledAsListed(), c.right ? 1 : 0);
}

// Only the two ways of encoding the same accent are treated as equal. A capital, a space at the
// end or a missing accent still makes the answer wrong, as it does for plain words.
INSTANTIATE_TEST_SUITE_P(
    Table, UnicodeAnswers,
    ::testing::Values(UnicodeCase{"decomposed_list_composed_answer", kDecomposed, kComposed, true},
                      UnicodeCase{"composed_list_decomposed_answer", kComposed, kDecomposed, true},
                      UnicodeCase{"same_form", kComposed, kComposed, true},
                      UnicodeCase{"case_still_counts", kDecomposed, "Caf\xC3\xA9", false},
                      UnicodeCase{"a_space_still_counts", kDecomposed, kComposed + " ", false},
                      UnicodeCase{"no_accent_is_wrong", kDecomposed, "cafe", false}),
    testing_support::CaseName());

TEST(TextEncoding, FormCKeepsAsciiAndComposesAccents)
{
    // Plain ASCII comes through unchanged, the space at the end included; trimming it here would
    // let "because " pass as right.
    EXPECT_EQ(toNfc("because "), "because ");
    EXPECT_EQ(toNfc(kDecomposed), kComposed);
    EXPECT_EQ(toNfc(kComposed), kComposed);
    // Hangul jamo compose into one syllable; case is left alone.
    EXPECT_EQ(toNfc("\xE1\x84\x80\xE1\x85\xA1"), "\xEA\xB0\x80");
    // The capital E joins with the accent to make É (U+00C9) and is not turned into a small
    // letter.
    EXPECT_EQ(toNfc("CAFE\xCC\x81"), "CAF\xC3\x89");
}

} // namespace
} // namespace orthavel
