/*
 * Checks what spokenText leaves of a word before a synthesiser reads it, with a table of exact
 * inputs and results and a test of the length limit. Letters, accents and digits pass unchanged,
 * while a mark inside a word is kept, left out without a trace or turned into a gap, depending on
 * the mark and on its neighbours. Gaps run together into one space, and none remains at the start
 * or end of the text.
 */
#include "spoken_text.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace orthavel {
namespace {

struct SpokenCase {
    // Becomes part of the test's name, so it must be unique in the table and made of letters,
    // digits and underscores.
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

// A character left out and one turned into a gap differ: soft hyphens vanish, so the pieces of
// information close up, while the full stop in e.g. parts e from g, with or without a soft hyphen
// beside it. A zero-width joiner may also end a word. That is why, of two in a row, the first
// stays with the a before it and the second makes the gap.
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
        // The punctuation and format characters that live inside words reach the
        // synthesiser as written; spaced out, they change how it reads the word.
        SpokenCase{"middle_dot", "col\u00B7lecci\u00F3", "col\u00B7lecci\u00F3"},
        SpokenCase{"geresh_and_gershayim",
                   "\u05D2\u05F3\u05D9\u05E8\u05E4\u05D4 "
                   "\u05E6\u05D4\u05F4\u05DC",
                   "\u05D2\u05F3\u05D9\u05E8\u05E4\u05D4 \u05E6\u05D4\u05F4\u05DC"},
        SpokenCase{"geresh_and_gershayim_as_typed",
                   "\u05D2'\u05D9\u05E8\u05E4\u05D4 "
                   "\u05E6\u05D4\"\u05DC",
                   "\u05D2'\u05D9\u05E8\u05E4\u05D4 \u05E6\u05D4\"\u05DC"},
        SpokenCase{"geresh_ending_a_hebrew_word",
                   "\u05DE\u05E1\u05D0\u05D6\u05F3 \u05DE\u05E1\u05D0\u05D6' "
                   "\u05DE\u05E1\u05D0\u05D6\u2019",
                   "\u05DE\u05E1\u05D0\u05D6\u05F3 \u05DE\u05E1\u05D0\u05D6' "
                   "\u05DE\u05E1\u05D0\u05D6\u2019"},
        SpokenCase{"zero_width_non_joiner", "\u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645",
                   "\u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645"},
        SpokenCase{"zero_width_joiner", "\u0DC1\u0DCA\u200D\u0DBB\u0DD3",
                   "\u0DC1\u0DCA\u200D\u0DBB\u0DD3"},
        SpokenCase{"joiner_ending_a_word", "\u0D05\u0D35\u0D28\u0D4D\u200D",
                   "\u0D05\u0D35\u0D28\u0D4D\u200D"},
        SpokenCase{"soft_hyphens_left_out", "\u00ADin\u00ADfor\u00ADma\u00ADtion\u00AD",
                   "information"},
        SpokenCase{"word_joiners_left_out", "Schiff\u2060fahrt wo\uFEFFrd", "Schifffahrt word"},
        SpokenCase{"hyphens_and_apostrophes", "l\u2019homme dell'anno e\u2010mail",
                   "l\u2019homme dell'anno e\u2010mail"},
        // Only where they belong: a double quote between Hebrew letters alone, a geresh or
        // apostrophe at a word's end only after one, the rest only between two kept
        // characters, and a soft hyphen does not let a full stop through.
        SpokenCase{"quote_outside_hebrew", "a\"b \u05D0\"b \u05E6\u05D4\"",
                   "a b \u05D0 b \u05E6\u05D4"},
        SpokenCase{"apostrophe_ending_a_latin_word", "dogs' dogs\u2019 a\u05F3", "dogs dogs a"},
        SpokenCase{"joiners_at_the_edges", "\u00B7a\u00B7 \u200Cb \u05F3c", "a b c"},
        SpokenCase{"doubled_zero_width_joiners", "a\u200D\u200Db a\u200D-b", "a\u200D b a\u200D b"},
        SpokenCase{"soft_hyphen_beside_a_full_stop", "e\u00AD.g. g.\u00AD\u00FF", "e g g \u00FF"},
        // Between letters a full stop is an abbreviation's to eSpeak NG, which then spells
        // the next word out, and a long one overruns it: never passed on.
        SpokenCase{"full_stops_between_letters", "e.g. g.\xC3\xBF\xC3\xBF a,b 4.x",
                   "e g g \xC3\xBF\xC3\xBF a b 4 x"},
        SpokenCase{"longest_english_word_whole", "pneumonoultramicroscopicsilicovolcanoconiosis",
                   "pneumonoultramicroscopicsilicovolcanoconiosis"},
        SpokenCase{"long_compound_whole",
                   "Rindfleischetikettierungs\u00FCberwachungsaufgaben\u00FCbertragungsgesetz",
                   "Rindfleischetikettierungs\u00FCberwachungsaufgaben\u00FCbertragungsgesetz"},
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
    // Built from the constant, so the test follows the limit if it changes.
    const std::string piece(kMaxSpokenWordLetters, 'a');
    EXPECT_EQ(spokenText(piece), piece);
    // Two letters over the limit are set apart by a space; none is dropped.
    EXPECT_EQ(spokenText(piece + "ab"), piece + " ab");
    // Counted in letters, not bytes, and a joiner does not carry a word past the cut.
    const std::string accented = [] {
        std::string s;
        // Each letter takes two bytes, so this run is twice the limit in bytes but exactly at it
        // in letters.
        for (std::size_t k = 0; k < kMaxSpokenWordLetters; ++k) {
            s += "\xC3\xBF";
        }
        return s;
    }();
    // A hyphen between two letters is normally kept; here the word before it is full, so a space
    // replaces it.
    EXPECT_EQ(spokenText(accented + "-x"), accented + " x");
    // The zero-width joiner gets no exception at the cut: it is dropped, though it may end a
    // shorter word.
    EXPECT_EQ(spokenText(piece + "\u200Dx"), piece + " x");
    // The spaces are one fewer than the pieces. A limit of 100, for example, would give 40 full
    // pieces and a rest of 96 letters, so 40 spaces and 4136 bytes. Should the limit ever divide
    // 4096 evenly, there is no rest and the expected size comes out one too high.
    EXPECT_EQ(spokenText(std::string(4096, 'a')).size(), 4096 + 4096 / kMaxSpokenWordLetters);
}

} // namespace
} // namespace orthavel
