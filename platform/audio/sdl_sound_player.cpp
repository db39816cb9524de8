#include "audio/sdl_sound_player.h"

#include "audio/sdl_api.h"
#include "audio/wave_file.h"
#include "spoken_text.h"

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

bool SdlSoundPlayer::openDevice(SDL_AudioSpec& spec)
{
    const SdlApi* sdl = lazyApi<SdlApi>();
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
    return m_device != 0;
}

void SdlSoundPlayer::play(const std::string& path, const std::string& word)
{
    if (m_device != 0) {
        lazyApi<SdlApi>()->ClearQueuedAudio(m_device);
    }
    if (!playRecording(path)) {
        speak(word);
    }
}

bool SdlSoundPlayer::playRecording(const std::string& path)
{
    std::vector<unsigned char> file;
    if (!readSoundFile(path, file) || !startAudio()) {
        return false;
    }
    DecodedWave wave = decodeWave(std::move(file));
    if (!wave.samples || !openDevice(wave.spec)) {
        return false;
    }
    const SdlApi* sdl = lazyApi<SdlApi>();
    sdl->QueueAudio(m_device, wave.samples.get(), wave.length);
    queued();
    sdl->PauseAudioDevice(m_device, 0);
    return true;
}

void SdlSoundPlayer::speak(const std::string& word)
{
    const std::string text = spokenText(word);
    // The synthesiser first: without it (or its voice data) no audio device is opened.
    if (text.empty() || !m_speech.start() || !startAudio()) {
        return;
    }
    SDL_AudioSpec spec{};
    spec.freq = m_speech.sampleRate();
    spec.format = AUDIO_S16SYS;
    spec.channels = 1;
    spec.samples = 4096;
    if (!openDevice(spec)) {
        return;
    }
    const SdlApi* sdl = lazyApi<SdlApi>();
    bool playing = false;
    // Each block goes into the queue as it is made, and the device starts with the first.
    m_speech.speak(text, [&](const std::int16_t* samples, std::size_t count) {
        sdl->QueueAudio(m_device, samples, static_cast<Uint32>(count * sizeof(std::int16_t)));
        if (!playing) {
            queued();
            sdl->PauseAudioDevice(m_device, 0);
            playing = true;
        }
    });
}

} // namespace orthavel
