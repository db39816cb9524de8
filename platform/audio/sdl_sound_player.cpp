/*
 * Plays sound files, or speaks words, on one background thread that starts with the first request.
 * Callers leave either a play request in m_next, where a newer one replaces it, or a job in
 * m_jobs, which keeps its order; run() takes them one at a time. The helper hands decoded or
 * spoken samples to an Output, which converts them to mono at kDeviceRate and queues them on the
 * device. m_mutex guards the requests and flags, while m_queueMutex makes checking m_generation
 * and queueing samples one step. Where both are held, m_mutex is taken first.
 */
#include "audio/sdl_sound_player.h"

#include "audio/sdl_api.h"
#include "audio/sdl_audio.h"
#include "audio/sound_file.h"
#include "spoken_text.h"

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include <unistd.h>

namespace orthavel {

// Starts neither the thread nor SDL. `samplesQueued` may be empty; otherwise it is called on the
// player's thread when the first block of a sound or spoken word is queued.
SdlSoundPlayer::SdlSoundPlayer(std::function<void()> samplesQueued, std::string helper)
    : m_helper(std::move(helper)), m_samplesQueued(std::move(samplesQueued))
{
}

// Requests and jobs still waiting are dropped and their callbacks never run. The thread is joined
// before the device is closed, because until then it may still be queueing on it.
SdlSoundPlayer::~SdlSoundPlayer()
{
    {
        // Set under the lock, so the thread cannot test m_quit, miss the change and then sleep
        // through the notification.
        const std::lock_guard lock(m_mutex);
        m_quit = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable()) {
        m_thread.join();
    }
    if (m_state != State::Started) {
        return;
    }
    if (m_device != 0) {
        lazyApi<SdlApi>()->CloseAudioDevice(m_device);
    }
    releaseSdlAudio();
}

void SdlSoundPlayer::play(const std::string& path, const std::string& word,
                          std::function<void()> finished)
{
    play(path, word, {}, std::move(finished));
}

void SdlSoundPlayer::addJob(std::function<void()> job)
{
    {
        const std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(job));
        // Tested under m_mutex, so two callers cannot both start a thread. The new thread waits
        // for the same mutex before it looks at the queue.
        if (!m_thread.joinable()) {
            m_thread = std::thread([this] { run(); });
        }
    }
    m_wake.notify_all();
}

void SdlSoundPlayer::languages(std::function<void(std::vector<SpokenLanguage>)> done)
{
    addJob([this, done = std::move(done)] { done(m_helper.languages()); });
}

// `done` runs on the player's thread and gets -1 when the file cannot be opened or decoded or
// holds no samples. The whole file is decoded, but nothing reaches the device.
void SdlSoundPlayer::measure(const std::string& path, std::function<void(double seconds)> done)
{
    addJob([this, path, done = std::move(done)] {
        const int fd = openSoundFile(path);
        if (fd < 0) {
            done(-1);
            return;
        }
        int rate = 0;
        int channels = 0;
        std::size_t samples = 0;
        const SoundHelper::Outcome outcome = m_helper.decode(
            fd, {[&](int r, int c) {
                     rate = r;
                     channels = c;
                 },
                 [&samples](const std::int16_t*, std::size_t count) { samples += count; }});
        ::close(fd);
        // The count covers all channels: 88200 samples in 2 channels at 44100 Hz are 88200 / 2 /
        // 44100 = 1 second.
        done(outcome == SoundHelper::Outcome::Done && rate > 0 && channels > 0 && samples > 0
                 ? static_cast<double>(samples) / channels / rate
                 : -1.0);
    });
}

void SdlSoundPlayer::play(const std::string& path, const std::string& word,
                          const std::string& language, std::function<void()> finished)
{
    {
        // The sound playing now stops at once, whatever the thread is doing.
        const std::lock_guard lock(m_mutex);
        {
            // A block from the older sound is either queued before this and cleared here, or finds
            // the new generation and is discarded. Without the shared mutex it could slip in just
            // after the clearing.
            const std::lock_guard queueing(m_queueMutex);
            ++m_generation;
            if (const std::uint32_t device = m_device.load(); device != 0) {
                lazyApi<SdlApi>()->ClearQueuedAudio(device);
            }
        }
        // A request still waiting here is overwritten, and its `finished` is never called.
        m_next = Request{path, word, language, std::move(finished)};
        if (!m_thread.joinable()) {
            m_thread = std::thread([this] { run(); });
        }
    }
    m_wake.notify_all();
}

// Idle means no work is left for the thread. A sound played without a `finished` callback may
// still be heard then, since run() waits for the device only when there is one to call. Calling
// this from a job would never return, as m_busy stays set while the job runs.
void SdlSoundPlayer::waitUntilIdle()
{
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return !m_next && m_jobs.empty() && !m_busy; });
}

void SdlSoundPlayer::run()
{
    for (;;) {
        Request request;
        std::uint64_t generation = 0;
        std::function<void()> job;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_quit || m_next || !m_jobs.empty(); });
            if (m_quit) {
                // What SDL keeps for each thread that calls it (its error text), which it
                // frees itself only for its own threads.
                if (m_state == State::Started) {
                    lazyApi<SdlApi>()->TLSCleanup();
                }
                return;
            }
            // Set in the same locked step that takes the job out, so waitUntilIdle() never sees an
            // empty queue while work is in hand. A play request goes ahead of waiting jobs.
            m_busy = true;
            if (!m_next) {
                job = std::move(m_jobs.front());
                m_jobs.erase(m_jobs.begin());
            }
        }
        if (job) {
            // Run without m_mutex, so the job's callback may itself call play() or add another
            // job.
            job();
            m_helperPid = m_helper.pid();
            {
                const std::lock_guard lock(m_mutex);
                m_busy = false;
            }
            m_idle.notify_all();
            continue;
        }
        {
            const std::lock_guard lock(m_mutex);
            request = std::move(*m_next);
            m_next.reset();
            // Read together with the request under m_mutex, so the two match even if play()
            // replaced the request since the wake-up.
            generation = m_generation.load();
        }
        handle(request, generation);
        m_helperPid = m_helper.pid();
        if (request.finished && waitPlayedOut()) {
            request.finished();
        }
        {
            const std::lock_guard lock(m_mutex);
            m_busy = false;
        }
        m_idle.notify_all();
    }
}

// True once the sound has been heard out, false when a new request or the end of the player cuts
// the wait short. With no device nothing is left to play, so a silent request also ends in true
// after the tail. A new job does not interrupt the wait.
bool SdlSoundPlayer::waitPlayedOut()
{
    const SdlApi* sdl = m_state == State::Started ? lazyApi<SdlApi>() : nullptr;
    for (;;) {
        const Uint32 left = sdl != nullptr && m_device != 0 ? sdl->GetQueuedAudioSize(m_device) : 0;
        std::unique_lock lock(m_mutex);
        if (m_quit || m_next) {
            return false;
        }
        if (left == 0) {
            // The queue is empty, but its last samples are still in the device's buffer
            // and the sound server's: heard out a moment later.
            return !m_wake.wait_for(lock, kPlayedOutTail,
                                    [this] { return m_quit || m_next.has_value(); });
        }
        // What is left to play, at most; sooner when something new is asked.
        const auto playing = std::chrono::milliseconds(
            std::clamp<long long>(1000LL * left / (2 * kDeviceRate), 1, 50));
        // A sample takes 2 bytes, so 2 * kDeviceRate bytes last 1000 ms, which is cut to 50; less
        // than a millisecond is raised to 1, so the loop never spins.
        m_wake.wait_for(lock, playing, [this] { return m_quit || m_next.has_value(); });
    }
}

// SDL is tried once: after a failure the state stays Unavailable and later sounds are silent.
bool SdlSoundPlayer::startAudio()
{
    if (m_state == State::NotStarted) {
        m_state = acquireSdlAudio() ? State::Started : State::Unavailable;
    }
    return m_state == State::Started;
}

// The device opens with the first sound that needs it and stays open for the following ones. If
// opening fails, m_device stays 0 and the next sound tries again.
bool SdlSoundPlayer::openDevice()
{
    if (m_device == 0 && startAudio()) {
        SDL_AudioSpec spec{};
        spec.freq = kDeviceRate;
        spec.format = AUDIO_S16SYS;
        spec.channels = 1;
        spec.samples = kDeviceSamples;
        // SDL converts for the hardware whatever it runs at.
        m_device = lazyApi<SdlApi>()->OpenAudioDevice(nullptr, 0, &spec, nullptr, 0);
    }
    return m_device != 0;
}

// Carries the samples of one decoding or speaking from the helper to the device, and drops them
// once a newer play() has changed the generation. samples(), finish() and abandon() take
// m_queueMutex; drain() and queue() rely on their caller holding it.
struct SdlSoundPlayer::Output {
    SdlSoundPlayer& player;
    std::uint64_t generation;
    SDL_AudioStream* stream = nullptr;
    bool usable = false;
    bool started = false;

    ~Output()
    {
        if (stream != nullptr) {
            lazyApi<SdlApi>()->FreeAudioStream(stream);
        }
    }

    bool current() const { return player.m_generation.load() == generation; }

    // Has to come before the first samples, which are dropped while `usable` is false. Mono sound
    // already at kDeviceRate needs no converter and goes straight to the device.
    void format(int rate, int channels)
    {
        usable = player.openDevice();
        if (usable && (rate != kDeviceRate || channels != 1)) {
            stream = lazyApi<SdlApi>()->NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(channels),
                                                       rate, AUDIO_S16SYS, 1, kDeviceRate);
            usable = stream != nullptr;
        }
    }

    void samples(const std::int16_t* samples, std::size_t count)
    {
        const std::lock_guard queueing(player.m_queueMutex);
        if (!usable || !current()) {
            return;
        }
        const SdlApi* sdl = lazyApi<SdlApi>();
        const auto bytes = static_cast<int>(count * sizeof(std::int16_t));
        if (stream == nullptr) {
            queue(samples, bytes);
        } else if (sdl->AudioStreamPut(stream, samples, bytes) == 0) {
            drain();
        }
    }

    // What the converter holds, after the last block.
    void finish()
    {
        const std::lock_guard queueing(player.m_queueMutex);
        if (stream != nullptr && usable && current() &&
            lazyApi<SdlApi>()->AudioStreamFlush(stream) == 0) {
            drain();
        }
    }

    // An answer refused part-way: what it had queued is not played.
    void abandon()
    {
        const std::lock_guard queueing(player.m_queueMutex);
        if (started && current()) {
            lazyApi<SdlApi>()->ClearQueuedAudio(player.m_device);
        }
    }

    void end(SoundHelper::Outcome outcome)
    {
        if (outcome == SoundHelper::Outcome::Failed) {
            abandon();
        } else {
            finish();
        }
    }

    void drain()
    {
        const SdlApi* sdl = lazyApi<SdlApi>();
        std::vector<std::int16_t> converted;
        while (const int available = sdl->AudioStreamAvailable(stream)) {
            // `available` is in bytes; the extra element leaves room for an odd count, so 4096
            // bytes give 2049 elements.
            converted.resize(static_cast<std::size_t>(available) / sizeof(std::int16_t) + 1);
            const int got = sdl->AudioStreamGet(stream, converted.data(), available);
            if (got <= 0) {
                break;
            }
            queue(converted.data(), got);
        }
    }

    void queue(const void* samples, int bytes)
    {
        const SdlApi* sdl = lazyApi<SdlApi>();
        sdl->QueueAudio(player.m_device, samples, static_cast<Uint32>(bytes));
        // The device starts paused and is released only after it has something to play. The
        // callback runs with m_queueMutex held, so it must not call play(), which takes the same
        // mutex.
        if (!started) {
            started = true;
            if (player.m_samplesQueued) {
                player.m_samplesQueued();
            }
            sdl->PauseAudioDevice(player.m_device, 0);
        }
    }
};

void SdlSoundPlayer::handle(const Request& request, std::uint64_t generation)
{
    const auto sinks = [](Output& output) {
        return SoundHelper::Sinks{
            [&output](int rate, int channels) { output.format(rate, channels); },
            [&output](const std::int16_t* samples, std::size_t count) {
                output.samples(samples, count);
            }};
    };
    // This starting value also stands for a file that would not open, which sends the request on
    // to speech.
    SoundHelper::Outcome outcome = SoundHelper::Outcome::CannotDecode;
    if (const int fd = openSoundFile(request.path); fd >= 0) {
        Output output{*this, generation};
        outcome = m_helper.decode(fd, sinks(output));
        ::close(fd);
        output.end(outcome);
    }
    // A file that is not a sound the helper decodes is spoken, as a missing one is; a
    // helper that failed on it leaves this Read silent, none of its answer played.
    if (outcome != SoundHelper::Outcome::CannotDecode || m_generation.load() != generation) {
        return;
    }
    const std::string text = spokenText(request.word);
    // A word of nothing but punctuation, such as "?!", leaves no text and stays silent.
    if (!text.empty()) {
        m_helper.setLanguage(request.language);
        Output output{*this, generation};
        output.end(m_helper.speak(text, sinks(output)));
    }
}

} // namespace orthavel
