/*
 * Checks how a list carries its language: as one extra line of two fields after the ten entries,
 * read apart from them. Each case of the first table appends a tail to the same ten lines, then
 * reads that file once for its language and once for its entries, which must equal those of a list
 * without a tail. A second table tests the tag rule by itself, and the closing tests go from the
 * writer back to the readers. An empty string stands for no language.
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
    std::string text;
    for (int i = 0; i < kListEntries; ++i) {
        text += "\"word" + std::to_string(i) + "\",\"sound" + std::to_string(i) + ".wav\"\r\n";
    }
    return text;
}

// The entries are parsed from a file and not built by hand, so comparisons use what the reader
// makes of a plain list. std::get throws if that list does not load, which ends the calling test
// there.
WordEntries tenRead()
{
    const auto read = readWordList(writeTemp("plain.tst", tenEntries()));
    return std::get<WordEntries>(read);
}

struct ListLanguageCase {
    // Also the stem of the case's file, so it must be fit for a file name and differ from the
    // other names of the table.
    const char* name;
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
    const std::string path = writeTemp(std::string(c.name) + ".tst", tenEntries() + c.after);
    EXPECT_EQ(readListLanguage(path), c.language);
    // The same file is read again as a list: a tail such as an eleventh entry or a 5000-byte field
    // must not stop it from loading.
    const auto read = readWordList(path);
    ASSERT_TRUE(std::holds_alternative<WordEntries>(read));
    EXPECT_EQ(std::get<WordEntries>(read), tenRead());
}

// A tag comes back in lower case, pt-BR as pt-br, but the marker itself must match in case, so
// #LANGUAGE names nothing. A tail that is no valid language line gives an empty string, not an
// error. The tag in tag_too_long has 3 + 33 = 36 bytes.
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
    // Cuts the text where the line of word9 starts, which leaves nine entries. The language line
    // then stands tenth, and it must not be taken for a language.
    const std::string nine = tenEntries().substr(0, tenEntries().rfind("\"word9\""));
    EXPECT_EQ(readListLanguage(writeTemp("nine.tst", nine + "\"#language\",\"fr\"\r\n")), "");
    EXPECT_EQ(readListLanguage(testing_support::fixture("no such list.tst")), "");
}

struct TagCase {
    const char* name;
    friend void PrintTo(const TagCase& c, std::ostream* os) { *os << c.name; }
    std::string tag;
    bool valid;
};

class LanguageTag : public ::testing::TestWithParam<TagCase> {};

TEST_P(LanguageTag, IsAVoicesLanguageTag)
{
    EXPECT_EQ(isLanguageTag(GetParam().tag), GetParam().valid);
}

// The length bound is met exactly: 3 + 8 + 1 + 8 + 1 + 8 + 6 = 35 bytes pass, and one more letter
// makes 36, which fails though no subtag is over eight. The nul case states its length of 4, since
// a plain literal would end at the zero byte and be the valid tag fr.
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
    EXPECT_EQ(std::get<std::string>(listText(entries)), tenEntries());

    const std::string path = writeTemp("written.tst", "");
    ASSERT_EQ(writeWordList(path, entries, "pt-br"), std::nullopt);
    EXPECT_EQ(readListLanguage(path), "pt-br");
    EXPECT_EQ(std::get<WordEntries>(readWordList(path)), entries);
}

TEST(ListLanguage, ThatIsNoTagIsRefusedAndNothingWritten)
{
    const WordEntries entries = tenRead();
    const ListWriteError expected{ListWriteErrorKind::NotALanguage};
    // Put in as it stands, this tag would close its line and begin another, so listText must
    // return the fault and no text.
    const auto text = listText(entries, "fr\r\n\"#language");
    ASSERT_TRUE(std::holds_alternative<ListWriteError>(text));
    EXPECT_EQ(std::get<ListWriteError>(text), expected);
    const std::string path = writeTemp("kept.tst", "old");
    EXPECT_EQ(writeWordList(path, entries, "f r"), expected);
    EXPECT_EQ(readListLanguage(path), "");
}

} // namespace
} // namespace orthavel
