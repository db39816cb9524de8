/*
 * Holds a table of typed pointers to SDL functions, which bind() fills by name from an opened
 * shared library. Callers get the table through lazyApi<SdlApi>() and call SDL through its fields;
 * acquireSdlAudio() takes a null table to mean that the library is not installed. A field and its
 * line in bind() belong together: a field without one stays null and still compiles.
 */
#pragma once

// The SDL functions Orthavel calls, bound when the first sound is asked for: SDL is
// opened on first use, not with the program. SDL plays and records here; decoding is the
// sound helper's.

#include "shared_library.h"

#include <SDL.h>

namespace orthavel {

struct SdlApi {
    static constexpr const char* kLibrary = "libSDL2-2.0.so.0";

    // The types come from SDL's header, so calls are checked against the real signatures. decltype
    // does not evaluate its operand, so naming a function here makes no link-time reference to
    // SDL.
    decltype(&SDL_SetHint) SetHint = nullptr;
    decltype(&SDL_InitSubSystem) InitSubSystem = nullptr;
    decltype(&SDL_QuitSubSystem) QuitSubSystem = nullptr;
    decltype(&SDL_Quit) Quit = nullptr;
    decltype(&SDL_OpenAudioDevice) OpenAudioDevice = nullptr;
    decltype(&SDL_CloseAudioDevice) CloseAudioDevice = nullptr;
    decltype(&SDL_QueueAudio) QueueAudio = nullptr;
    decltype(&SDL_ClearQueuedAudio) ClearQueuedAudio = nullptr;
    decltype(&SDL_GetQueuedAudioSize) GetQueuedAudioSize = nullptr;
    decltype(&SDL_PauseAudioDevice) PauseAudioDevice = nullptr;
    decltype(&SDL_NewAudioStream) NewAudioStream = nullptr;
    decltype(&SDL_AudioStreamPut) AudioStreamPut = nullptr;
    decltype(&SDL_AudioStreamGet) AudioStreamGet = nullptr;
    decltype(&SDL_AudioStreamAvailable) AudioStreamAvailable = nullptr;
    decltype(&SDL_AudioStreamFlush) AudioStreamFlush = nullptr;
    decltype(&SDL_FreeAudioStream) FreeAudioStream = nullptr;
    decltype(&SDL_TLSCleanup) TLSCleanup = nullptr;
    decltype(&SDL_GetError) GetError = nullptr;
    decltype(&SDL_GetNumAudioDevices) GetNumAudioDevices = nullptr;
    decltype(&SDL_GetAudioDeviceStatus) GetAudioDeviceStatus = nullptr;
    // Memory that SDL allocates for a caller, such as the device name from GetDefaultAudioInfo,
    // goes back through this and not through the program's own free().
    decltype(&SDL_free) Free = nullptr;
    // Since SDL 2.24 only: null before.
    decltype(&SDL_GetDefaultAudioInfo) GetDefaultAudioInfo = nullptr;

    bool bind(const SharedLibrary& library)
    {
        // The chain stops at the first name that fails to bind and returns false, with the fields
        // before it already set, so a table that failed to bind is not to be used. The last name
        // is optional: its failure is turned into true, and callers test that pointer before
        // calling it, as SoundCapture::start() does.
        return library.bind(SetHint, "SDL_SetHint") &&
               library.bind(InitSubSystem, "SDL_InitSubSystem") &&
               library.bind(QuitSubSystem, "SDL_QuitSubSystem") && library.bind(Quit, "SDL_Quit") &&
               library.bind(OpenAudioDevice, "SDL_OpenAudioDevice") &&
               library.bind(CloseAudioDevice, "SDL_CloseAudioDevice") &&
               library.bind(QueueAudio, "SDL_QueueAudio") &&
               library.bind(ClearQueuedAudio, "SDL_ClearQueuedAudio") &&
               library.bind(GetQueuedAudioSize, "SDL_GetQueuedAudioSize") &&
               library.bind(PauseAudioDevice, "SDL_PauseAudioDevice") &&
               library.bind(NewAudioStream, "SDL_NewAudioStream") &&
               library.bind(AudioStreamPut, "SDL_AudioStreamPut") &&
               library.bind(AudioStreamGet, "SDL_AudioStreamGet") &&
               library.bind(AudioStreamAvailable, "SDL_AudioStreamAvailable") &&
               library.bind(AudioStreamFlush, "SDL_AudioStreamFlush") &&
               library.bind(FreeAudioStream, "SDL_FreeAudioStream") &&
               library.bind(TLSCleanup, "SDL_TLSCleanup") &&
               library.bind(GetError, "SDL_GetError") &&
               library.bind(GetNumAudioDevices, "SDL_GetNumAudioDevices") &&
               library.bind(GetAudioDeviceStatus, "SDL_GetAudioDeviceStatus") &&
               library.bind(Free, "SDL_free") &&
               (library.bind(GetDefaultAudioInfo, "SDL_GetDefaultAudioInfo") || true);
    }
};

} // namespace orthavel
