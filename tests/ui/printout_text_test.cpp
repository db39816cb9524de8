// The printed page's own words: the tries, the pupil's name, the file a page is saved as.
#include "seams/name_prompt.h"
#include "test_support.h"
#include "test_window/printout_text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace orthavel {
namespace {

// Three table-driven suites check the text that triesText, pupilNameForPage and pdfFileName
// return. Each suite has a row struct, an empty fixture that hands the row over through GetParam,
// one TEST_P body comparing the function's result with the row's expected text, and an
// instantiation that holds the rows. The rows are filled by position, so reordering a struct's
// fields means reordering its table too. One plain TEST pins the length limit that the name rows
// take for granted.
struct TriesCase {
    const char* name;
    // GoogleTest finds this by argument-dependent lookup and prints the row's name when a case
    // fails; without it the failure would show the struct's raw bytes.
    friend void PrintTo(const TriesCase& c, std::ostream* os) { *os << c.name; }
    std::vector<int> tries;
    // Shows in the text only when `tries` is empty: "not_finished" passes 3 and expects "3 of 10",
    // while "one" passes 0 and expects nothing but its 6.
    int spelledSoFar;
    std::string text;
};

class Tries : public ::testing::TestWithParam<TriesCase> {};

TEST_P(Tries, NameEachTryInOneSentence)
{
    EXPECT_EQ(triesText(GetParam().tries, GetParam().spelledSoFar).toStdString(), GetParam().text);
}

// The counts of try k in a run: 1, 2, 3, ...
std::vector<int> numbered(int count)
{
    std::vector<int> tries;
    for (int k = 1; k <= count; ++k) {
        // The remainder keeps each count within 0 to 10, as a list of ten words allows: try 10
        // gives 10, try 11 gives 0, try 12 gives 1. Neighbouring tries differ, so a sentence built
        // from the wrong try fails.
        tries.push_back(k % 11);
    }
    return tries;
}

// Eleven tries are named in a shortened text, so 13 leaves out 13 - 11 = 2 and resumes at the
// fourth, and 40 leaves out 29 and resumes at try 31, whose count is 31 % 11 = 9. Ordinal words
// end at "Tenth"; after that the number is written.
INSTANTIATE_TEST_SUITE_P(
    Table, Tries,
    ::testing::Values(
        TriesCase{"not_finished", {}, 3, "Not finished yet: 3 of 10 spelt as in the list so far."},
        TriesCase{"one", {6}, 0, "First try: 6 of 10 spelt as in the list."},
        TriesCase{
            "two", {6, 9}, 9, "First try: 6 of 10 spelt as in the list. Second try: 9 of 10."},
        TriesCase{"none_right_then_all",
                  {0, 10},
                  10,
                  "First try: 0 of 10 spelt as in the list. Second try: 10 of 10."},
        TriesCase{"ten", numbered(10), 0,
                  "First try: 1 of 10 spelt as in the list. Second try: 2 of 10. Third try: 3 of "
                  "10. Fourth try: 4 of 10. Fifth try: 5 of 10. Sixth try: 6 of 10. Seventh try: "
                  "7 of 10. Eighth try: 8 of 10. Ninth try: 9 of 10. Tenth try: 10 of 10."},
        // Twelve named in full: leaving out one would save nothing.
        TriesCase{"twelve", numbered(12), 0,
                  "First try: 1 of 10 spelt as in the list. Second try: 2 of 10. Third try: 3 of "
                  "10. Fourth try: 4 of 10. Fifth try: 5 of 10. Sixth try: 6 of 10. Seventh try: "
                  "7 of 10. Eighth try: 8 of 10. Ninth try: 9 of 10. Tenth try: 10 of 10. Try "
                  "11: 0 of 10. Try 12: 1 of 10."},
        // Beyond, the first and the last ten, and how many between are left out.
        TriesCase{"thirteen", numbered(13), 0,
                  "First try: 1 of 10 spelt as in the list. 2 tries left out. Fourth try: 4 of "
                  "10. Fifth try: 5 of 10. Sixth try: 6 of 10. Seventh try: 7 of 10. Eighth try: "
                  "8 of 10. Ninth try: 9 of 10. Tenth try: 10 of 10. Try 11: 0 of 10. Try 12: 1 "
                  "of 10. Try 13: 2 of 10."},
        TriesCase{"forty", numbered(40), 0,
                  "First try: 1 of 10 spelt as in the list. 29 tries left out. Try 31: 9 of 10. "
                  "Try 32: 10 of 10. Try 33: 0 of 10. Try 34: 1 of 10. Try 35: 2 of 10. Try 36: "
                  "3 of 10. Try 37: 4 of 10. Try 38: 5 of 10. Try 39: 6 of 10. Try 40: 7 of 10."}),
    testing_support::CaseName());

struct NameCase {
    const char* name;
    friend void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }
    QString typed;
    // Empty when `typed` is empty or holds nothing but white space.
    QString printed;
};

class PupilNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(PupilNames, AreOneTrimmedLineOfSixtyCharactersAtMost)
{
    EXPECT_EQ(pupilNameForPage(GetParam().typed), GetParam().printed);
}

// "é" as "e" and a combining acute: two code points, one character.
const QString kDecomposedE = QStringLiteral("e\u0301");
// An emoji beyond the first plane: two UTF-16 units, one character.
const QString kFace = QString::fromUcs4(U"\U0001F600");

// The limit counts characters, not UTF-16 units: 60 faces are kept whole though they take 120
// units. In the last row, joining the spaces gives 59 + 1 + 1 + 10 = 71 characters; the sixtieth
// is the space, and the expected 59 letters show that a cut leaves no space at the end.
INSTANTIATE_TEST_SUITE_P(
    Table, PupilNames,
    ::testing::Values(
        NameCase{"plain", "Anna Smith", "Anna Smith"},
        NameCase{"spaces_trimmed_and_joined", "  Anna \t  Smith ", "Anna Smith"},
        NameCase{"line_breaks", "Anna\nMaria\r\nSmith\u2028Jr", "Anna Maria Smith Jr"},
        NameCase{"empty", "", ""}, NameCase{"only_spaces", " \t ", ""},
        NameCase{"sixty", QString(60, 'a'), QString(60, 'a')},
        NameCase{"sixty_one", QString(61, 'a'), QString(60, 'a')},
        NameCase{"decomposed_accents", kDecomposedE.repeated(61), kDecomposedE.repeated(60)},
        NameCase{"emoji", kFace.repeated(61), kFace.repeated(60)},
        NameCase{"cut_after_the_spaces_are_joined", QString(59, 'a') + "     b" + QString(10, 'c'),
                 QString(59, 'a')}),
    testing_support::CaseName());

// Runs as PupilNames, apart from the table's Table/PupilNames, and without the fixture class of
// that name.
TEST(PupilNames, TheLimitIsTheDialogs)
{
    // The rows above write out 60 and 61, so a changed limit has to be carried into them as well.
    EXPECT_EQ(kPupilNameLength, 60);
    // The result is a position in UTF-16 units: one character, the "e" with its accent, ends at 2.
    EXPECT_EQ(endAfterCharacters(kDecomposedE + "x", 1), 2);
    // A limit beyond the text gives the text's own length, 2 and not 5.
    EXPECT_EQ(endAfterCharacters("ab", 5), 2);
}

struct FileNameCase {
    const char* name;
    friend void PrintTo(const FileNameCase& c, std::ostream* os) { *os << c.name; }
    QString list;
    QString pupil;
    QString file;
};

class PdfFileNames : public ::testing::TestWithParam<FileNameCase> {};

TEST_P(PdfFileNames, AreTheListsWithTheName)
{
    EXPECT_EQ(pdfFileName(GetParam().list, GetParam().pupil), GetParam().file);
}

// Only the last extension is replaced, so "4B.week.3.tst" keeps its inner dots. Slashes,
// backslashes, colons and bars become "-", quotes, angle brackets, "?" and "*" are dropped, and a
// line break or a NUL becomes a space: "week 3: a*b?.tst" gives "week 3- ab.pdf". The NUL row
// passes the length 5, since fromUtf16 would otherwise stop at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Table, PdfFileNames,
    ::testing::Values(
        FileNameCase{"no_name", "week 3.tst", "", "week 3.pdf"},
        FileNameCase{"name", "week 3.tst", "Anna Smith", "week 3 - Anna Smith.pdf"},
        FileNameCase{"dots_in_the_list", "4B.week.3.tst", "", "4B.week.3.pdf"},
        FileNameCase{"no_extension", "words", "", "words.pdf"},
        FileNameCase{"slash_in_the_name", "a.tst", "Anna/Ben", "a - Anna-Ben.pdf"},
        FileNameCase{"line_break_in_the_name", "a.tst", "Anna\nSmith", "a - Anna Smith.pdf"},
        FileNameCase{"nothing_but_an_extension", ".tst", "", "Orthavel.pdf"},
        // Every letter a name can hold, in any script.
        FileNameCase{"letters_beyond_latin_1", "sample.tst", "Zoë Ńowak", "sample - Zoë Ńowak.pdf"},
        FileNameCase{"greek_cyrillic_and_han", "λέξεις.tst", "Дмитрий 王芳",
                     "λέξεις - Дмитрий 王芳.pdf"},
        FileNameCase{"decomposed_accent_and_emoji", "a.tst", QStringLiteral("Zoe\u0308 \U0001F600"),
                     QStringLiteral("a - Zoe\u0308 \U0001F600.pdf")},
        // What a USB stick's or a school share's file system refuses.
        FileNameCase{"separators", "a.tst", "Anna\\Ben: Jo|Li", "a - Anna-Ben- Jo-Li.pdf"},
        FileNameCase{"refused_marks", "a.tst", "Ann \"Nan\" <Smith>?*", "a - Ann Nan Smith.pdf"},
        FileNameCase{"nothing_left_of_the_name", "a.tst", "???", "a.pdf"},
        FileNameCase{"refused_in_the_list_name", "week 3: a*b?.tst", "", "week 3- ab.pdf"},
        FileNameCase{"nothing_left_of_the_list", "??.tst", "Anna", "Orthavel - Anna.pdf"},
        FileNameCase{"nul_in_the_name", "a.tst", QString::fromUtf16(u"An\0na", 5),
                     "a - An na.pdf"}),
    testing_support::CaseName());

} // namespace
} // namespace orthavel
