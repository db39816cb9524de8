#pragma once

#include "speech_language.h"

#include <functional>
#include <string>
#include <vector>

namespace orthavel {

// Starts a row's word sounding. Nothing waits for the sound to end; a new request stops
// the sound already playing.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Plays the sound file at `path` (the sound's file name as bytes, as the list gave it
    // or resolved); when that cannot be played, `word` (UTF-8) is spoken instead, in
    // `language` (a language tag, as a list names it) where a voice speaks it, else in
    // the desktop's. When neither can, nothing sounds and nothing is reported. `finished`,
    // when given, is called on the window's thread once the sound has been heard out, at
    // once when nothing sounds, and not at all when a new request stops it first.
    virtual void play(const std::string& path, const std::string& word, const std::string& language,
                      std::function<void()> finished) = 0;

    // The languages the installed voices speak, as language tags with the name of the
    // voice that speaks each, given to `done` on the window's thread (none when they
    // cannot be told), unless the output goes first.
    virtual void languages(std::function<void(std::vector<SpokenLanguage>)> done) = 0;

    // How long the sound file at `path` plays, in seconds, given to `done` as languages()
    // gives its answer; negative when it cannot be played, so that a Read would speak the
    // word instead.
    virtual void measure(const std::string& path, std::function<void(double seconds)> done) = 0;
};

} // namespace orthavel
