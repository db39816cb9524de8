/*
 * Checks the way from a desktop's locale settings to a voice. speechLanguages turns the settings
 * into language tags in order of preference, and chooseVoice takes such tags and gives the
 * identifier of a voice for the first one that can be spoken. spokenLanguages goes the other way,
 * from the voices to a sorted list of tags, each with a voice's name. The last two are tested
 * against the kVoices table, so a change to its entries or priorities changes the expected values.
 */
#include "speech_language.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace orthavel {
namespace {

struct LanguageCase {
    const char* name;
    // gtest finds this through argument-dependent lookup and prints the name in a failure message
    // instead of the bytes of the struct.
    friend void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.name; }
    // The rows fill this by position: LANGUAGE, LC_ALL, LC_MESSAGES, LANG. A nullptr is a variable
    // that is not set, and an empty string counts the same.
    LocaleSettings settings;
    std::vector<std::string> tags;
};

class SpeechLanguagesTest : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(SpeechLanguagesTest, FromTheDesktopsSettings)
{
    EXPECT_EQ(speechLanguages(GetParam().settings), GetParam().tags);
}

// A locale loses its encoding and modifier, turns into a lower-case tag and is followed by its
// bare language: pt_BR.UTF-8 gives pt-br, pt. The LANGUAGE list comes first, then the first of the
// other three that is set, so fr_CA:de with es_ES.UTF-8 gives fr-ca, fr, de, es-es, es, and it_IT
// is not used. C and POSIX add no tag but still hide what comes after them: C.UTF-8 over de_DE
// leaves only en. A tag already in the list is not repeated.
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
        LanguageCase{"empty_list_entries", {"::cy::", nullptr, nullptr, nullptr}, {"cy", "en"}},
        // A voice for one of Norwegian's written standards reads the other.
        LanguageCase{"nynorsk_brings_bokmal",
                     {nullptr, nullptr, nullptr, "nn_NO.UTF-8"},
                     {"nn-no", "nn", "nb", "no", "en"}},
        LanguageCase{"bokmal_brings_nynorsk",
                     {"nb_NO:de", nullptr, nullptr, nullptr},
                     {"nb-no", "nb", "no", "nn", "de", "en"}},
        LanguageCase{"norwegian_once",
                     {"no:nn_NO", nullptr, nullptr, nullptr},
                     {"no", "nb", "nn", "nn-no", "en"}}),
    testing_support::CaseName());

// Voices as the synthesiser lists some of its own.
const std::vector<VoiceInfo> kVoices = {
    {"gmw/en", {{2, "en-gb"}, {2, "en"}}, "English_(Great_Britain)"},
    {"gmw/en-US", {{2, "en-us"}, {3, "en"}}, "English_(America)"},
    {"roa/fr-BE", {{5, "fr-be"}, {8, "fr"}}, "French_(Belgium)"},
    {"roa/fr", {{5, "fr-fr"}, {5, "fr"}}, "French_(France)"},
    {"roa/pt-BR", {{5, "pt-br"}, {6, "pt"}}, "Portuguese_(Brazil)"},
    {"roa/pt", {{5, "pt"}, {5, "pt-pt"}}, "Portuguese_(Portugal)"},
    {"gmw/en-US-nyc", {{5, "en-us-nyc"}}, "English_(America,_New_York_City)"},
    {"iro/chr", {{5, "chr-US-Qaaa-x-west"}}, "Cherokee_"},
    {"gmq/nb", {{5, "nb"}, {5, "no"}}, "Norwegian_Bokmål"},
};

struct VoiceCase {
    const char* name;
    friend void PrintTo(const VoiceCase& c, std::ostream* os) { *os << c.name; }
    // Tried in order, and written in the form speechLanguages gives: lower case with hyphens.
    std::vector<std::string> languages;
    // Empty when no voice speaks any of the languages.
    std::string identifier;
};

class ChooseVoiceTest : public ::testing::TestWithParam<VoiceCase> {};

TEST_P(ChooseVoiceTest, FirstLanguageWithAVoiceItsBestVoice)
{
    EXPECT_EQ(chooseVoice(GetParam().languages, kVoices), GetParam().identifier);
}

// Among voices that list a tag, the lowest number wins, not the first in the table: for pt, roa/pt
// with 5 beats roa/pt-BR with 6. A narrower tag counts only at a whole subtag, so fr-b does not
// reach fr-be, nor en-u en-us. In the Nynorsk case nn-no and nn find nothing, and nb is the first
// tag with a voice.
INSTANTIATE_TEST_SUITE_P(
    Languages, ChooseVoiceTest,
    ::testing::Values(
        VoiceCase{"exact_region", {"fr-be", "fr", "en"}, "roa/fr-BE"},
        VoiceCase{"region_without_voice", {"fr-ca", "fr", "en"}, "roa/fr"},
        VoiceCase{"lowest_priority_wins", {"pt", "en"}, "roa/pt"},
        VoiceCase{"english_when_none_speaks_it", {"xx-yy", "xx", "en"}, "gmw/en"},
        VoiceCase{"american_english", {"en-us", "en"}, "gmw/en-US"},
        VoiceCase{"no_voice_at_all", {"xx"}, ""},
        // Where no voice lists a language, one that lists a narrower tag of
        // it speaks it, before the next language is tried.
        VoiceCase{"narrower_tag_of_the_region", {"chr-us", "chr", "en"}, "iro/chr"},
        VoiceCase{"narrower_tag_of_the_language", {"chr", "fr", "en"}, "iro/chr"},
        VoiceCase{"listed_tag_in_any_case", {"chr-us-qaaa-x-west"}, "iro/chr"},
        VoiceCase{"narrower_only_at_a_subtag", {"fr-b", "en-u", "xx"}, ""},
        VoiceCase{"nynorsk_by_the_bokmal_voice", {"nn-no", "nn", "nb", "no", "en"}, "gmq/nb"}),
    testing_support::CaseName());

// Each tag once, lower case, in order, with the name of the voice that speaks it best; a
// listed name that is no language tag is left out.
TEST(SpokenLanguages, EachTagWithItsBestVoicesName)
{
    std::vector<VoiceInfo> voices = kVoices;
    // Priority 1 beats the 2 that gmw/en has for en-gb, so that tag is expected to carry the name
    // Odd. The upper-case spelling must fall together with the lower-case one, and "en gb", with
    // its blank, is the name to leave out.
    voices.push_back({"xx/odd", {{1, "en gb"}, {1, "EN-GB"}}, "Odd"});
    const std::vector<SpokenLanguage> spoken = spokenLanguages(voices);
    // The order is that of the tags, not of the voices. Where several voices list a tag, the
    // lowest number gives the name: fr goes to the voice with 5, not to the Belgian one with 8,
    // and en to the one with 2, not the American one with 3.
    EXPECT_EQ(spoken, (std::vector<SpokenLanguage>{
                          {"chr-us-qaaa-x-west", "Cherokee_"},
                          {"en", "English_(Great_Britain)"},
                          {"en-gb", "Odd"},
                          {"en-us", "English_(America)"},
                          {"en-us-nyc", "English_(America,_New_York_City)"},
                          {"fr", "French_(France)"},
                          {"fr-be", "French_(Belgium)"},
                          {"fr-fr", "French_(France)"},
                          {"nb", "Norwegian_Bokmål"},
                          {"no", "Norwegian_Bokmål"},
                          {"pt", "Portuguese_(Portugal)"},
                          {"pt-br", "Portuguese_(Brazil)"},
                          {"pt-pt", "Portuguese_(Portugal)"},
                      }));
}

} // namespace
} // namespace orthavel
