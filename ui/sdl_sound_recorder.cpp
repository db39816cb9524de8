/*
 * Records through m_capture and passes levels and the finished recording to the window's thread as
 * queued calls on m_context. The end callback first converts the capture's result: it maps the
 * end, words the problem and cleans up the samples. Qt drops calls still queued for a destroyed
 * object, so nothing reaches the editor once m_context is gone.
 */
#include "sdl_sound_recorder.h"

#include "recording_cleanup.h"

#include <QCoreApplication>

#include <utility>

namespace orthavel {

namespace {

// Without a default label the compiler can warn about an end not handled here; such a value would
// come out as Failed.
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

// The reasons belong with the editor's texts, where they are shown.
struct Words {
    // The class named here is the translation context; another name would miss the translations
    // filed under it.
    Q_DECLARE_TR_FUNCTIONS(orthavel::ListEditor)
};

} // namespace

// None gives an empty text, which unavailableReason() passes on as "can record". A kind without a
// case falls back to the capture's English wording.
QString captureProblemText(const CaptureProblem& problem)
{
    const QString detail = QString::fromStdString(problem.detail);
    switch (problem.kind) {
    case CaptureProblem::Kind::None:
        return {};
    case CaptureProblem::Kind::NoSoundLibrary:
        return Words::tr("Recording needs the SDL sound library, which is not installed (%1).")
            .arg(detail);
    case CaptureProblem::Kind::NoSoundSystem:
        return Words::tr("The sound system could not be started (%1).").arg(detail);
    case CaptureProblem::Kind::NoMicrophone:
        return Words::tr("No microphone was found.");
    case CaptureProblem::Kind::AlreadyRecording:
        return Words::tr("A recording is already under way.");
    case CaptureProblem::Kind::CannotOpen:
        return Words::tr("The microphone could not be opened (%1).").arg(detail);
    case CaptureProblem::Kind::Disconnected:
        return Words::tr("The microphone was disconnected.");
    case CaptureProblem::Kind::Stalled:
        return Words::tr("The microphone stopped sending sound.");
    }
    return QString::fromStdString(englishText(problem));
}

QString SdlSoundRecorder::unavailableReason()
{
    return captureProblemText(m_capture.unavailable());
}

bool SdlSoundRecorder::start(std::function<void(float peak)> level,
                             std::function<void(RecordedSound)> ended, QString* why)
{
    // The callbacks hold this pointer rather than the recorder itself.
    QObject* context = m_context.get();
    CaptureProblem refusal;
    const bool started = m_capture.start(
        [context, level = std::move(level)](float peak) {
            // The peak is copied into the queued call, as the block it came from is past by the
            // time it runs.
            QMetaObject::invokeMethod(
                context, [level, peak] { level(peak); }, Qt::QueuedConnection);
        },
        [context, ended = std::move(ended)](Recording recording) {
            RecordedSound sound;
            sound.end = endOf(recording.end);
            sound.rate = recording.rate;
            sound.reason = captureProblemText(recording.problem);
            // Cleaned up here, off the window's thread: a ten-second recording is a few
            // hundred thousand samples.
            if (sound.end == RecordedSound::End::Stopped ||
                sound.end == RecordedSound::End::TimeLimit) {
                // After DeviceLost or Failed the samples stay empty, and `reason` says what
                // happened.
                sound.samples = cleanUpRecording(recording.samples, recording.rate);
            }
            // `mutable` allows the samples to be moved on to `ended`; otherwise they would be
            // copied.
            QMetaObject::invokeMethod(
                context, [ended, sound = std::move(sound)]() mutable { ended(std::move(sound)); },
                Qt::QueuedConnection);
        },
        nullptr, &refusal);
    // `why` may be null, and is left untouched when recording starts.
    if (!started && why != nullptr) {
        *why = captureProblemText(refusal);
    }
    return started;
}

void SdlSoundRecorder::stop()
{
    m_capture.stop();
}

} // namespace orthavel
