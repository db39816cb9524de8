#pragma once

#include "audio/sound_capture.h"
#include "seams/sound_recorder.h"

#include <QObject>

#include <memory>

namespace orthavel {

// Why the microphone cannot be used or a recording ended, in the program's language; the
// sound library's own words, where it gave any, go in as it gave them. English is the
// capture's own wording (englishText).
QString captureProblemText(const CaptureProblem& problem);

// The editor's microphone on the real platform: SDL's capture (sound_capture.h), each
// recording cleaned up (cleanUpRecording) on the capture's thread, and the level and the
// end passed to the window's thread.
class SdlSoundRecorder final : public SoundRecorder {
public:
    SdlSoundRecorder() = default;
    QString unavailableReason() override;
    bool start(std::function<void(float peak)> level, std::function<void(RecordedSound)> ended,
               QString* why) override;
    void stop() override;

private:
    // Before the capture, so that the capture has stopped calling back when it goes, and
    // what it sent meanwhile is dropped with it.
    std::unique_ptr<QObject> m_context = std::make_unique<QObject>();
    SoundCapture m_capture;
};

} // namespace orthavel
