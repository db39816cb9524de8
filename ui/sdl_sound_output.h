#pragma once

#include "audio/sdl_sound_player.h"
#include "seams/sound_output.h"

#include <functional>
#include <string>
#include <utility>

namespace orthavel {

// The window's sound output on the real platform: SDL's audio queue, fed by the sound
// helper, which decodes the recording or speaks the word whose recording cannot be played.
class SdlSoundOutput final : public SoundOutput {
public:
    explicit SdlSoundOutput(std::function<void()> samplesQueued = {},
                            std::string helper = installedSoundHelper())
        : m_player(std::move(samplesQueued), std::move(helper))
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
