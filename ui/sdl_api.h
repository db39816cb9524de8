/*
 * Gathers the SDL calls for loading WAV data, queueing audio and starting and stopping SDL into
 * one table of function pointers. bind() fills it from a loaded library, and the pointers may be
 * called only after it has returned true.
 */
#pragma once

// The SDL functions Orthavel calls, bound when the first sound is asked for: SDL is
// opened on first use, not with the program.

#include "shared_library.h"

#include <SDL.h>

namespace orthavel {

struct SdlApi {
    static constexpr const char* kLibrary = "libSDL2-2.0.so.0";

    // The types come from SDL.h, so a call through a pointer is checked like a direct one, without
    // linking to SDL.
    decltype(&SDL_SetHint) SetHint = nullptr;
    decltype(&SDL_InitSubSystem) InitSubSystem = nullptr;
    decltype(&SDL_QuitSubSystem) QuitSubSystem = nullptr;
    decltype(&SDL_Quit) Quit = nullptr;
    // SDL_LoadWAV is a macro and cannot be looked up by name; these two functions load a WAV from
    // memory instead.
    decltype(&SDL_RWFromConstMem) RWFromConstMem = nullptr;
    decltype(&SDL_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&SDL_FreeWAV) FreeWAV = nullptr;
    decltype(&SDL_OpenAudioDevice) OpenAudioDevice = nullptr;
    decltype(&SDL_CloseAudioDevice) CloseAudioDevice = nullptr;
    decltype(&SDL_QueueAudio) QueueAudio = nullptr;
    decltype(&SDL_ClearQueuedAudio) ClearQueuedAudio = nullptr;
    decltype(&SDL_PauseAudioDevice) PauseAudioDevice = nullptr;

    // Stops at the first name not found, leaving the later pointers null.
    bool bind(const SharedLibrary& library)
    {
        return library.bind(SetHint, "SDL_SetHint") &&
               library.bind(InitSubSystem, "SDL_InitSubSystem") &&
               library.bind(QuitSubSystem, "SDL_QuitSubSystem") && library.bind(Quit, "SDL_Quit") &&
               library.bind(RWFromConstMem, "SDL_RWFromConstMem") &&
               library.bind(LoadWAV_RW, "SDL_LoadWAV_RW") && library.bind(FreeWAV, "SDL_FreeWAV") &&
               library.bind(OpenAudioDevice, "SDL_OpenAudioDevice") &&
               library.bind(CloseAudioDevice, "SDL_CloseAudioDevice") &&
               library.bind(QueueAudio, "SDL_QueueAudio") &&
               library.bind(ClearQueuedAudio, "SDL_ClearQueuedAudio") &&
               library.bind(PauseAudioDevice, "SDL_PauseAudioDevice");
    }
};

} // namespace orthavel
