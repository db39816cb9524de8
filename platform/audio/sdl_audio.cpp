#include "audio/sdl_audio.h"

#include "audio/sdl_api.h"

#include <mutex>

namespace orthavel {
namespace {

// SDL's own counting is not thread-safe, and the player starts SDL on its thread while
// the capture starts it on the caller's.
std::mutex& usersMutex()
{
    static std::mutex mutex;
    return mutex;
}
int users = 0;

} // namespace

bool acquireSdlAudio(std::string* why)
{
    const SdlApi* sdl = lazyApi<SdlApi>();
    if (sdl == nullptr) {
        if (why != nullptr) {
            *why = std::string(SdlApi::kLibrary) + " is not installed";
        }
        return false;
    }
    const std::lock_guard lock(usersMutex());
    if (users == 0) {
        // Ctrl+C and SIGTERM must still end the program as they would without SDL.
        sdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (sdl->InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (why != nullptr) {
            *why = sdl->GetError();
        }
        if (users == 0) {
            // What a failed start leaves (the hint, the log's state) goes with it.
            sdl->Quit();
        }
        return false;
    }
    ++users;
    return true;
}

void releaseSdlAudio()
{
    const SdlApi* sdl = lazyApi<SdlApi>();
    const std::lock_guard lock(usersMutex());
    if (sdl == nullptr || users == 0) {
        return;
    }
    sdl->QuitSubSystem(SDL_INIT_AUDIO);
    if (--users == 0) {
        sdl->Quit();
    }
}

} // namespace orthavel
