/*
 * Answers one request at a time: serveRequest() has the bytes checked, matches the kind against
 * whether a descriptor came, and runs the one handler for it. Sounds go out through an Answerer as
 * format, samples and end. A file that cannot be decoded or a word that cannot be spoken is still
 * a served request, told in End's result; false is kept for a bad request or a failed send, on
 * which the helper's loop ends.
 */
#include "speech/sound_helper_service.h"

#include "audio/sound_decoder.h"
#include "audio/sound_file.h"
#include "speech/sound_helper_protocol.h"
#include "speech/speech_synthesizer.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include <unistd.h>

namespace orthavel::helper {

namespace {

// Remembers the first failed send, so that the callbacks, which return nothing, need not report
// it; end() does. It holds `send` by reference and must not outlive it.
class Answerer {
public:
    explicit Answerer(const SendPacket& send) : m_send(send) {}

    void format(int rate, int channels)
    {
        put({kMagic, Kind::Format, static_cast<std::uint32_t>(rate),
             static_cast<std::uint32_t>(channels)});
    }

    void samples(const std::int16_t* samples, std::size_t count)
    {
        // 20000 samples go as blocks of 8192, 8192 and 3616. None at all sends no packet, as
        // readAnswer() refuses an empty block.
        for (std::size_t done = 0; done < count;) {
            const std::size_t block = std::min(count - done, kMaxBlockSamples);
            put({kMagic, Kind::Samples, static_cast<std::uint32_t>(block), 0}, samples + done,
                2 * block);
            done += block;
        }
    }

    bool end(Result result)
    {
        put({kMagic, Kind::End, static_cast<std::uint32_t>(result), 0});
        return m_ok;
    }

private:
    void put(const Header& header, const void* payload = nullptr, std::size_t bytes = 0)
    {
        // After one failure nothing more is sent, not even the End.
        m_ok = m_ok && m_send(packet(header, payload, bytes));
    }

    const SendPacket& m_send;
    bool m_ok = true;
};

bool decode(int fd, const SendPacket& send)
{
    std::vector<unsigned char> bytes;
    const bool read = readSoundFile(fd, bytes);
    Answerer answer(send);
    const bool decoded =
        read && decodeSound(bytes.data(), bytes.size(), kMaxSoundSeconds,
                            {[&answer](int rate, int channels) { answer.format(rate, channels); },
                             [&answer](const std::int16_t* samples, std::size_t count) {
                                 answer.samples(samples, count);
                             }});
    // Samples handed on before a failure have already gone out, so only this result tells whether
    // the sound is whole.
    return answer.end(decoded ? Result::Done : Result::CannotDecode);
}

bool speak(SpeechSynthesizer& speech, const std::string& word, const SendPacket& send)
{
    Answerer answer(send);
    bool spoken = false;
    if (speech.start()) {
        speech.speak(word, [&](const std::int16_t* samples, std::size_t count) {
            // The format waits for the first block, so a word that yields no sound is answered by
            // End alone.
            if (!spoken) {
                answer.format(speech.sampleRate(), 1);
                spoken = true;
            }
            answer.samples(samples, count);
        });
    }
    return answer.end(spoken ? Result::Done : Result::CannotSpeak);
}

// Every language an installed voice speaks, with the name of the voice that speaks it, as
// many as one packet holds.
bool listLanguages(SpeechSynthesizer& speech, const SendPacket& send)
{
    // Uses the voices kept from loading, so the output need not be started.
    const std::string text = languageListText(spokenLanguages(speech.installedVoices()));
    return send(packet({kMagic, Kind::LanguageList, static_cast<std::uint32_t>(text.size()), 0},
                       text.data(), text.size())) &&
           send(packet({kMagic, Kind::End, static_cast<std::uint32_t>(Result::Done), 0}));
}

} // namespace

bool serveRequest(const unsigned char* bytes, std::size_t size, int fd, SpeechSynthesizer& speech,
                  const SendPacket& send)
{
    const std::optional<Request> request = readRequest(bytes, size);
    bool served = false;
    // Decode must bring a descriptor and the other kinds must not; a mismatch is treated like a
    // malformed request.
    if (request && request->kind == Kind::Decode && fd >= 0) {
        served = decode(fd, send);
    } else if (request && request->kind == Kind::Speak && fd < 0) {
        served = speak(speech, request->word, send);
    } else if (request && request->kind == Kind::Languages && fd < 0) {
        served = listLanguages(speech, send);
    }
    if (fd >= 0) {
        ::close(fd);
    }
    return served;
}

} // namespace orthavel::helper
