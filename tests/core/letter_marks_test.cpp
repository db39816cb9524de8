#include "letter_marks.h"

#include "test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orthavel {
namespace {

// One character a mark: R right, W wrong, X extra, S swapped, M missing.
std::string spelled(const std::vector<LetterMark>& marks)
{
    std::string out;
    for (const LetterMark mark : marks) {
        out += mark == LetterMark::Right     ? 'R'
               : mark == LetterMark::Wrong   ? 'W'
               : mark == LetterMark::Extra   ? 'X'
               : mark == LetterMark::Swapped ? 'S'
                                             : 'M';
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
    std::string correctMarks;         // one letter a character of the correct spelling
    std::string description;          // what a screen reader says
};

class LetterMarksTable : public ::testing::TestWithParam<MarkCase> {};

TEST_P(LetterMarksTable, AlignTheAnswerWithTheWord)
{
    const MarkCase& c = GetParam();
    const LetterMarks marks = markLetters(c.answer, c.correct);
    EXPECT_EQ(spelled(marks.answer), c.marks);
    EXPECT_EQ(marks.missing, c.missing);
    EXPECT_EQ(spelled(marks.correct), c.correctMarks);
    EXPECT_EQ(describeMarks(c.answer, c.correct, marks), c.description);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LetterMarksTable,
    ::testing::Values(
        MarkCase{"right",
                 "friend",
                 "friend",
                 "RRRRRR",
                 {},
                 "RRRRRR",
                 "wrong. f r i e n d. correct spelling f r i e n d."},
        MarkCase{"a_swap",
                 "freind",
                 "friend",
                 "RRSSRR",
                 {},
                 "RRSSRR",
                 "wrong. f r e i n d. correct spelling f r i e n d. letters 3 and 4 swapped."},
        MarkCase{"one_wrong",
                 "seperate",
                 "separate",
                 "RRRWRRRR",
                 {},
                 "RRRWRRRR",
                 "wrong. s e p e r a t e. correct spelling s e p a r a t e. letter 4 wrong."},
        MarkCase{"one_missing",
                 "necesary",
                 "necessary",
                 "RRRRRRRR",
                 {4},
                 "RRRRMRRRR",
                 "wrong. n e c e s a r y. correct spelling n e c e s s a r y. a letter missing "
                 "before letter 5."},
        MarkCase{
            "a_swap_and_a_trailing_space",
            "beleive ",
            "believe",
            "RRRSSRRX",
            {},
            "RRRSSRR",
            "wrong. b e l e i v e space. correct spelling b e l i e v e. letters 4 and 5 swapped. "
            "letter 8 extra."},
        MarkCase{"last_letter_missing",
                 "necessar",
                 "necessary",
                 "RRRRRRRR",
                 {8},
                 "RRRRRRRRM",
                 "wrong. n e c e s s a r. correct spelling n e c e s s a r y. a letter missing "
                 "after letter 8."},
        MarkCase{"case_only",
                 "Necessary",
                 "necessary",
                 "WRRRRRRRR",
                 {},
                 "WRRRRRRRR",
                 "wrong. N e c e s s a r y. correct spelling n e c e s s a r y. letter 1 wrong."},
        // Of two equal alignments the earlier letter is taken as the extra one.
        MarkCase{"an_extra_letter",
                 "becausse",
                 "because",
                 "RRRRRXRR",
                 {},
                 "RRRRRRR",
                 "wrong. b e c a u s s e. correct spelling b e c a u s e. letter 6 extra."},
        MarkCase{"empty",
                 "",
                 "island",
                 "",
                 {0, 0, 0, 0, 0, 0},
                 "MMMMMM",
                 "wrong. nothing. correct spelling i s l a n d. 6 letters missing."},
        MarkCase{"question_mark",
                 "?",
                 "isle",
                 "W",
                 {0, 0, 0},
                 "MMMW",
                 "wrong. ?. correct spelling i s l e. 3 letters missing before letter 1. letter 1 "
                 "wrong."},
        // "é" as one character and as "e" with a combining accent: one letter, the same.
        MarkCase{"accents_either_way",
                 "caf\xC3\xA9",
                 "cafe\xCC\x81",
                 "RRRR",
                 {},
                 "RRRR",
                 "wrong. c a f \xC3\xA9. correct spelling c a f \xC3\xA9."},
        // An emoji with a skin tone is one letter, wrong as a whole.
        MarkCase{"emoji_is_one_letter",
                 "a\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD"
                 "b",
                 "axb",
                 "RWR",
                 {},
                 "RWR",
                 "wrong. a \xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD b. correct spelling a x b. letter 2 "
                 "wrong."}),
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

// The marks fall on the text as it was typed: a decomposed accent, or conjoining Hangul
// jamo, stay as they are, one letter each, and compare as their composed forms.
TEST(LetterMarks, LettersAsWrittenKeepTheirForm)
{
    const std::string decomposed = "be\xCC\x81lieve";
    EXPECT_EQ(lettersAsWritten(decomposed),
              (std::vector<std::string>{"b", "e\xCC\x81", "l", "i", "e", "v", "e"}));
    EXPECT_EQ(lettersOf(decomposed)[1], "\xC3\xA9");
    // U+1112 U+1161 U+11AB, the syllable U+D55C written in its parts.
    const std::string jamo = "\xE1\x84\x92\xE1\x85\xA1\xE1\x86\xAB";
    EXPECT_EQ(lettersAsWritten(jamo + "a"), (std::vector<std::string>{jamo, "a"}));
    EXPECT_EQ(lettersOf(jamo + "a"), (std::vector<std::string>{"\xED\x95\x9C", "a"}));
}

} // namespace
} // namespace orthavel
