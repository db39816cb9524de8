// libFuzzer target for a word without a recording: any bytes of a list field become the
// word as the board keeps it (UTF-8, form C), what of it goes to the synthesiser, and
// speech through the real eSpeak NG as the player calls it. It must give speech within
// the bound, or silence, and never crash, hang or leak.

#include "fuzz_support.h"
#include "speech/speech_synthesizer.h"
#include "spoken_text.h"
#include "text_encoding.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace orthavel;
    using orthavel::fuzzing::check;
    static SpeechSynthesizer speech;
    check(speech.start());

    const std::string word = toNfc(toUtf8({reinterpret_cast<const char*>(data), size}));
    const std::string text = spokenText(word);
    // Nothing is added to the word but the spaces that cut an over-long run, and what is
    // sent is sent as it is.
    check(text.size() <= word.size() + word.size() / kMaxSpokenWordLetters);
    check(spokenText(text) == text);
    std::size_t samples = 0;
    speech.speak(text, [&samples](const std::int16_t* block, std::size_t count) {
        check(block != nullptr);
        volatile int sum = 0;
        for (std::size_t k = 0; k < count; ++k) {
            sum = sum + block[k];
        }
        samples += count;
    });
    check(samples <= static_cast<std::size_t>(speech.sampleRate()) * kMaxSpeechSeconds);
    return 0;
}
