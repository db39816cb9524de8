#include "hostile_words.h"
#include "speech/speech_synthesizer.h"
#include "spoken_text.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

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
};

class VoiceTest : public ::testing::TestWithParam<DesktopLanguage> {};

// The synthesiser starts once a process, so each row starts it in a child of its own.
TEST_P(VoiceTest, IsTheDesktopsLanguageWhereThereIsOne)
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
            const bool started = speech.start();
            std::fprintf(stderr, "voice %s\n", speech.voice().c_str());
            std::exit(started && speech.voice() == row.voice ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "")
        << "expected " << row.voice;
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, VoiceTest,
    ::testing::Values(DesktopLanguage{"brazilian", "LANG", "pt_BR.UTF-8", "roa/pt-BR"},
                      DesktopLanguage{"french_canada", "LC_ALL", "fr_CA.UTF-8", "roa/fr"},
                      DesktopLanguage{"german_first_of_a_list", "LANGUAGE", "de:fr", "gmw/de"},
                      DesktopLanguage{"american", "LC_MESSAGES", "en_US.UTF-8", "gmw/en-US"},
                      DesktopLanguage{"no_voice_for_it", "LANG", "xx_YY.UTF-8", "gmw/en"},
                      DesktopLanguage{"c_locale", "LANG", "C.UTF-8", "gmw/en"}),
    testing_support::CaseName());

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
