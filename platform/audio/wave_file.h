#pragma once

// Reading a sound file the way the Read button does: only a regular file of at most
// kMaxSoundBytes, read whole, then decoded by SDL's WAVE decoder. Kept apart from the
// player so that the fuzzer can drive exactly this path.

#include <SDL.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace orthavel {

// A sound file larger than this is not played: a spoken word is some tens of kilobytes.
inline constexpr std::size_t kMaxSoundBytes = 16 * 1024 * 1024;

// The whole file, when it is a regular file of 1 to kMaxSoundBytes bytes; false otherwise
// (missing, a folder, a FIFO, a device, too large, unreadable).
bool readSoundFile(const std::string& path, std::vector<unsigned char>& bytes);

// Decoded samples in the file's own format, freed with SDL's own free function.
struct DecodedWave {
    SDL_AudioSpec spec{};
    std::unique_ptr<Uint8, void (*)(Uint8*)> samples{nullptr, nullptr};
    Uint32 length = 0;
};

// The WAVE file in `bytes`, decoded; empty samples when SDL is missing or the bytes are
// not a WAVE file it can decode. A chunk that claims more bytes than the file holds is
// cut to what it holds, so decoding never needs more memory than the file's size.
DecodedWave decodeWave(std::vector<unsigned char> bytes);

// Cuts the sizes that a RIFF header and its chunks claim to the bytes that follow them;
// leaves a file that does not start "RIFF" ... "WAVE" as it is.
void boundWaveChunks(std::vector<unsigned char>& bytes);

} // namespace orthavel
