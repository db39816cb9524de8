#pragma once

// The SDL functions Orthavel calls, bound when the first sound is asked for: SDL is
// opened on first use, not with the program.

#include "shared_library.h"

#include <SDL.h>

#include <cstddef>

namespace orthavel {

struct SdlApi {
    static constexpr const char* kLibrary = "libSDL2-2.0.so.0";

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
    decltype(&SDL_SetMemoryFunctions) SetMemoryFunctions = nullptr;

    // Binds every function, then gives SDL a heap whose blocks can be bounded (below)
    // before SDL has allocated anything.
    bool bind(const SharedLibrary& library)
    {
        return bindFunctions(library) && useBoundedHeap(SetMemoryFunctions);
    }

private:
    static bool useBoundedHeap(decltype(&SDL_SetMemoryFunctions) setMemoryFunctions);

    bool bindFunctions(const SharedLibrary& library)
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
               library.bind(PauseAudioDevice, "SDL_PauseAudioDevice") &&
               library.bind(SetMemoryFunctions, "SDL_SetMemoryFunctions");
    }
};

// While one lives, SDL is refused any single block larger than `bytes`: what a file
// claims can then not make SDL ask for more memory than its contents could need. Only
// one at a time, on the thread that decodes.
class SdlAllocationBound {
public:
    explicit SdlAllocationBound(std::size_t bytes);
    ~SdlAllocationBound();
    SdlAllocationBound(const SdlAllocationBound&) = delete;
    SdlAllocationBound& operator=(const SdlAllocationBound&) = delete;
};

} // namespace orthavel
