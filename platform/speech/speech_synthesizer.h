#pragma once

#include "speech_language.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace orthavel {

// A word spoken is cut after this long: a word takes about a second, and a list's junk
// must not keep the synthesiser (and the window, which waits for it) busy.
inline constexpr int kMaxSpeechSeconds = 5;

// Speaks words with eSpeak NG, in the language asked for or else the desktop's where it
// has a voice for it, else in English, a little slower than its default and without announcing
// capitals or punctuation. The library and its voice data are loaded on the first word, not with
// the program, and stay for the rest of the run: eSpeak NG keeps one state per process
// and cannot be stopped and started again in it (it hangs), so every synthesiser shares
// the one started first. Used on one thread only.
class SpeechSynthesizer {
public:
    // Loads the library, its voice data and the voice chosen, the first time in the
    // process; false, then and on every later call, when they are missing. Every file the
    // synthesiser needs for the voice is read here. The voice is for `language` (a
    // language tag, such as a list names) where one speaks it, else as the desktop's
    // language has it; only the first load in the process chooses.
    bool load(const std::string& language = {});

    // Loads, then sets up the synthesiser's output, the first time in the process; false
    // when it cannot speak.
    bool start();

    // Samples a second of what speak() produces: 16-bit signed mono in the machine's byte
    // order. Valid once start() succeeded.
    int sampleRate() const;

    // The eSpeak NG identifier of the voice chosen ("gmw/en"), once start() succeeded.
    std::string voice() const;

    // The voices of the installed voice data, which the voice was chosen from, with the
    // languages each speaks, as they were when it was loaded; none when it could not be.
    std::vector<VoiceInfo> installedVoices() const;

    // Blocks of samples as they are made, in order, at most kMaxSpeechSeconds of them.
    using Sink = std::function<void(const std::int16_t* samples, std::size_t count)>;

    // Speaks `text` (already made safe by spokenText()) into `sink` and returns when
    // it is done: synthesis runs many times faster than the speech plays.
    void speak(const std::string& text, const Sink& sink);
};

} // namespace orthavel
