// The board's values in the window's words.
#include "test_support.h"
#include "test_window/board_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace orthavel {
namespace {

// One row of the number table: `number` goes into numberText and `text` is the exact string
// expected back, leading space included.
struct NumberCase {
    const char* name;
    // GoogleTest finds this friend by argument-dependent lookup, so a parameter is printed by its
    // name and not as raw bytes.
    friend void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.name; }
    double number;
    std::string text;
};

class NumberTexts : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberTexts, SignCharacterThenDigits)
{
    EXPECT_EQ(numberText(GetParam().number).toStdString(), GetParam().text);
}

// A number that is not negative has a space where the minus would stand: 80 gives " 80", while -3
// gives "-3". The fractions must come out in short decimal form, with the zero before the point
// kept.
INSTANTIATE_TEST_SUITE_P(
    Table, NumberTexts,
    ::testing::Values(NumberCase{"zero", 0, " 0"}, NumberCase{"one", 1, " 1"},
                      NumberCase{"ten", 10, " 10"}, NumberCase{"eighty", 80, " 80"},
                      NumberCase{"hundred", 100, " 100"}, NumberCase{"negative", -3, "-3"},
                      NumberCase{"fraction", 2.5, " 2.5"}, NumberCase{"one_tenth", 0.1, " 0.1"}),
    testing_support::CaseName());

TEST(BoardText, ReadCaptionsHaveTwoSpacesBeforeTheNumber)
{
    // The second space matches the sign place in numberText's results: "Read " followed by " 1"
    // gives "Read  1".
    EXPECT_EQ(readCaption(1).toStdString(), "Read  1");
    EXPECT_EQ(readCaption(10).toStdString(), "Read  10");
    // Before the rows are numbered the buttons say nothing.
    EXPECT_EQ(readCaption(0).toStdString(), "");
}

struct MarkerCase {
    const char* name;
    friend void PrintTo(const MarkerCase& c, std::ostream* os) { *os << c.name; }
    Verdict verdict;
    // Without a value the verdict chooses the text; an empty string still counts as an edit.
    std::optional<std::string> edit;
    std::string text;
};

class MarkerTexts : public ::testing::TestWithParam<MarkerCase> {};

TEST_P(MarkerTexts, FaceOfTheVerdictUnlessEdited)
{
    BoardRow row;
    row.verdict = GetParam().verdict;
    row.markerEdit = GetParam().edit;
    EXPECT_EQ(markerText(row).toStdString(), GetParam().text);
}

// Right with an edit of "" must give "", not "J", so an edit is told by its presence and not by
// its length. The last case checks that a two-byte UTF-8 letter survives the way into the marker
// text and back.
INSTANTIATE_TEST_SUITE_P(
    Table, MarkerTexts,
    ::testing::Values(MarkerCase{"right", Verdict::Right, std::nullopt, "J"},
                      MarkerCase{"wrong", Verdict::Wrong, std::nullopt, "K"},
                      MarkerCase{"not_judged", Verdict::NotJudged, std::nullopt, ""},
                      MarkerCase{"edited", Verdict::Wrong, "smile", "smile"},
                      MarkerCase{"edited_to_nothing", Verdict::Right, "", ""},
                      MarkerCase{"edited_in_utf8", Verdict::Right, "caf\xC3\xA9", "caf\xC3\xA9"}),
    testing_support::CaseName());

struct ScoreTextCase {
    const char* name;
    friend void PrintTo(const ScoreTextCase& c, std::ostream* os) { *os << c.name; }
    // No value means no score text at all, unlike 0.0f, which still reads "Your Score is  0%".
    std::optional<float> percent;
    std::optional<std::string> edit;
    std::string text;
};

class ScoreTexts : public ::testing::TestWithParam<ScoreTextCase> {};

TEST_P(ScoreTexts, ThePercentageInWordsUnlessEdited)
{
    ScoreLine score;
    score.percent = GetParam().percent;
    score.edit = GetParam().edit;
    EXPECT_EQ(scoreText(score).toStdString(), GetParam().text);
}

// In the edited case the percentage is 70 but the edit says 100%, and the edit is what shows.
INSTANTIATE_TEST_SUITE_P(
    Table, ScoreTexts,
    ::testing::Values(ScoreTextCase{"none", 0.0f, std::nullopt, "Your Score is  0%"},
                      ScoreTextCase{"seventy", 70.0f, std::nullopt, "Your Score is  70%"},
                      ScoreTextCase{"all", 100.0f, std::nullopt, "Your Score is  100%"},
                      ScoreTextCase{"before_the_finish", std::nullopt, std::nullopt, ""},
                      ScoreTextCase{"edited", 70.0f, "Your Score is  100%", "Your Score is  100%"}),
    testing_support::CaseName());

} // namespace
} // namespace orthavel
