#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "speech_synthesizer.h"

struct SDL_AudioSpec;

namespace orthavel {

// Starts a row's word sounding and returns at once; nothing waits for the sound or is
// told when it ends. A new request stops the sound already playing.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Plays the WAVE file at `path` (the sound's file name as bytes, as the list gave it
    // or resolved); when that cannot be played, `word` (UTF-8) is spoken instead. When
    // neither can, nothing sounds and nothing is reported.
    virtual void play(const std::string& path, const std::string& word) = 0;
};

// A sound file larger than this is not played: a spoken word is some tens of kilobytes.
inline constexpr std::size_t kMaxSoundBytes = 16 * 1024 * 1024;

// Plays through SDL's audio subsystem (PipeWire, PulseAudio or ALSA), recordings and
// speech through the same queue. SDL and the synthesiser start on the first request
// that needs them, not with the program.
class SdlSoundPlayer final : public SoundPlayer {
public:
    // `samplesQueued`, when given, is called as the first samples of each sound go into
    // the audio queue: the point `make bench` times a click to.
    explicit SdlSoundPlayer(std::function<void()> samplesQueued = {})
        : m_samplesQueued(std::move(samplesQueued))
    {
    }
    ~SdlSoundPlayer() override;
    SdlSoundPlayer(const SdlSoundPlayer&) = delete;
    SdlSoundPlayer& operator=(const SdlSoundPlayer&) = delete;

    void play(const std::string& path, const std::string& word) override;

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
