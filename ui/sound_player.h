#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace orthavel {

// Starts a WAVE file playing and returns at once; nothing waits for the sound or is
// told when it ends. A file that cannot be played plays nothing and reports nothing.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // `path` is the sound's file name as bytes, as the list gave it or resolved.
    virtual void play(const std::string& path) = 0;
};

// A sound file larger than this is not played: a spoken word is some tens of kilobytes.
inline constexpr std::size_t kMaxSoundBytes = 16 * 1024 * 1024;

// Plays through SDL's audio subsystem (PipeWire, PulseAudio or ALSA). SDL starts on the
// first request, not with the program; a new request stops the sound already playing.
class SdlSoundPlayer final : public SoundPlayer {
public:
    SdlSoundPlayer() = default;
    ~SdlSoundPlayer() override;
    SdlSoundPlayer(const SdlSoundPlayer&) = delete;
    SdlSoundPlayer& operator=(const SdlSoundPlayer&) = delete;

    void play(const std::string& path) override;

private:
    bool startAudio();

    enum class State { NotStarted, Started, Unavailable };
    State m_state = State::NotStarted;
    std::uint32_t m_device = 0;
    int m_frequency = 0;
    std::uint16_t m_format = 0;
    std::uint8_t m_channels = 0;
};

} // namespace orthavel
