#include "sdl_sound_recorder.h"

#include "recording_cleanup.h"

#include <utility>

namespace orthavel {

namespace {

RecordedSound::End endOf(Recording::End end)
{
    switch (end) {
    case Recording::End::Stopped:
        return RecordedSound::End::Stopped;
    case Recording::End::TimeLimit:
        return RecordedSound::End::TimeLimit;
    case Recording::End::DeviceLost:
        return RecordedSound::End::DeviceLost;
    case Recording::End::Failed:
        break;
    }
    return RecordedSound::End::Failed;
}

} // namespace

QString SdlSoundRecorder::unavailableReason()
{
    return QString::fromStdString(m_capture.unavailableReason());
}

bool SdlSoundRecorder::start(std::function<void(float peak)> level,
                             std::function<void(RecordedSound)> ended, QString* why)
{
    QObject* context = m_context.get();
    std::string reason;
    const bool started = m_capture.start(
        [context, level = std::move(level)](float peak) {
            QMetaObject::invokeMethod(
                context, [level, peak] { level(peak); }, Qt::QueuedConnection);
        },
        [context, ended = std::move(ended)](Recording recording) {
            RecordedSound sound;
            sound.end = endOf(recording.end);
            sound.rate = recording.rate;
            sound.reason = QString::fromStdString(recording.reason);
            // Cleaned up here, off the window's thread: a ten-second recording is a few
            // hundred thousand samples.
            if (sound.end == RecordedSound::End::Stopped ||
                sound.end == RecordedSound::End::TimeLimit) {
                sound.samples = cleanUpRecording(recording.samples, recording.rate);
            }
            QMetaObject::invokeMethod(
                context, [ended, sound = std::move(sound)]() mutable { ended(std::move(sound)); },
                Qt::QueuedConnection);
        },
        &reason);
    if (!started && why != nullptr) {
        *why = QString::fromStdString(reason);
    }
    return started;
}

void SdlSoundRecorder::stop()
{
    m_capture.stop();
}

} // namespace orthavel
