#include "hostile_words.h"
#include "speech/speech_synthesizer.h"
#include "speech_language.h"
#include "spoken_text.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <vector>

namespace orthavel::testing_support {
} // namespace orthavel::testing_support

namespace orthavel {
namespace {

using namespace testing_support;

class HostileWordTest : public ::testing::TestWithParam<HostileWord> {};

TEST_P(HostileWordTest, GivesSpeechOrSilenceWithinTheBound)
{
    SpeechSynthesizer speech;
    ASSERT_TRUE(speech.start());
    std::size_t samples = 0;
    std::size_t blocks = 0;
    speech.speak(spokenText(GetParam().word), [&](const std::int16_t*, std::size_t count) {
        samples += count;
        ++blocks;
    });
    const std::size_t bound = std::size_t(speech.sampleRate()) * kMaxSpeechSeconds;
    EXPECT_LE(samples, bound);
    // Then the next word is spoken as ever.
    std::size_t next = 0;
    speech.speak("friend", [&](const std::int16_t*, std::size_t count) { next += count; });
    EXPECT_GT(next, bound / 25);
    EXPECT_LT(next, bound / 5);
}

INSTANTIATE_TEST_SUITE_P(Words, HostileWordTest, ::testing::ValuesIn(hostileWords()),
                         testing_support::CaseName());

struct DesktopLanguage {
    const char* name;
    friend void PrintTo(const DesktopLanguage& c, std::ostream* os) { *os << c.name; }
    const char* variable;
    const char* value;
    const char* voice;
    const char* listLanguage = ""; // the language a list names, loaded with
};

class VoiceTest : public ::testing::TestWithParam<DesktopLanguage> {};

// The synthesiser starts once a process, so each row starts it in a child of its own.
TEST_P(VoiceTest, IsTheListsLanguageElseTheDesktopsWhereThereIsOne)
{
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    const DesktopLanguage row = GetParam();
    EXPECT_EXIT(
        {
            for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
                ::unsetenv(variable);
            }
            ::setenv(row.variable, row.value, 1);
            SpeechSynthesizer speech;
            speech.load(row.listLanguage);
            const bool started = speech.start();
            std::fprintf(stderr, "voice %s\n", speech.voice().c_str());
            std::exit(started && speech.voice() == row.voice ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "")
        << "expected " << row.voice;
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, VoiceTest,
    ::testing::Values(
        DesktopLanguage{"brazilian", "LANG", "pt_BR.UTF-8", "roa/pt-BR"},
        DesktopLanguage{"french_canada", "LC_ALL", "fr_CA.UTF-8", "roa/fr"},
        DesktopLanguage{"german_first_of_a_list", "LANGUAGE", "de:fr", "gmw/de"},
        DesktopLanguage{"american", "LC_MESSAGES", "en_US.UTF-8", "gmw/en-US"},
        DesktopLanguage{"no_voice_for_it", "LANG", "xx_YY.UTF-8", "gmw/en"},
        // Only a narrower tag, or another written standard, is listed.
        DesktopLanguage{"cherokee", "LANG", "chr_US.UTF-8", "iro/chr"},
        DesktopLanguage{"nynorsk", "LANG", "nn_NO.UTF-8", "gmq/nb"},
        DesktopLanguage{"c_locale", "LANG", "C.UTF-8", "gmw/en"},
        // A list's language comes before the desktop's, where a voice has it.
        DesktopLanguage{"french_list_on_a_german_desktop", "LANG", "de_DE.UTF-8", "roa/fr", "fr"},
        DesktopLanguage{"brazilian_list", "LANG", "C.UTF-8", "roa/pt-BR", "pt-br"},
        DesktopLanguage{"list_language_without_a_voice", "LANG", "de_DE.UTF-8", "gmw/de", "xx"}),
    testing_support::CaseName());

// A locale's language as Debian names it: "sr" of "sr_RS@latin", "chr" of "chr_US".
std::string languageOf(const std::string& locale)
{
    return locale.substr(0, locale.find_first_of("_.@"));
}

// Whether the voice lists the language, or a tag of it ("chr-US-Qaaa-x-west" for "chr");
// for Norwegian, any of its written standards.
bool speaks(const VoiceInfo& voice, const std::string& language)
{
    const bool norwegian = language == "nb" || language == "nn" || language == "no";
    for (const VoiceLanguage& listed : voice.languages) {
        std::string primary = listed.tag.substr(0, listed.tag.find('-'));
        for (char& c : primary) {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        if (primary == language ||
            (norwegian && (primary == "nb" || primary == "nn" || primary == "no"))) {
            return true;
        }
    }
    return false;
}

// Every locale Debian supports, as LANG, against the voices the synthesiser finds: where
// any voice speaks the locale's language, that language's voice is chosen, else English.
TEST(Speech, EverySupportedLocaleGetsAVoiceOfItsLanguage)
{
    SpeechSynthesizer speech;
    ASSERT_TRUE(speech.start());
    const std::vector<VoiceInfo> voices = speech.installedVoices();
    ASSERT_FALSE(voices.empty());
    const std::string english = chooseVoice({"en"}, voices);
    ASSERT_FALSE(english.empty());

    std::ifstream supported(ORTHAVEL_SUPPORTED_LOCALES);
    ASSERT_TRUE(supported) << "cannot read " << ORTHAVEL_SUPPORTED_LOCALES;
    std::size_t locales = 0;
    std::set<std::string> inEnglish;
    std::string line;
    while (std::getline(supported, line)) {
        // "aa_DJ.UTF-8 UTF-8": the locale, then its character set.
        const std::string locale = line.substr(0, line.find(' '));
        if (locale.empty() || locale[0] == '#') {
            continue;
        }
        ++locales;
        const std::string language = languageOf(locale);
        const std::string chosen =
            chooseVoice(speechLanguages({nullptr, nullptr, nullptr, locale.c_str()}), voices);
        const bool voiced = std::any_of(voices.begin(), voices.end(),
                                        [&](const VoiceInfo& v) { return speaks(v, language); });
        if (voiced) {
            const auto voice = std::find_if(voices.begin(), voices.end(), [&](const VoiceInfo& v) {
                return v.identifier == chosen;
            });
            EXPECT_TRUE(voice != voices.end() && speaks(*voice, language))
                << locale << " is given " << chosen;
        } else {
            EXPECT_EQ(chosen, english) << locale;
            if (language != "C" && language != "POSIX") {
                inEnglish.insert(locale);
            }
        }
    }
    EXPECT_GT(locales, 400u);
    std::string list;
    for (const std::string& locale : inEnglish) {
        list += " " + locale;
    }
    std::cout << "supported locales whose language no voice speaks, spoken in English:" << list
              << "\n";
}

TEST(Speech, LongTextIsCutAtTheBound)
{
    SpeechSynthesizer speech;
    ASSERT_TRUE(speech.start());
    std::size_t samples = 0;
    speech.speak(repeated("antidisestablishmentarianism ", 600),
                 [&](const std::int16_t*, std::size_t count) { samples += count; });
    EXPECT_EQ(samples, std::size_t(speech.sampleRate()) * kMaxSpeechSeconds);
}

} // namespace
} // namespace orthavel
