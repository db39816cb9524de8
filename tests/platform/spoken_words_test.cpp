// Real words as the synthesiser is given them sound as the words as written: eSpeak NG's
// phonemes for both, in the voice for the word's language, are the same.

#include "speech/espeak_api.h"
#include "speech/speech_synthesizer.h"
#include "spoken_text.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace orthavel {
namespace {

struct RealWord {
    const char* name;
    friend void PrintTo(const RealWord& c, std::ostream* os) { *os << c.name; }
    const char* voice;
    std::string word;
};

// Every clause of the text, as eSpeak NG's phoneme names.
std::string phonemes(const EspeakApi& api, const std::string& text)
{
    std::string all;
    const void* next = text.c_str();
    while (next != nullptr) {
        const char* clause = api.TextToPhonemes(&next, espeakCHARS_UTF8, 0);
        all += all.empty() ? "" : " | ";
        all += clause != nullptr ? clause : "";
    }
    return all;
}

class SpokenWordTest : public ::testing::TestWithParam<RealWord> {};

// The synthesiser's voice is changed for each row, so this table has a program of its own.
TEST_P(SpokenWordTest, SoundsAsWritten)
{
    SpeechSynthesizer speech;
    ASSERT_TRUE(speech.start());
    const EspeakApi* api = lazyApi<EspeakApi>();
    ASSERT_NE(api, nullptr);
    ASSERT_EQ(api->SetVoiceByName(GetParam().voice), ENS_OK) << GetParam().voice;
    const std::string sent = spokenText(GetParam().word);
    EXPECT_EQ(phonemes(*api, sent), phonemes(*api, GetParam().word)) << "sent: " << sent;
}

INSTANTIATE_TEST_SUITE_P(
    Words, SpokenWordTest,
    ::testing::Values(
        RealWord{"catalan_middle_dot", "roa/ca", "col\u00B7lecci\u00F3"},
        RealWord{"catalan_middle_dot_twice", "roa/ca", "il\u00B7lusi\u00F3 paral\u00B7lel"},
        RealWord{"hebrew_geresh", "sem/he", "\u05D2\u05F3\u05D9\u05E8\u05E4\u05D4"},
        RealWord{"hebrew_geresh_typed", "sem/he", "\u05D2'\u05D9\u05E8\u05E4\u05D4"},
        RealWord{"hebrew_gershayim_typed", "sem/he", "\u05E6\u05D4\"\u05DC"},
        RealWord{"english_soft_hyphen", "gmw/en", "in\u00ADformation"},
        RealWord{"german_soft_hyphen", "gmw/de", "Schiff\u00ADfahrt"},
        RealWord{"persian_zero_width_non_joiner", "ira/fa",
                 "\u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645"},
        RealWord{"sinhala_zero_width_joiner", "inc/si", "\u0DC1\u0DCA\u200D\u0DBB\u0DD3"},
        RealWord{"hindi_zero_width_joiner", "inc/hi", "\u0915\u094D\u200D\u0937"},
        RealWord{"malayalam_joiner_ending_a_word", "dra/ml", "\u0D05\u0D35\u0D28\u0D4D\u200D"},
        RealWord{"french_apostrophe", "roa/fr", "aujourd\u2019hui l'homme"},
        RealWord{"italian_apostrophe", "roa/it", "dell\u2019anno un'altra"},
        RealWord{"ukrainian_apostrophe", "zle/uk", "\u043F\u0430\u043C\u2019\u044F\u0442\u044C"},
        RealWord{"english_hyphen", "gmw/en", "well\u2010known"}),
    testing_support::CaseName());

} // namespace
} // namespace orthavel
