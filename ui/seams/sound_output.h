#pragma once

#include <string>

namespace orthavel {

// Starts a row's word sounding. Nothing waits for the sound to end or is told when it
// does; a new request stops the sound already playing.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Plays the sound file at `path` (the sound's file name as bytes, as the list gave it
    // or resolved); when that cannot be played, `word` (UTF-8) is spoken instead. When
    // neither can, nothing sounds and nothing is reported.
    virtual void play(const std::string& path, const std::string& word) = 0;
};

} // namespace orthavel
