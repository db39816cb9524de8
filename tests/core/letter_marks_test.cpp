#include "letter_marks.h"

#include "test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orthavel {
namespace {

// One character a mark: R right, W wrong, X extra, S swapped.
std::string spelled(const LetterMarks& marks)
{
    std::string out;
    for (const LetterMark mark : marks.answer) {
        out += mark == LetterMark::Right   ? 'R'
               : mark == LetterMark::Wrong ? 'W'
               : mark == LetterMark::Extra ? 'X'
                                           : 'S';
    }
    return out;
}

struct MarkCase {
    const char* name;
    friend void PrintTo(const MarkCase& c, std::ostream* os) { *os << c.name; }
    std::string answer;
    std::string correct;
    std::string marks;                // one letter a character of the answer
    std::vector<std::size_t> missing; // where left-out letters belong
};

class LetterMarksTable : public ::testing::TestWithParam<MarkCase> {};

TEST_P(LetterMarksTable, AlignTheAnswerWithTheWord)
{
    const MarkCase& c = GetParam();
    const LetterMarks marks = markLetters(c.answer, c.correct);
    EXPECT_EQ(spelled(marks), c.marks);
    EXPECT_EQ(marks.missing, c.missing);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LetterMarksTable,
    ::testing::Values(
        MarkCase{"right", "friend", "friend", "RRRRRR", {}},
        MarkCase{"a_swap", "freind", "friend", "RRSSRR", {}},
        MarkCase{"one_wrong", "seperate", "separate", "RRRWRRRR", {}},
        MarkCase{"one_missing", "necesary", "necessary", "RRRRRRRR", {4}},
        MarkCase{"a_swap_and_a_trailing_space", "beleive ", "believe", "RRRSSRRX", {}},
        MarkCase{"case_only", "Necessary", "necessary", "WRRRRRRRR", {}},
        // Of two equal alignments the earlier letter is taken as the extra one.
        MarkCase{"an_extra_letter", "becausse", "because", "RRRRRXRR", {}},
        MarkCase{"empty", "", "island", "", {0, 0, 0, 0, 0, 0}},
        MarkCase{"question_mark", "?", "isle", "W", {0, 0, 0}},
        // "é" as one character and as "e" with a combining accent: one letter, the same.
        MarkCase{"accents_either_way", "caf\xC3\xA9", "cafe\xCC\x81", "RRRR", {}},
        // An emoji with a skin tone is one letter, wrong as a whole.
        MarkCase{"emoji_is_one_letter",
                 "a\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD"
                 "b",
                 "axb",
                 "RWR",
                 {}}),
    testing_support::CaseName());

TEST(LetterMarks, LongWordsAreComparedPlaceByPlaceInBoundedTime)
{
    // 4096 bytes each: too long to align, marked letter by letter where they stand.
    std::string word(4096, 'a');
    std::string answer = word;
    answer[10] = 'b';
    const LetterMarks marks = markLetters(answer, word + "a");
    ASSERT_EQ(marks.answer.size(), 4096u);
    EXPECT_EQ(marks.answer[10], LetterMark::Wrong);
    EXPECT_EQ(std::count(marks.answer.begin(), marks.answer.end(), LetterMark::Right), 4095);
    EXPECT_EQ(marks.missing, std::vector<std::size_t>{4096});
}

TEST(LetterMarks, LettersAreGraphemeClusters)
{
    EXPECT_EQ(lettersOf("cafe\xCC\x81"), (std::vector<std::string>{"c", "a", "f", "\xC3\xA9"}));
    EXPECT_EQ(lettersOf(""), std::vector<std::string>{});
    EXPECT_EQ(lettersOf("a b").size(), 3u);
}

} // namespace
} // namespace orthavel
