#pragma once

#include "audio/sdl_sound_player.h"
#include "seams/sound_output.h"

#include <functional>
#include <utility>

namespace orthavel {

// The window's sound output on the real platform: SDL's audio queue, with the synthesiser
// for a word whose recording cannot be played.
class SdlSoundOutput final : public SoundOutput {
public:
    explicit SdlSoundOutput(std::function<void()> samplesQueued = {})
        : m_player(std::move(samplesQueued))
    {
    }

    void play(const std::string& path, const std::string& word) override
    {
        m_player.play(path, word);
    }

private:
    SdlSoundPlayer m_player;
};

} // namespace orthavel
