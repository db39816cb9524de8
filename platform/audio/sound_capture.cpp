#include "audio/sound_capture.h"

#include "audio/sdl_api.h"
#include "audio/sdl_audio.h"

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace orthavel {

namespace {

// How often the capture's thread looks at the device when no block comes: a lost device
// is noticed within this.
constexpr std::chrono::milliseconds kWatchEvery{20};

float peakOf(const std::int16_t* samples, std::size_t count)
{
    int peak = 0;
    for (std::size_t k = 0; k < count; ++k) {
        peak = std::max(peak, std::abs(static_cast<int>(samples[k])));
    }
    return std::min(1.0f, static_cast<float>(peak) / 32767.0f);
}

} // namespace

struct SoundCapture::Impl {
    explicit Impl(std::chrono::milliseconds limit) : maxLength(limit) {}

    struct Session {
        SDL_AudioDeviceID device = 0;
        int rate = 0;
        std::function<void(float)> level;
        std::function<void(Recording)> ended;
    };

    const std::chrono::milliseconds maxLength;
    bool sdlStarted = false; // the owner's thread only

    std::mutex mutex;
    std::condition_variable wake;     // a block, a stop, a new session, the end
    std::condition_variable stopped;  // a session's device closed
    std::optional<Session> next;      // started, not yet taken by the thread
    std::vector<std::int16_t> blocks; // from SDL's thread, not yet taken
    bool active = false;              // from start() until the device is closed
    bool stopAsked = false;
    bool quit = false;
    std::thread thread;

    // SDL's capture thread: only hands the block on.
    static void received(void* self, Uint8* stream, int length)
    {
        auto* impl = static_cast<Impl*>(self);
        const auto* samples = reinterpret_cast<const std::int16_t*>(stream);
        {
            const std::lock_guard lock(impl->mutex);
            impl->blocks.insert(impl->blocks.end(), samples,
                                samples + static_cast<std::size_t>(length) / sizeof(std::int16_t));
        }
        impl->wake.notify_all();
    }

    void run()
    {
        for (;;) {
            Session session;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [this] { return quit || next.has_value(); });
                if (!next) {
                    break;
                }
                session = std::move(*next);
                next.reset();
            }
            record(session);
        }
        // What SDL keeps for each thread that calls it (its error text), which it frees
        // itself only for its own threads.
        lazyApi<SdlApi>()->TLSCleanup();
    }

    void record(Session& session)
    {
        const SdlApi* sdl = lazyApi<SdlApi>();
        Recording recording;
        recording.rate = session.rate;
        const auto limit = static_cast<std::size_t>(session.rate * maxLength.count() / 1000);
        recording.samples.reserve(limit);
        std::vector<std::int16_t> taken;
        auto lastBlock = std::chrono::steady_clock::now();
        bool dropped = false;
        for (;;) {
            bool stopNow = false;
            {
                std::unique_lock lock(mutex);
                wake.wait_for(lock, kWatchEvery,
                              [this] { return !blocks.empty() || stopAsked || quit; });
                taken.swap(blocks);
                stopNow = stopAsked;
                dropped = quit;
            }
            if (dropped) {
                break;
            }
            if (!taken.empty()) {
                lastBlock = std::chrono::steady_clock::now();
                const std::size_t kept = std::min(taken.size(), limit - recording.samples.size());
                recording.samples.insert(recording.samples.end(), taken.begin(),
                                         taken.begin() + static_cast<std::ptrdiff_t>(kept));
                for (std::size_t at = 0; at < kept && session.level;
                     at += static_cast<std::size_t>(kBlockSamples)) {
                    session.level(
                        peakOf(taken.data() + at, std::min(kept - at, std::size_t{kBlockSamples})));
                }
                taken.clear();
                if (recording.samples.size() >= limit) {
                    recording.end = Recording::End::TimeLimit;
                    break;
                }
            }
            if (stopNow) {
                recording.end = Recording::End::Stopped;
                break;
            }
            // SDL marks an open device that its driver lost as stopped, and from then on
            // hands the callback silence.
            if (sdl->GetAudioDeviceStatus(session.device) == SDL_AUDIO_STOPPED) {
                recording.end = Recording::End::DeviceLost;
                recording.problem = {CaptureProblem::Kind::Disconnected, {}};
                recording.reason = englishText(recording.problem);
                break;
            }
            if (std::chrono::steady_clock::now() - lastBlock > kStalledAfter) {
                recording.end = Recording::End::Failed;
                recording.problem = {CaptureProblem::Kind::Stalled, {}};
                recording.reason = englishText(recording.problem);
                break;
            }
        }
        // Waits for SDL's capture thread to end: no block comes after this.
        sdl->CloseAudioDevice(session.device);
        {
            const std::lock_guard lock(mutex);
            blocks.clear();
            active = false;
            stopAsked = false;
        }
        stopped.notify_all();
        if (!dropped && session.ended) {
            session.ended(std::move(recording));
        }
    }
};

std::string englishText(const CaptureProblem& problem)
{
    switch (problem.kind) {
    case CaptureProblem::Kind::None:
        return {};
    case CaptureProblem::Kind::NoSoundLibrary:
        return "Recording needs the SDL sound library, which is not installed (" + problem.detail +
               ").";
    case CaptureProblem::Kind::NoSoundSystem:
        return "The sound system could not be started (" + problem.detail + ").";
    case CaptureProblem::Kind::NoMicrophone:
        return "No microphone was found.";
    case CaptureProblem::Kind::AlreadyRecording:
        return "A recording is already under way.";
    case CaptureProblem::Kind::CannotOpen:
        return "The microphone could not be opened (" + problem.detail + ").";
    case CaptureProblem::Kind::Disconnected:
        return "The microphone was disconnected.";
    case CaptureProblem::Kind::Stalled:
        return "The microphone stopped sending sound.";
    }
    return {};
}

SoundCapture::SoundCapture() : SoundCapture(kMaxLength) {}

SoundCapture::SoundCapture(std::chrono::milliseconds maxLength)
    : m(std::make_unique<Impl>(maxLength))
{
}

SoundCapture::~SoundCapture()
{
    {
        const std::lock_guard lock(m->mutex);
        m->quit = true;
    }
    m->wake.notify_all();
    if (m->thread.joinable()) {
        m->thread.join();
    }
    if (m->sdlStarted) {
        releaseSdlAudio();
    }
}

std::string SoundCapture::unavailableReason()
{
    return englishText(unavailable());
}

CaptureProblem SoundCapture::unavailable()
{
    if (!m->sdlStarted) {
        std::string why;
        if (!acquireSdlAudio(&why)) {
            return {lazyApi<SdlApi>() == nullptr ? CaptureProblem::Kind::NoSoundLibrary
                                                 : CaptureProblem::Kind::NoSoundSystem,
                    why};
        }
        m->sdlStarted = true;
    }
    // The devices as SDL last heard of them: a sound server's list is kept up to date as
    // microphones come and go. Its monitors of its own outputs are left out.
    if (lazyApi<SdlApi>()->GetNumAudioDevices(1) <= 0) {
        return {CaptureProblem::Kind::NoMicrophone, {}};
    }
    return {};
}

bool SoundCapture::start(std::function<void(float peak)> level,
                         std::function<void(Recording)> ended, std::string* why,
                         CaptureProblem* problem)
{
    const auto refuse = [why, problem](CaptureProblem refusal) {
        if (why != nullptr) {
            *why = englishText(refusal);
        }
        if (problem != nullptr) {
            *problem = std::move(refusal);
        }
        return false;
    };
    {
        std::unique_lock lock(m->mutex);
        if (m->active && !m->stopAsked) {
            return refuse({CaptureProblem::Kind::AlreadyRecording, {}});
        }
        // Some microphones open only once at a time: the last one is closed first.
        m->stopped.wait(lock, [this] { return !m->active; });
    }
    if (CaptureProblem refusal = unavailable(); refusal.kind != CaptureProblem::Kind::None) {
        return refuse(std::move(refusal));
    }

    const SdlApi* sdl = lazyApi<SdlApi>();
    SDL_AudioSpec wanted{};
    wanted.freq = kRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = kBlockSamples;
    wanted.callback = &Impl::received;
    wanted.userdata = m.get();
    SDL_AudioSpec obtained{};
    // The default device by its name where the driver names it: a sound server then ends
    // the recording when that microphone goes, rather than moving it to another source
    // (its monitor of the speakers, say) unnoticed.
    char* name = nullptr;
    if (SDL_AudioSpec ignored{};
        sdl->GetDefaultAudioInfo == nullptr || sdl->GetDefaultAudioInfo(&name, &ignored, 1) != 0) {
        name = nullptr;
    }
    // No changes allowed: SDL converts to this format and block size whatever the device's.
    SDL_AudioDeviceID device = sdl->OpenAudioDevice(name, 1, &wanted, &obtained, 0);
    if (name != nullptr) {
        sdl->Free(name);
        if (device == 0) {
            device = sdl->OpenAudioDevice(nullptr, 1, &wanted, &obtained, 0);
        }
    }
    if (device == 0) {
        return refuse({CaptureProblem::Kind::CannotOpen, sdl->GetError()});
    }
    {
        const std::lock_guard lock(m->mutex);
        m->blocks.clear();
        m->next = Impl::Session{device, obtained.freq, std::move(level), std::move(ended)};
        m->active = true;
        m->stopAsked = false;
        if (!m->thread.joinable()) {
            m->thread = std::thread([impl = m.get()] { impl->run(); });
        }
    }
    m->wake.notify_all();
    sdl->PauseAudioDevice(device, 0);
    return true;
}

void SoundCapture::stop()
{
    {
        const std::lock_guard lock(m->mutex);
        if (!m->active) {
            return;
        }
        m->stopAsked = true;
    }
    m->wake.notify_all();
}

bool SoundCapture::recording() const
{
    const std::lock_guard lock(m->mutex);
    return m->active && !m->stopAsked;
}

} // namespace orthavel
