#pragma once

// Decoding a sound file's bytes with libsndfile: WAV in every encoding libsndfile reads,
// FLAC, Ogg Vorbis, Opus and MP3 among others. Only the sound helper links this; the
// program itself never holds a decoder.

#include <cstddef>
#include <cstdint>
#include <functional>

namespace orthavel {

// The decoded sound, handed on in blocks: its format first, then 16-bit interleaved
// samples, at most `maxSeconds` of them. False when the bytes are not a sound file
// libsndfile decodes, its format is out of the helper protocol's range (format() is then
// never called), or it holds no samples at all.
struct DecodeSink {
    std::function<void(int rate, int channels)> format;
    std::function<void(const std::int16_t* samples, std::size_t count)> samples;
};
bool decodeSound(const unsigned char* bytes, std::size_t size, int maxSeconds,
                 const DecodeSink& sink);

} // namespace orthavel
