#include "spoken_text.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace orthavel {
namespace {

struct SpokenCase {
    const char* name;
    friend void PrintTo(const SpokenCase& c, std::ostream* os) { *os << c.name; }
    std::string word;
    std::string spoken;
};

class SpokenTextTest : public ::testing::TestWithParam<SpokenCase> {};

TEST_P(SpokenTextTest, KeepsTheWordAndNothingToObey)
{
    EXPECT_EQ(spokenText(GetParam().word), GetParam().spoken);
}

INSTANTIATE_TEST_SUITE_P(
    Words, SpokenTextTest,
    ::testing::Values(
        SpokenCase{"plain", "friend", "friend"},
        SpokenCase{"capitals_kept_for_the_voice", "February", "February"},
        SpokenCase{"accented_and_combining", "caf\xC3\xA9 cafe\xCC\x81",
                   "caf\xC3\xA9 cafe\xCC\x81"},
        SpokenCase{"apostrophe_hyphen_inside", "don't well-known it\xE2\x80\x99s",
                   "don't well-known it\xE2\x80\x99s"},
        SpokenCase{"decimal_and_thousands", "3.5 1,000", "3.5 1,000"},
        // Between letters a full stop is an abbreviation's to eSpeak NG, which then spells
        // the next word out, and a long one overruns it: never passed on.
        SpokenCase{"full_stops_between_letters", "e.g. g.\xC3\xBF\xC3\xBF a,b 4.x",
                   "e g g \xC3\xBF\xC3\xBF a b 4 x"},
        SpokenCase{"longest_english_word_whole", "pneumonoultramicroscopicsilicovolcanoconiosis",
                   "pneumonoultramicroscopicsilicovolcanoconiosis"},
        SpokenCase{"punctuation_at_the_edges", "'Hello!' -no- (yes).", "Hello no yes"},
        SpokenCase{"doubled_joiners_separate", "a--b a.'b", "a b a b"},
        SpokenCase{"phoneme_brackets", "[[h@'loU]]", "h loU"},
        SpokenCase{"markup", "<speak>cat</speak>", "speak cat speak"},
        SpokenCase{"ssml_entity", "&amp;cat", "amp cat"},
        SpokenCase{"embedded_command",
                   "\x01"
                   "50S"
                   "fast"
                   "\x01"
                   "Vde",
                   "50Sfast Vde"},
        SpokenCase{"controls_and_tabs",
                   "a\tb\r\nc\x7F"
                   "d",
                   "a b c d"},
        SpokenCase{"bidi_controls", "\xE2\x80\x8F\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D\xE2\x80\x8E",
                   "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D"},
        SpokenCase{"digits", "2024", "2024"},
        SpokenCase{"invalid_utf8_separates",
                   "ab\xFF\xFE"
                   "cd",
                   "ab cd"},
        SpokenCase{"nothing_to_say", " .,;!?-- \x01 ", ""}, SpokenCase{"empty", "", ""}),
    testing_support::CaseName());

TEST(SpokenText, ARunTooLongForAWordIsSpokenInPieces)
{
    const std::string piece(kMaxSpokenWordLetters, 'a');
    EXPECT_EQ(spokenText(piece), piece);
    EXPECT_EQ(spokenText(piece + "ab"), piece + " ab");
    // Counted in letters, not bytes, and a joiner does not carry a word past the cut.
    const std::string accented = [] {
        std::string s;
        for (std::size_t k = 0; k < kMaxSpokenWordLetters; ++k) {
            s += "\xC3\xBF";
        }
        return s;
    }();
    EXPECT_EQ(spokenText(accented + "-x"), accented + " x");
    EXPECT_EQ(spokenText(std::string(4096, 'a')).size(), 4096 + 4096 / kMaxSpokenWordLetters);
}

} // namespace
} // namespace orthavel
