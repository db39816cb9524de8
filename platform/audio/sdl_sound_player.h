#pragma once

#include "speech/sound_helper.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

struct _SDL_AudioStream;

namespace orthavel {

// Plays through SDL's audio subsystem (PipeWire, PulseAudio or ALSA), recordings and
// speech through the same queue. play() returns at once: a thread of the player's own
// has the sound helper (sound_helper.h) decode the recording, or speak the word when
// the recording cannot be played, and queues the samples as they come. A new request
// stops the sound already playing. The device is opened with the first sound and kept:
// 16-bit mono at 22050 Hz, the synthesiser's format and the sample recordings', with a
// short buffer so that a Read is heard at once; a sound in another format is converted
// to it. SDL, the thread and the helper start on the first request, not with the program.
class SdlSoundPlayer {
public:
    // `samplesQueued`, when given, is called (on the player's thread) as the first samples
    // of each sound go into the audio queue: the point `make bench` times a click to.
    // `helper` is the sound helper program to run; empty for the installed one.
    explicit SdlSoundPlayer(std::function<void()> samplesQueued = {}, std::string helper = {});
    ~SdlSoundPlayer();
    SdlSoundPlayer(const SdlSoundPlayer&) = delete;
    SdlSoundPlayer& operator=(const SdlSoundPlayer&) = delete;

    static constexpr int kDeviceRate = 22050;
    // Samples per device buffer: 11.6 ms at kDeviceRate.
    static constexpr int kDeviceSamples = 256;
    // After the last samples leave the queue, how long until they have been heard: the
    // device's buffer and a sound server's own, with room to spare.
    static constexpr std::chrono::milliseconds kPlayedOutTail{150};

    // Plays the sound file at `path` (bytes); when that cannot be played, speaks `word`
    // (UTF-8). When neither can, nothing sounds and nothing is reported. `finished`, when
    // given, is called on the player's thread once the sound has been heard out (at once
    // when nothing sounds), unless a new request or the player's end comes first.
    void play(const std::string& path, const std::string& word,
              std::function<void()> finished = {});
    // The same, with `word` spoken in `language` (a language tag; empty for the desktop's).
    void play(const std::string& path, const std::string& word, const std::string& language,
              std::function<void()> finished);

    // Asks the sound helper which languages the installed voices speak; `done` is called
    // on the player's thread with their tags and voices' names (none when it cannot say),
    // once, unless the player's end comes first. Sounds asked for meanwhile go first.
    void languages(std::function<void(std::vector<SpokenLanguage>)> done);

    // Has the sound helper decode the sound file at `path` without playing it; `done` is
    // called as for languages() with how many seconds it plays, or a negative number when
    // it cannot be played (a Read would speak its word instead).
    void measure(const std::string& path, std::function<void(double seconds)> done);

    // Returns once every request made so far has been dealt with: its samples queued, or
    // given up. For tests and the benchmarks.
    void waitUntilIdle();

    // The sound helper's process id while one runs, else -1. For tests.
    int helperProcess() const { return m_helperPid.load(); }

private:
    struct Request {
        std::string path;
        std::string word;
        std::string language;
        std::function<void()> finished;
    };
    // Waits until what is queued has been played, or a new request or the end comes;
    // true when it was played out.
    bool waitPlayedOut();
    void run();
    void addJob(std::function<void()> job);
    void handle(const Request& request, std::uint64_t generation);
    bool startAudio();
    bool openDevice();
    // Where a sound's samples go: converted when its format is not the device's, queued,
    // and the device started with the first.
    struct Output;

    SoundHelper m_helper;
    std::function<void()> m_samplesQueued;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::optional<Request> m_next;
    // What is asked of the helper besides sounds, in turn, when no sound is waiting.
    std::vector<std::function<void()>> m_jobs;
    bool m_busy = false;
    bool m_quit = false;
    // The sound being played: changed with m_next, under m_mutex, so that the thread
    // takes a request and its generation together.
    std::atomic<std::uint64_t> m_generation{0};
    // Held while samples go into the device's queue and while the queue is cleared, so
    // that none of a stopped sound's samples go in after it was cleared.
    std::mutex m_queueMutex;
    std::atomic<int> m_helperPid{-1};
    std::thread m_thread;

    // The player's thread only, but for the device, which play() clears at once.
    enum class State { NotStarted, Started, Unavailable };
    State m_state = State::NotStarted;
    std::atomic<std::uint32_t> m_device{0};
};

} // namespace orthavel
