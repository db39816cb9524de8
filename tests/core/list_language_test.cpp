/*
 * Checks what a word list may carry after its ten entries: a language tag and a results folder,
 * each written as a marker and value pair. Most cases write a temporary file, read the extras from
 * it, and read the words again to show that the extras leave them untouched. The writing tests go
 * the other way, comparing the exact text and then reading the file back. Unusable extras read as
 * empty values, while the writer refuses them with an error. The last two tables turn a results
 * field into a folder path and a folder back into a field.
 */
#include "list_language.h"
#include "list_writer.h"
#include "test_support.h"
#include "word_list.h"

#include <string>
#include <variant>

#include <gtest/gtest.h>

namespace orthavel {
namespace {

using testing_support::CaseName;
using testing_support::writeTemp;

// Ten entries, one a line, as lists are written.
std::string tenEntries()
{
    // The quotes and CRLF line ends matter: the writing tests compare this text byte for byte with
    // what listText gives.
    std::string text;
    for (int i = 0; i < kListEntries; ++i) {
        text += "\"word" + std::to_string(i) + "\",\"sound" + std::to_string(i) + ".wav\"\r\n";
    }
    return text;
}

// The ten entries with nothing after them, the baseline for the other reads. If the plain list
// failed to load, std::get would throw and fail the calling test.
WordEntries tenRead()
{
    const auto read = readWordList(writeTemp("plain.tst", tenEntries()));
    return std::get<WordEntries>(read);
}

struct ListLanguageCase {
    const char* name;
    // GoogleTest finds this through the argument's type and prints the case name in its messages
    // instead of the raw bytes of the struct.
    friend void PrintTo(const ListLanguageCase& c, std::ostream* os) { *os << c.name; }
    std::string after; // what follows the ten entries
    std::string language;
};

class ListLanguage : public ::testing::TestWithParam<ListLanguageCase> {};

// Whatever follows the tenth entry, the test reads the same ten entries; only the two
// fields "#language" and a tag name a language.
TEST_P(ListLanguage, IsReadAfterTheTenEntriesAndNeverChangesThem)
{
    const ListLanguageCase& c = GetParam();
    // Named after the case, so cases with different names do not overwrite each other's file.
    const std::string path = writeTemp(std::string(c.name) + ".tst", tenEntries() + c.after);
    EXPECT_EQ(readListLanguage(path), c.language);
    const auto read = readWordList(path);
    ASSERT_TRUE(std::holds_alternative<WordEntries>(read));
    EXPECT_EQ(std::get<WordEntries>(read), tenRead());
}

// A tag is read in lower case, so "pt-BR" gives "pt-br", but the marker itself must match in case.
// Blank lines before the pair are passed over. A wrong marker, a missing value or a malformed tag
// gives the same empty language as no pair at all, and the ten entries still load.
INSTANTIATE_TEST_SUITE_P(
    Table, ListLanguage,
    ::testing::Values(
        ListLanguageCase{"nothing_after", "", ""},
        ListLanguageCase{"quoted", "\"#language\",\"fr\"\r\n", "fr"},
        ListLanguageCase{"unquoted", "#language,fr\r\n", "fr"},
        ListLanguageCase{"no_line_end", "\"#language\",\"de\"", "de"},
        ListLanguageCase{"upper_case", "\"#language\",\"pt-BR\"\r\n", "pt-br"},
        ListLanguageCase{"private_use", "\"#language\",\"en-gb-x-rp\"\r\n", "en-gb-x-rp"},
        ListLanguageCase{"after_blank_lines", "\r\n\r\n\"#language\",\"es\"\r\n", "es"},
        ListLanguageCase{"an_eleventh_entry", "\"eleven\",\"eleven.wav\"\r\n", ""},
        ListLanguageCase{"other_marker", "\"#lang\",\"fr\"\r\n", ""},
        ListLanguageCase{"marker_in_upper_case", "\"#LANGUAGE\",\"fr\"\r\n", ""},
        ListLanguageCase{"marker_only", "\"#language\"\r\n", ""},
        ListLanguageCase{"empty_tag", "\"#language\",\"\"\r\n", ""},
        ListLanguageCase{"not_a_tag", "\"#language\",\"fr; rm -rf ~\"\r\n", ""},
        ListLanguageCase{"path_as_tag", "\"#language\",\"../../etc/fr\"\r\n", ""},
        ListLanguageCase{"tag_too_long", "\"#language\",\"en-" + std::string(33, 'a') + "\"\r\n",
                         ""},
        ListLanguageCase{"field_too_long", "\"#language\",\"" + std::string(5000, 'a') + "\"\r\n",
                         ""},
        ListLanguageCase{"tag_in_windows_1252", "\"#language\",\"fr\xE9\"\r\n", ""}),
    CaseName{});

TEST(ListLanguage, NoneForAListThatDoesNotLoad)
{
    // Cut just before the tenth entry, so that the marker line stands in the tenth place and must
    // not be taken for a language.
    const std::string nine = tenEntries().substr(0, tenEntries().rfind("\"word9\""));
    EXPECT_EQ(readListLanguage(writeTemp("nine.tst", nine + "\"#language\",\"fr\"\r\n")), "");
    EXPECT_EQ(readListLanguage(testing_support::fixture("no such list.tst")), "");
}

struct TagCase {
    const char* name;
    friend void PrintTo(const TagCase& c, std::ostream* os) { *os << c.name; }
    // A std::string, not a char pointer, so that a case can hold a NUL inside the tag.
    std::string tag;
    bool valid;
};

class LanguageTag : public ::testing::TestWithParam<TagCase> {};

TEST_P(LanguageTag, IsAVoicesLanguageTag)
{
    EXPECT_EQ(isLanguageTag(GetParam().tag), GetParam().valid);
}

// The first part has two or three letters and later parts at most eight characters, joined by
// single hyphens. The whole is bounded too: three parts of "en-" and eights with their hyphens
// make 3 + 9 + 9 + 9 = 30, so "abcde" reaches 35 and passes, while "abcdef" makes 36 and fails.
// The NUL case gives its length of 4 explicitly; without it the string would end at "fr" and be
// valid.
INSTANTIATE_TEST_SUITE_P(
    Table, LanguageTag,
    ::testing::Values(TagCase{"two_letters", "fr", true}, TagCase{"three_letters", "cmn", true},
                      TagCase{"region", "en-GB", true}, TagCase{"numeric_region", "es-419", true},
                      TagCase{"long_private_use", "chr-us-qaaa-x-west", true},
                      TagCase{"at_the_bound",
                              "en-" + std::string(8, 'a') + "-" + std::string(8, 'b') + "-" +
                                  std::string(8, 'c') + "-abcde",
                              true},
                      TagCase{"past_the_bound",
                              "en-" + std::string(8, 'a') + "-" + std::string(8, 'b') + "-" +
                                  std::string(8, 'c') + "-abcdef",
                              false},
                      TagCase{"empty", "", false}, TagCase{"one_letter", "f", false},
                      TagCase{"four_letters_first", "fren", false},
                      TagCase{"digit_first", "12", false}, TagCase{"leading_hyphen", "-fr", false},
                      TagCase{"trailing_hyphen", "fr-", false},
                      TagCase{"double_hyphen", "fr--ca", false},
                      TagCase{"underscore", "fr_CA", false}, TagCase{"space", "fr ca", false},
                      TagCase{"subtag_too_long", "en-abcdefghi", false},
                      TagCase{"accent", "fr\xC3\xA9", false}, TagCase{"slash", "fr/../x", false},
                      TagCase{"nul", std::string("fr\0x", 4), false}),
    CaseName{});

TEST(ListLanguage, IsWrittenAfterTheTenthEntryAndReadBack)
{
    const WordEntries entries = tenRead();
    const auto text = listText(entries, "fr");
    ASSERT_TRUE(std::holds_alternative<std::string>(text));
    EXPECT_EQ(std::get<std::string>(text), tenEntries() + "\"#language\",\"fr\"\r\n");
    // With no language given there is no marker line at all, so a plain list keeps its plain form.
    EXPECT_EQ(std::get<std::string>(listText(entries)), tenEntries());

    const std::string path = writeTemp("written.tst", "");
    // The writer returns an optional error, and nullopt means the list was written.
    ASSERT_EQ(writeWordList(path, entries, "pt-br"), std::nullopt);
    EXPECT_EQ(readListLanguage(path), "pt-br");
    EXPECT_EQ(std::get<WordEntries>(readWordList(path)), entries);
}

TEST(ListLanguage, ThatIsNoTagIsRefusedAndNothingWritten)
{
    const WordEntries entries = tenRead();
    const ListWriteError expected{ListWriteErrorKind::NotALanguage};
    // Written as it stands, this value would close its line and start another marker line of its
    // own.
    const auto text = listText(entries, "fr\r\n\"#language");
    ASSERT_TRUE(std::holds_alternative<ListWriteError>(text));
    EXPECT_EQ(std::get<ListWriteError>(text), expected);
    const std::string path = writeTemp("kept.tst", "old");
    EXPECT_EQ(writeWordList(path, entries, "f r"), expected);
    EXPECT_EQ(readListLanguage(path), "");
}

struct ListExtrasCase {
    const char* name;
    friend void PrintTo(const ListExtrasCase& c, std::ostream* os) { *os << c.name; }
    std::string after; // what follows the ten entries
    // Language first, then results folder; an empty string stands for a pair that is absent.
    ListExtras extras;
};

class ListExtrasRead : public ::testing::TestWithParam<ListExtrasCase> {};

// The pairs after the tenth entry come in any order, others among them are passed over,
// and the test still reads the same ten entries.
TEST_P(ListExtrasRead, AreThePairsAfterTheTenEntries)
{
    const ListExtrasCase& c = GetParam();
    const std::string path = writeTemp(std::string(c.name) + ".tst", tenEntries() + c.after);
    EXPECT_EQ(readListExtras(path), c.extras);
    EXPECT_EQ(std::get<WordEntries>(readWordList(path)), tenRead());
}

// Values are quoted, so a comma or a space inside a folder name belongs to the value. An unknown
// pair between two known ones does not stop the reading, and the first of two pairs with the same
// name wins over the second.
INSTANTIATE_TEST_SUITE_P(
    Table, ListExtrasRead,
    ::testing::Values(
        ListExtrasCase{"none", "", {}},
        ListExtrasCase{
            "both", "\"#language\",\"fr\"\r\n\"#results\",\"results\"\r\n", {"fr", "results"}},
        ListExtrasCase{"results_first",
                       "\"#results\",\"/srv/class 4\"\r\n\"#language\",\"de\"\r\n",
                       {"de", "/srv/class 4"}},
        ListExtrasCase{
            "results_alone", "\"#results\",\"../Results, term 1\"\r\n", {"", "../Results, term 1"}},
        ListExtrasCase{
            "another_pair_between", "\"#colour\",\"blue\"\r\n\"#results\",\"r\"\r\n", {"", "r"}},
        ListExtrasCase{"the_first_of_a_name_counts",
                       "\"#results\",\"first\"\r\n\"#results\",\"second\"\r\n",
                       {"", "first"}},
        ListExtrasCase{"marker_without_value", "\"#results\"\r\n", {}},
        ListExtrasCase{"past_the_pairs_read",
                       [] {
                           // Eight unknown pairs push the results pair to ninth place, beyond the
                           // number of pairs the reader looks at, so it is ignored.
                           std::string many;
                           for (int i = 0; i < 8; ++i) {
                               many += "\"#other\",\"x\"\r\n";
                           }
                           return many + "\"#results\",\"late\"\r\n";
                       }(),
                       {}}),
    CaseName{});

TEST(ListExtras, AreWrittenAfterTheTenthEntryAndReadBack)
{
    const WordEntries entries = tenRead();
    // The language line comes before the results line, whatever order a reader would accept; with
    // an empty language, as in the next check, its line is left out and the results line directly
    // follows the entries.
    const auto text = listText(entries, "fr", "Class 4B/results");
    ASSERT_TRUE(std::holds_alternative<std::string>(text));
    EXPECT_EQ(std::get<std::string>(text),
              tenEntries() + "\"#language\",\"fr\"\r\n\"#results\",\"Class 4B/results\"\r\n");
    EXPECT_EQ(std::get<std::string>(listText(entries, "", "r")),
              tenEntries() + "\"#results\",\"r\"\r\n");

    const std::string path = writeTemp("written_extras.tst", "");
    ASSERT_EQ(writeWordList(path, entries, "", "/mnt/school share/4B, term 1"), std::nullopt);
    // The comma in the folder name must come back as part of one field, and the empty language
    // must stay empty.
    EXPECT_EQ(readListExtras(path), (ListExtras{"", "/mnt/school share/4B, term 1"}));
    EXPECT_EQ(std::get<WordEntries>(readWordList(path)), entries);
}

TEST(ListExtras, AResultsFolderNoFieldCanHoldIsRefused)
{
    const WordEntries entries = tenRead();
    // Quoted, a field ends at its first quote; unquoted, it ends at a comma.
    const auto text = listText(entries, "", "say \"hi\", then go");
    ASSERT_TRUE(std::holds_alternative<ListWriteError>(text));
    EXPECT_EQ(std::get<ListWriteError>(text).kind, ListWriteErrorKind::QuoteNotWritten);
    // No entry is at fault here, so the index is -1 and not one of the rows 0 to 9.
    EXPECT_EQ(std::get<ListWriteError>(text).entry, -1);
}

// Serves two suites in opposite directions: one goes from list and field to folder, the other from
// list and folder to field.
struct ResultsFolderCase {
    const char* name;
    std::string list;
    std::string field;
    std::string folder;
};

class ResultsFolder : public ::testing::TestWithParam<ResultsFolderCase> {};

TEST_P(ResultsFolder, IsTakenFromTheListsOwnFolder)
{
    EXPECT_EQ(resultsFolderOf(GetParam().list, GetParam().field), GetParam().folder);
}

// A relative field is joined to the folder of the list, and ".." is kept in the result, not
// resolved. An absolute field is taken alone. A list path without a folder leaves the field as it
// is, and an empty field gives no folder.
INSTANTIATE_TEST_SUITE_P(
    Table, ResultsFolder,
    ::testing::Values(
        ResultsFolderCase{"relative", "/home/t/week 3.tst", "results", "/home/t/results"},
        ResultsFolderCase{"up", "/home/t/lists/w.tst", "../res", "/home/t/lists/../res"},
        ResultsFolderCase{"absolute", "/home/t/w.tst", "/srv/4B", "/srv/4B"},
        ResultsFolderCase{"list_in_current_folder", "w.tst", "results", "results"},
        ResultsFolderCase{"none", "/home/t/w.tst", "", ""}),
    CaseName{});

class ResultsField : public ::testing::TestWithParam<ResultsFolderCase> {};

// The editor's choice of a folder, as the list names it; read back, it is the same folder.
TEST_P(ResultsField, IsRelativeWhenTheFolderIsBesideTheList)
{
    const ResultsFolderCase& c = GetParam();
    EXPECT_EQ(resultsFieldFor(c.list, c.folder), c.field);
    // A field starting with ".." is left out of the way back, because joining keeps the dots:
    // "../results" would give "/share/class/lists/../results", the same folder but not the same
    // text as "/share/class/results".
    if (!c.field.empty() && c.field.front() != '.') {
        EXPECT_EQ(resultsFolderOf(c.list, c.field), c.folder);
    }
}

// Folders inside the list's folder, or inside the one above it, get a relative field; others stay
// absolute. The list's own folder is named through its parent, "../class". The match must be on
// whole folder names: "/home/tx/r" begins with the characters "/home/t" but does not lie in that
// folder, so it stays absolute.
INSTANTIATE_TEST_SUITE_P(
    Table, ResultsField,
    ::testing::Values(
        ResultsFolderCase{"inside", "/share/class/week 3.tst", "results", "/share/class/results"},
        ResultsFolderCase{"deeper", "/share/class/w.tst", "results/4B", "/share/class/results/4B"},
        ResultsFolderCase{"beside", "/share/class/lists/w.tst", "../results",
                          "/share/class/results"},
        ResultsFolderCase{"the_lists_own_folder", "/share/class/w.tst", "../class", "/share/class"},
        ResultsFolderCase{"elsewhere", "/home/t/lists/w.tst", "/srv/school/4B", "/srv/school/4B"},
        ResultsFolderCase{"prefix_is_not_a_folder", "/home/t/lists/w.tst", "/home/tx/r",
                          "/home/tx/r"},
        ResultsFolderCase{"none", "/home/t/w.tst", "", ""}),
    CaseName{});

} // namespace
} // namespace orthavel
