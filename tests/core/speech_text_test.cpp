/*
 * Checks the text handed to a speech synthesiser and the choice of the voice that reads it. One
 * table and a test of length run words through spokenText, which keeps what can be said and turns
 * markup, commands and stray punctuation into gaps. Two more tables go from locale settings to
 * language tags, and from tags to a voice identifier. The tests depend on no order among
 * themselves and share only the constant voice table.
 */
#include "speech_language.h"
#include "spoken_text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace orthavel {
namespace {

struct SpokenCase {
    const char* name;
    // Compared with spoken byte for byte, so a row with the same text twice says that nothing is
    // altered; even an accent written as a separate combining mark is not composed.
    std::string word;
    std::string spoken;
};

// Named by its row in test listings.
void PrintTo(const SpokenCase& row, std::ostream* out)
{
    *out << row.name;
}

class SpokenTextTest : public ::testing::TestWithParam<SpokenCase> {};

TEST_P(SpokenTextTest, KeepsTheWordAndNothingToObey)
{
    EXPECT_EQ(spokenText(GetParam().word), GetParam().spoken);
}

// In [[h@'loU]] the brackets, the @ and the apostrophe beside it are all separators; a run of them
// makes one space and none is left at the ends, which gives h loU. An apostrophe or hyphen stays
// only between two kept characters, and a point or comma only between digits. Some literals are
// written in pieces because a hex escape swallows every hex digit after it: the 50 after \x01
// would otherwise become part of the escape.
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
    [](const auto& row) { return std::string(row.param.name); });

TEST(SpokenText, ARunTooLongForAWordIsSpokenInPieces)
{
    // A run of exactly the limit has to stay whole.
    const std::string piece(kMaxSpokenWordLetters, 'a');
    EXPECT_EQ(spokenText(piece), piece);
    // The cut adds a space and loses no letter: the two letters over the limit become a piece of
    // their own.
    EXPECT_EQ(spokenText(piece + "ab"), piece + " ab");
    // Counted in letters, not bytes, and a joiner does not carry a word past the cut.
    const std::string accented = [] {
        std::string s;
        // Two bytes for each letter, so a limit counted in bytes would cut this run halfway.
        for (std::size_t k = 0; k < kMaxSpokenWordLetters; ++k) {
            s += "\xC3\xBF";
        }
        return s;
    }();
    // The run is already full at the hyphen, so a space takes the hyphen's place instead of x
    // being joined on.
    EXPECT_EQ(spokenText(accented + "-x"), accented + " x");
    // One space stands between each two pieces. With a limit of 100, say, 4096 letters would make
    // 40 full pieces and one of 96, so 40 spaces. The sum holds only for a limit that does not
    // divide 4096: 64 would give 64 pieces but 63 spaces.
    EXPECT_EQ(spokenText(std::string(4096, 'a')).size(), 4096 + 4096 / kMaxSpokenWordLetters);
}

struct LanguageCase {
    const char* name;
    // Filled by position: the colon-separated language list, LC_ALL, the messages setting, LANG.
    LocaleSettings settings;
    std::vector<std::string> tags;
};

// Named by its row in test listings.
void PrintTo(const LanguageCase& row, std::ostream* out)
{
    *out << row.name;
}

class SpeechLanguagesTest : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(SpeechLanguagesTest, FromTheDesktopsSettings)
{
    EXPECT_EQ(speechLanguages(GetParam().settings), GetParam().tags);
}

// The encoding and modifier are cut off before the tags are made: de_AT.UTF-8@euro gives de-at,
// then the bare de, and the two settings ranked below it are not used. C and POSIX name no
// language, which leaves en alone; C.UTF-8 still outranks the de_DE after it. Empty entries
// between colons are skipped.
INSTANTIATE_TEST_SUITE_P(
    Settings, SpeechLanguagesTest,
    ::testing::Values(
        LanguageCase{"nothing_set", {}, {"en"}},
        LanguageCase{
            "lang_only", {nullptr, nullptr, nullptr, "pt_BR.UTF-8"}, {"pt-br", "pt", "en"}},
        LanguageCase{"language_list_first",
                     {"fr_CA:de", "es_ES.UTF-8", nullptr, "it_IT"},
                     {"fr-ca", "fr", "de", "es-es", "es", "en"}},
        LanguageCase{"lc_all_over_messages_and_lang",
                     {nullptr, "de_AT.UTF-8@euro", "fr_FR", "it_IT"},
                     {"de-at", "de", "en"}},
        LanguageCase{"messages_over_lang", {"", "", "nl_BE", "it_IT"}, {"nl-be", "nl", "en"}},
        LanguageCase{"c_and_posix_name_none", {"C", nullptr, nullptr, "POSIX"}, {"en"}},
        LanguageCase{"c_utf8", {nullptr, "C.UTF-8", nullptr, "de_DE"}, {"en"}},
        LanguageCase{
            "modifier_only", {nullptr, nullptr, nullptr, "sr_RS@latin"}, {"sr-rs", "sr", "en"}},
        LanguageCase{"english_once", {"en_GB:en", nullptr, nullptr, nullptr}, {"en-gb", "en"}},
        LanguageCase{"empty_list_entries", {"::cy::", nullptr, nullptr, nullptr}, {"cy", "en"}}),
    [](const auto& row) { return std::string(row.param.name); });

// Voices as the synthesiser lists some of its own.
const std::vector<VoiceInfo> kVoices = {
    {"gmw/en", {{2, "en-gb"}, {2, "en"}}},    {"gmw/en-US", {{2, "en-us"}, {3, "en"}}},
    {"roa/fr-BE", {{5, "fr-be"}, {8, "fr"}}}, {"roa/fr", {{5, "fr-fr"}, {5, "fr"}}},
    {"roa/pt-BR", {{5, "pt-br"}, {6, "pt"}}}, {"roa/pt", {{5, "pt"}, {5, "pt-pt"}}},
};

struct VoiceCase {
    const char* name;
    std::vector<std::string> languages;
    // Empty when no voice lists any of the languages.
    std::string identifier;
};

// Named by its row in test listings.
void PrintTo(const VoiceCase& row, std::ostream* out)
{
    *out << row.name;
}

class ChooseVoiceTest : public ::testing::TestWithParam<VoiceCase> {};

TEST_P(ChooseVoiceTest, FirstLanguageWithAVoiceItsBestVoice)
{
    EXPECT_EQ(chooseVoice(GetParam().languages, kVoices), GetParam().identifier);
}

// fr-ca is listed by no voice, so the search moves on to fr, which roa/fr lists at 5 and roa/fr-BE
// at 8; the lower number wins. In the same way en goes to gmw/en at 2 rather than gmw/en-US at 3.
INSTANTIATE_TEST_SUITE_P(
    Languages, ChooseVoiceTest,
    ::testing::Values(VoiceCase{"exact_region", {"fr-be", "fr", "en"}, "roa/fr-BE"},
                      VoiceCase{"region_without_voice", {"fr-ca", "fr", "en"}, "roa/fr"},
                      VoiceCase{"lowest_priority_wins", {"pt", "en"}, "roa/pt"},
                      VoiceCase{"english_when_none_speaks_it", {"xx-yy", "xx", "en"}, "gmw/en"},
                      VoiceCase{"american_english", {"en-us", "en"}, "gmw/en-US"},
                      VoiceCase{"no_voice_at_all", {"xx"}, ""}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace orthavel
