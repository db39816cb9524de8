#include "sound_player.h"

#include "regular_file.h"
#include "shared_library.h"

#include <SDL.h>

#include <cerrno>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace orthavel {

namespace {

// SDL is loaded with the first Read, not with the program.
struct Sdl {
    decltype(&SDL_SetHint) SetHint = nullptr;
    decltype(&SDL_InitSubSystem) InitSubSystem = nullptr;
    decltype(&SDL_QuitSubSystem) QuitSubSystem = nullptr;
    decltype(&SDL_Quit) Quit = nullptr;
    decltype(&SDL_RWFromConstMem) RWFromConstMem = nullptr;
    decltype(&SDL_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&SDL_FreeWAV) FreeWAV = nullptr;
    decltype(&SDL_OpenAudioDevice) OpenAudioDevice = nullptr;
    decltype(&SDL_CloseAudioDevice) CloseAudioDevice = nullptr;
    decltype(&SDL_QueueAudio) QueueAudio = nullptr;
    decltype(&SDL_ClearQueuedAudio) ClearQueuedAudio = nullptr;
    decltype(&SDL_PauseAudioDevice) PauseAudioDevice = nullptr;

    // Null when SDL is not installed, or lacks a function we need.
    static const Sdl* get()
    {
        static SharedLibrary library("libSDL2-2.0.so.0");
        static const Sdl* const api = []() -> const Sdl* {
            if (!library.load()) {
                return nullptr;
            }
            static Sdl sdl;
            const bool complete = library.bind(sdl.SetHint, "SDL_SetHint") &&
                                  library.bind(sdl.InitSubSystem, "SDL_InitSubSystem") &&
                                  library.bind(sdl.QuitSubSystem, "SDL_QuitSubSystem") &&
                                  library.bind(sdl.Quit, "SDL_Quit") &&
                                  library.bind(sdl.RWFromConstMem, "SDL_RWFromConstMem") &&
                                  library.bind(sdl.LoadWAV_RW, "SDL_LoadWAV_RW") &&
                                  library.bind(sdl.FreeWAV, "SDL_FreeWAV") &&
                                  library.bind(sdl.OpenAudioDevice, "SDL_OpenAudioDevice") &&
                                  library.bind(sdl.CloseAudioDevice, "SDL_CloseAudioDevice") &&
                                  library.bind(sdl.QueueAudio, "SDL_QueueAudio") &&
                                  library.bind(sdl.ClearQueuedAudio, "SDL_ClearQueuedAudio") &&
                                  library.bind(sdl.PauseAudioDevice, "SDL_PauseAudioDevice");
            return complete ? &sdl : nullptr;
        }();
        return api;
    }
};

// The whole file, when it is a regular file no larger than kMaxSoundBytes.
bool readSoundFile(const std::string& path, std::vector<unsigned char>& bytes)
{
    const int fd = OpenRegularFile(path);
    if (fd < 0) {
        return false;
    }
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0 && info.st_size > 0 &&
              static_cast<std::size_t>(info.st_size) <= kMaxSoundBytes;
    if (ok) {
        bytes.resize(static_cast<std::size_t>(info.st_size));
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got <= 0) {
                break;
            }
            done += static_cast<std::size_t>(got);
        }
        bytes.resize(done);
        ok = done > 0;
    }
    ::close(fd);
    return ok;
}

} // namespace

SdlSoundPlayer::~SdlSoundPlayer()
{
    if (m_state != State::Started) {
        return;
    }
    const Sdl* sdl = Sdl::get();
    if (m_device != 0) {
        sdl->CloseAudioDevice(m_device);
    }
    sdl->QuitSubSystem(SDL_INIT_AUDIO);
    sdl->Quit();
}

bool SdlSoundPlayer::startAudio()
{
    if (m_state == State::NotStarted) {
        const Sdl* sdl = Sdl::get();
        m_state = State::Unavailable;
        if (sdl != nullptr) {
            // Ctrl+C and SIGTERM must still end the program as they would without SDL.
            sdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
            if (sdl->InitSubSystem(SDL_INIT_AUDIO) == 0) {
                m_state = State::Started;
            }
        }
    }
    return m_state == State::Started;
}

void SdlSoundPlayer::play(const std::string& path)
{
    if (m_device != 0) {
        Sdl::get()->ClearQueuedAudio(m_device);
    }
    std::vector<unsigned char> file;
    if (!readSoundFile(path, file) || !startAudio()) {
        return;
    }
    const Sdl* sdl = Sdl::get();
    SDL_AudioSpec spec{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    SDL_RWops* source = sdl->RWFromConstMem(file.data(), static_cast<int>(file.size()));
    if (source == nullptr || sdl->LoadWAV_RW(source, 1, &spec, &samples, &length) == nullptr) {
        return;
    }
    // Keep the device while the sounds share a format; SDL converts for the hardware.
    if (m_device != 0 &&
        (spec.freq != m_frequency || spec.format != m_format || spec.channels != m_channels)) {
        sdl->CloseAudioDevice(m_device);
        m_device = 0;
    }
    if (m_device == 0) {
        spec.callback = nullptr;
        m_device = sdl->OpenAudioDevice(nullptr, 0, &spec, nullptr, 0);
        m_frequency = spec.freq;
        m_format = spec.format;
        m_channels = spec.channels;
    }
    if (m_device != 0) {
        sdl->QueueAudio(m_device, samples, length);
        sdl->PauseAudioDevice(m_device, 0);
    }
    sdl->FreeWAV(samples);
}

} // namespace orthavel
