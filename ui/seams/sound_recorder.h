#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orthavel {

// A recording as the editor receives it: already trimmed of the silence before and after
// the word, brought to the loudness every recording gets, and faded in and out.
struct RecordedSound {
    enum class End {
        Stopped,    // stop() was called
        TimeLimit,  // the longest recording was reached
        DeviceLost, // the microphone went away part-way
        Failed,     // recording failed for another reason
    };
    End end = End::Failed;
    // 16-bit mono; empty when nothing above silence was heard.
    std::vector<std::int16_t> samples;
    int rate = 0;
    // For DeviceLost and Failed: why, in plain words.
    QString reason;
};

// Records from the default microphone for the editor. The callbacks are called on the
// window's thread, never after the recorder is destroyed.
class SoundRecorder {
public:
    virtual ~SoundRecorder() = default;

    // Empty when a microphone can be opened now; otherwise why not, in words for a teacher.
    virtual QString unavailableReason() = 0;

    // Starts recording. `level` gets the loudest sample of each short block (0 to 1), at
    // least 20 times a second; `ended` gets the recording once, when stop() is called, the
    // longest recording is reached or the microphone is lost. False, with `why`, when it
    // cannot start; neither callback is then called.
    virtual bool start(std::function<void(float peak)> level,
                       std::function<void(RecordedSound)> ended, QString* why) = 0;

    // Ends the recording under way; its `ended` follows.
    virtual void stop() = 0;
};

} // namespace orthavel
