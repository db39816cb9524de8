#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orthavel {

// Why the microphone cannot be used, or why a recording ended early: a kind, so that the
// windows can say it in the teacher's language, and the sound library's own words where
// it gave any (they stay as it gave them).
struct CaptureProblem {
    enum class Kind {
        None,
        NoSoundLibrary, // SDL is not installed
        NoSoundSystem,  // SDL's audio would not start
        NoMicrophone,
        AlreadyRecording,
        CannotOpen,   // the microphone would not open
        Disconnected, // the microphone went while it recorded
        Stalled,      // it stopped sending sound
    };
    Kind kind = Kind::None;
    std::string detail;
};

// The problem in plain English words: "No microphone was found."; empty for None.
std::string englishText(const CaptureProblem& problem);

struct Recording {
    enum class End { Stopped, TimeLimit, DeviceLost, Failed };
    End end = End::Failed;
    std::vector<std::int16_t> samples; // mono
    int rate = 0;                      // samples per second
    CaptureProblem problem;            // for DeviceLost/Failed: why
    std::string reason;                // the same in plain words (English)
};

// Records the default microphone through SDL's capture, the audio stack the player uses
// (sdl_audio.h shares SDL between them). SDL delivers short blocks on its own thread; a
// thread of the capture's own takes them from there, reports each block's peak, keeps
// the samples and watches for the end: stop(), the time limit, or a device that is lost
// or no longer sends anything. The owner calls the public functions from one thread;
// the callbacks come on the capture's thread, never from within them.
class SoundCapture {
public:
    SoundCapture();
    // For tests: recordings end at `maxLength` rather than at kMaxLength.
    explicit SoundCapture(std::chrono::milliseconds maxLength);
    // Stops a recording under way, which is dropped: `ended` is not called for it. No
    // callback comes after it returns.
    ~SoundCapture();
    SoundCapture(const SoundCapture&) = delete;
    SoundCapture& operator=(const SoundCapture&) = delete;

    static constexpr std::chrono::seconds kMaxLength{10};
    // Always 16-bit mono at this rate: SDL converts from whatever the device runs at.
    static constexpr int kRate = 44100;
    // Samples a block: 11.6 ms, so that the level comes some 86 times a second.
    static constexpr int kBlockSamples = 512;
    // A device that sends nothing for this long has failed: a stalled sound server, a
    // source that is suspended for good.
    static constexpr std::chrono::seconds kStalledAfter{3};

    // Empty when a microphone can be opened now; else why not, in words for a teacher
    // ("No microphone was found."). Starts SDL's audio subsystem, which then stays up for
    // this capture's lifetime. A sound server's monitor of its own output is no microphone.
    std::string unavailableReason();
    // The same as a kind: None when a microphone can be opened now.
    CaptureProblem unavailable();

    // Starts recording the default capture device. `level` gets the peak (0..1) of each
    // block; `ended` gets the recording once, when stop() is called, kMaxLength is reached,
    // or the device is lost or fails. False (and `why`, when given) when it cannot start:
    // no microphone, one that would not open, or a recording already under way. A
    // recording that is still stopping is waited for. `problem`, when given, gets the
    // refusal's kind.
    bool start(std::function<void(float peak)> level, std::function<void(Recording)> ended,
               std::string* why, CaptureProblem* problem = nullptr);
    // Ends the recording under way, keeping what came before the call; `ended` follows on
    // the capture's thread. Returns at once.
    void stop();
    // From a successful start() until stop() or the recording's own end.
    bool recording() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m;
};

} // namespace orthavel
