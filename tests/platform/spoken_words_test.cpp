// Real words as the synthesiser is given them sound as the words as written: eSpeak NG's
// phonemes for both, in the voice for the word's language, are the same.

#include "speech/espeak_api.h"
#include "speech/speech_synthesizer.h"
#include "spoken_text.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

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
        RealWord{"german_compound", "gmw/de",
                 "Rindfleischetikettierungs\u00FCberwachungsaufgaben\u00FCbertragungsgesetz"},
        RealWord{"german_compound_of_80_letters", "gmw/de",
                 "Donaudampfschifffahrtselektrizit\u00E4tenhauptbetriebswerkbauunterbeamtenge"
                 "sellschaft"},
        RealWord{"finnish_compound", "urj/fi",
                 "lentokonesuihkuturbiinimoottoriapumekaanikkoaliupseerioppilas"},
        RealWord{"dutch_compound", "gmw/nl",
                 "kindercarnavalsoptochtvoorbereidingswerkzaamhedenplan"},
        RealWord{"welsh_place_name", "cel/cy",
                 "Llanfairpwllgwyngyllgogerychwyrndrobwllllantysiliogogogoch"},
        RealWord{"maori_place_name", "poz/mi",
                 "Taumatawhakatangihangakoauauotamateaturipukakapikimaungahoronukupokaiwhenuak"
                 "itanatahu"},
        RealWord{"turkish_word", "trk/tr",
                 "Muvaffakiyetsizle\u015Ftiricile\u015Ftiriveremeyebileceklerimizdenmi\u015Fsi"
                 "nizcesine"},
        RealWord{"french_apostrophe", "roa/fr", "aujourd\u2019hui l'homme"},
        RealWord{"italian_apostrophe", "roa/it", "dell\u2019anno un'altra"},
        RealWord{"ukrainian_apostrophe", "zle/uk", "\u043F\u0430\u043C\u2019\u044F\u0442\u044C"},
        RealWord{"english_hyphen", "gmw/en", "well\u2010known"}),
    testing_support::CaseName());

// The text's characters, each as its UTF-8 bytes.
std::vector<std::string> characters(const std::string& utf8)
{
    std::vector<std::string> all;
    for (const char c : utf8) {
        if (all.empty() || (static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            all.emplace_back();
        }
        all.back() += c;
    }
    return all;
}

// Text run together into one long word: `base` repeated from its character `from` up to
// `letters` characters, then `end`.
std::string run(const std::string& base, std::size_t from, std::size_t letters,
                const std::string& end)
{
    const std::vector<std::string> each = characters(base);
    std::string text;
    for (std::size_t k = from; k < from + letters; ++k) {
        text += each[k % each.size()];
    }
    return text + end;
}

// Phonemes without the stress marks and pauses that move as a word grows.
std::string sounds(const EspeakApi& api, const std::string& text)
{
    std::string all = phonemes(api, text);
    std::erase_if(all, [](char c) { return c == '\'' || c == ',' || c == '_' || c == '!'; });
    return all;
}

struct LongRun {
    const char* name;
    friend void PrintTo(const LongRun& c, std::ostream* os) { *os << c.name; }
    const char* voice;
    std::string base;
    // Two endings of as many letters that sound different.
    std::string one;
    std::string other;
};

class LongRunTest : public ::testing::TestWithParam<LongRun> {};

// eSpeak NG keeps the phonemes of a word up to a limit and leaves the rest unsaid; a run
// as long as the cut, from any point of the words, is still said to its end, so a word is
// not cut later than it must be.
TEST_P(LongRunTest, AsLongAsTheCutIsSaidToItsEnd)
{
    SpeechSynthesizer speech;
    ASSERT_TRUE(speech.start());
    const EspeakApi* api = lazyApi<EspeakApi>();
    ASSERT_NE(api, nullptr);
    const LongRun& row = GetParam();
    ASSERT_EQ(api->SetVoiceByName(row.voice), ENS_OK) << row.voice;
    const std::size_t letters = kMaxSpokenWordLetters - characters(row.one).size();
    for (std::size_t from = 0; from < characters(row.base).size(); ++from) {
        const std::string one = spokenText(run(row.base, from, letters, row.one));
        const std::string other = spokenText(run(row.base, from, letters, row.other));
        ASSERT_EQ(one.find(' '), std::string::npos) << one;
        EXPECT_NE(sounds(*api, one), sounds(*api, other)) << one;
    }
}

// A run far past what eSpeak NG says whole is still said to its end, in pieces: the cut
// is there where it is needed.
TEST_P(LongRunTest, PastTheCutIsSaidToItsEndInPieces)
{
    SpeechSynthesizer speech;
    ASSERT_TRUE(speech.start());
    const EspeakApi* api = lazyApi<EspeakApi>();
    ASSERT_NE(api, nullptr);
    const LongRun& row = GetParam();
    ASSERT_EQ(api->SetVoiceByName(row.voice), ENS_OK) << row.voice;
    const std::size_t letters = 3 * kMaxSpokenWordLetters - characters(row.one).size();
    EXPECT_NE(sounds(*api, spokenText(run(row.base, 0, letters, row.one))),
              sounds(*api, spokenText(run(row.base, 0, letters, row.other))));
}

// Real words run together, in the alphabets where a word lost its end soonest.
INSTANTIATE_TEST_SUITE_P(
    Alphabets, LongRunTest,
    ::testing::Values(
        // "University library", in Persian, whose short vowels are not written.
        LongRun{"persian", "ira/fa",
                "\u06A9\u062A\u0627\u0628\u062E\u0627\u0646\u0647\u062F\u0627\u0646\u0634"
                "\u06AF\u0627\u0647",
                "\u062A\u0627", "\u06A9\u0648"},
        LongRun{"urdu", "inc/ur",
                "\u06A9\u062A\u0627\u0628\u062E\u0627\u0646\u06C1\u062F\u0627\u0646\u0634"
                "\u06AF\u0627\u06C1",
                "\u062A\u0627", "\u06A9\u0648"},
        // "The hospitals and the schools".
        LongRun{"arabic", "sem/ar",
                "\u0627\u0644\u0645\u0633\u062A\u0634\u0641\u064A\u0627\u062A\u0648\u0627"
                "\u0644\u0645\u062F\u0627\u0631\u0633",
                "\u062A\u0627", "\u0643\u0648"},
        LongRun{"lithuanian", "bat/lt", "nebeprisiki\u0161kiakop\u016Bsteliaudavome", "ta", "ko"},
        LongRun{"russian", "zle/ru",
                "\u0440\u0435\u043D\u0442\u0433\u0435\u043D\u043E\u044D\u043B\u0435\u043A"
                "\u0442\u0440\u043E\u043A\u0430\u0440\u0434\u0438\u043E\u0433\u0440\u0430"
                "\u0444\u0438\u0447\u0435\u0441\u043A\u043E\u0433\u043E",
                "\u0442\u0430", "\u043A\u043E"},
        LongRun{"english", "gmw/en", "pneumonoultramicroscopicsilicovolcanoconiosis", "ta", "ko"}),
    testing_support::CaseName());

} // namespace
} // namespace orthavel
