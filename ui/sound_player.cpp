/*
 * Plays one WAVE sound at a time through an SDL audio queue, starting SDL on the first request
 * whose file can be read. Each request empties the queue, reads and decodes the file, reopens the
 * device if the format differs, then queues the samples. A non-zero m_device implies m_state is
 * Started, which the destructor's early return relies on.
 */
#include "sound_player.h"

#include "sdl_api.h"
#include "wave_file.h"

#include <utility>
#include <vector>

namespace orthavel {

SdlSoundPlayer::~SdlSoundPlayer()
{
    if (m_state != State::Started) {
        return;
    }
    const SdlApi* sdl = lazyApi<SdlApi>();
    if (m_device != 0) {
        sdl->CloseAudioDevice(m_device);
    }
    sdl->QuitSubSystem(SDL_INIT_AUDIO);
    sdl->Quit();
}

bool SdlSoundPlayer::startAudio()
{
    if (m_state == State::NotStarted) {
        const SdlApi* sdl = lazyApi<SdlApi>();
        // Set before the attempt, so a failed load or initialisation is final and later requests
        // do not retry it.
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
    // Done before the new file is read, so even a request that then fails silences the old sound.
    if (m_device != 0) {
        lazyApi<SdlApi>()->ClearQueuedAudio(m_device);
    }
    std::vector<unsigned char> file;
    if (!readSoundFile(path, file) || !startAudio()) {
        return;
    }
    const SdlApi* sdl = lazyApi<SdlApi>();
    DecodedWave wave = decodeWave(std::move(file));
    if (!wave.samples) {
        return;
    }
    SDL_AudioSpec& spec = wave.spec;
    // Keep the device while the sounds share a format; SDL converts for the hardware.
    if (m_device != 0 &&
        (spec.freq != m_frequency || spec.format != m_format || spec.channels != m_channels)) {
        sdl->CloseAudioDevice(m_device);
        m_device = 0;
    }
    if (m_device == 0) {
        // Without a callback SDL takes its samples from QueueAudio.
        spec.callback = nullptr;
        m_device = sdl->OpenAudioDevice(nullptr, 0, &spec, nullptr, 0);
        m_frequency = spec.freq;
        m_format = spec.format;
        m_channels = spec.channels;
    }
    if (m_device != 0) {
        sdl->QueueAudio(m_device, wave.samples.get(), wave.length);
        // A newly opened device starts paused.
        sdl->PauseAudioDevice(m_device, 0);
    }
}

} // namespace orthavel
