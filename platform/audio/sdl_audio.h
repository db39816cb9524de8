#pragma once

// SDL's audio subsystem, shared by the player and the capture. SDL_InitSubSystem counts
// its callers and starts the subsystem once, but SDL_Quit, which frees what SDL keeps
// besides (its hints, its logging, the main thread's error text), ends every subsystem at
// once, whoever else still plays or records: only the last user to leave calls it.

#include <string>

namespace orthavel {

// Starts SDL's audio for one more user (loading SDL on first use). False when it cannot
// start, and `why` (when given) says so in SDL's words; then there is nothing to release.
bool acquireSdlAudio(std::string* why = nullptr);

// One user less: the last one's leaving closes SDL's audio and quits SDL.
void releaseSdlAudio();

} // namespace orthavel
