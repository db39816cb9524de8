#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "speech/speech_synthesizer.h"

struct SDL_AudioSpec;

namespace orthavel {

// Plays through SDL's audio subsystem (PipeWire, PulseAudio or ALSA), recordings and
// speech through the same queue, and returns once the sound is queued: a recording is
// read and decoded first, and a word to be spoken is synthesised first (many times
// faster than it plays, at most kMaxSpeechSeconds of it). A new request stops the sound
// already playing. SDL and the synthesiser start on the first request that needs them,
// not with the program.
class SdlSoundPlayer {
public:
    // `samplesQueued`, when given, is called as the first samples of each sound go into
    // the audio queue: the point `make bench` times a click to.
    explicit SdlSoundPlayer(std::function<void()> samplesQueued = {})
        : m_samplesQueued(std::move(samplesQueued))
    {
    }
    ~SdlSoundPlayer();
    SdlSoundPlayer(const SdlSoundPlayer&) = delete;
    SdlSoundPlayer& operator=(const SdlSoundPlayer&) = delete;

    // Plays the sound file at `path` (bytes); when that cannot be played, speaks `word`
    // (UTF-8). When neither can, nothing sounds and nothing is reported.
    void play(const std::string& path, const std::string& word);

private:
    bool playRecording(const std::string& path);
    void speak(const std::string& word);
    bool startAudio();
    // An open device for sounds of this format; the one already open if it matches.
    bool openDevice(SDL_AudioSpec& spec);

    void queued() const
    {
        if (m_samplesQueued) {
            m_samplesQueued();
        }
    }

    SpeechSynthesizer m_speech;
    std::function<void()> m_samplesQueued;

    enum class State { NotStarted, Started, Unavailable };
    State m_state = State::NotStarted;
    std::uint32_t m_device = 0;
    int m_frequency = 0;
    std::uint16_t m_format = 0;
    std::uint8_t m_channels = 0;
};

} // namespace orthavel
