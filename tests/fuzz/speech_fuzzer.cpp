// libFuzzer target for a word without a recording: any bytes of a list field become the
// word as the board keeps it (UTF-8, form C), what of it goes to the synthesiser, and
// speech through the real eSpeak NG as the sound helper's own request handling calls it
// for a Speak request. It must answer with speech within the bound, or "cannot speak",
// and never crash, hang or leak.

#include "fuzz_support.h"
#include "helper_answers.h"
#include "speech/sound_helper_protocol.h"
#include "speech/sound_helper_service.h"
#include "speech/speech_synthesizer.h"
#include "spoken_text.h"
#include "text_encoding.h"

#include <cstdint>
#include <string_view>
#include <vector>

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
    if (text.empty() || text.size() > helper::kMaxWordBytes) {
        return 0;
    }
    const std::vector<unsigned char> request = helper::packet(
        {helper::kMagic, helper::Kind::Speak, static_cast<std::uint32_t>(text.size()), 0},
        text.data(), text.size());
    fuzzing::CheckedAnswer answer;
    check(helper::serveRequest(
        request.data(), request.size(), -1, speech,
        [&answer](const std::vector<unsigned char>& p) { return answer.take(p); }));
    check(answer.ended && answer.result != helper::Result::CannotDecode);
    check(answer.samples <= static_cast<std::size_t>(speech.sampleRate()) * kMaxSpeechSeconds);
    return 0;
}
