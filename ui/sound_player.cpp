#include "sound_player.h"

#include "regular_file.h"

#include <SDL.h>

#include <cerrno>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace orthavel {

namespace {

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
    if (m_device != 0) {
        SDL_CloseAudioDevice(m_device);
    }
    if (m_state == State::Started) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_Quit();
    }
}

bool SdlSoundPlayer::startAudio()
{
    if (m_state == State::NotStarted) {
        // Ctrl+C and SIGTERM must still end the program as they would without SDL.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        m_state = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 ? State::Started : State::Unavailable;
    }
    return m_state == State::Started;
}

void SdlSoundPlayer::play(const std::string& path)
{
    if (m_device != 0) {
        SDL_ClearQueuedAudio(m_device);
    }
    std::vector<unsigned char> file;
    if (!readSoundFile(path, file) || !startAudio()) {
        return;
    }
    SDL_AudioSpec spec{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    SDL_RWops* source = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    if (source == nullptr || SDL_LoadWAV_RW(source, 1, &spec, &samples, &length) == nullptr) {
        return;
    }
    // Keep the device while the sounds share a format; SDL converts for the hardware.
    if (m_device != 0 &&
        (spec.freq != m_frequency || spec.format != m_format || spec.channels != m_channels)) {
        SDL_CloseAudioDevice(m_device);
        m_device = 0;
    }
    if (m_device == 0) {
        spec.callback = nullptr;
        m_device = SDL_OpenAudioDevice(nullptr, 0, &spec, nullptr, 0);
        m_frequency = spec.freq;
        m_format = spec.format;
        m_channels = spec.channels;
    }
    if (m_device != 0) {
        SDL_QueueAudio(m_device, samples, length);
        SDL_PauseAudioDevice(m_device, 0);
    }
    SDL_FreeWAV(samples);
}

} // namespace orthavel
