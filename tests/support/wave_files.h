#pragma once

// WAVE files as tests make and read them: built from RIFF chunks (an odd-sized chunk
// followed by its pad byte, as the format has it), and their samples found again by
// walking the chunks as a decoder does. No toolkit: the platform tests and the
// end-to-end helpers use it as well as the widget tests.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace orthavel::testing_support {

using WaveBytes = std::vector<unsigned char>;

// The "fmt " fields of a PCM WAVE file; the byte rate follows from them.
struct WaveFormat {
    std::uint16_t channels = 1;
    std::uint32_t rate = 22050;
    std::uint16_t blockAlign = 2; // the bytes of one frame, every channel's sample
    std::uint16_t bits = 16;
};

inline void appendLittleEndian(WaveBytes& out, std::uint32_t value, int bytes)
{
    for (int k = 0; k < bytes; ++k) {
        out.push_back(static_cast<unsigned char>(value >> (8 * k)));
    }
}

inline void appendId(WaveBytes& out, std::string_view four)
{
    for (const char c : four.substr(0, 4)) {
        out.push_back(static_cast<unsigned char>(c));
    }
}

// One chunk: its id, the size of its body, the body and, after an odd-sized body, the
// pad byte that the size does not count.
inline WaveBytes riffChunk(std::string_view id, const WaveBytes& body)
{
    WaveBytes chunk;
    appendId(chunk, id);
    appendLittleEndian(chunk, static_cast<std::uint32_t>(body.size()), 4);
    chunk.insert(chunk.end(), body.begin(), body.end());
    if (body.size() % 2 != 0) {
        chunk.push_back(0);
    }
    return chunk;
}

inline WaveBytes formatChunk(const WaveFormat& format)
{
    WaveBytes body;
    appendLittleEndian(body, 1, 2); // PCM
    appendLittleEndian(body, format.channels, 2);
    appendLittleEndian(body, format.rate, 4);
    appendLittleEndian(body, format.rate * format.blockAlign, 4);
    appendLittleEndian(body, format.blockAlign, 2);
    appendLittleEndian(body, format.bits, 2);
    return riffChunk("fmt ", body);
}

// "RIFF", the size of what follows it, "WAVE", and the chunks as they are.
inline WaveBytes riffWave(const std::vector<WaveBytes>& chunks)
{
    WaveBytes file;
    appendId(file, "RIFF");
    std::size_t size = 4;
    for (const WaveBytes& chunk : chunks) {
        size += chunk.size();
    }
    appendLittleEndian(file, static_cast<std::uint32_t>(size), 4);
    appendId(file, "WAVE");
    for (const WaveBytes& chunk : chunks) {
        file.insert(file.end(), chunk.begin(), chunk.end());
    }
    return file;
}

// The canonical 44 bytes that come before the samples: the RIFF header and the data
// chunk's header both claim `dataBytes` of samples, which a test may then hold back.
inline WaveBytes waveHeader(const WaveFormat& format, std::uint32_t dataBytes)
{
    WaveBytes header = riffWave({formatChunk(format)});
    appendId(header, "data");
    appendLittleEndian(header, dataBytes, 4);
    // The RIFF size counts what follows it: the rest of the header, and the samples.
    WaveBytes riffSize;
    appendLittleEndian(riffSize, static_cast<std::uint32_t>(header.size() - 8) + dataBytes, 4);
    std::copy(riffSize.begin(), riffSize.end(), header.begin() + 4);
    return header;
}

// A whole PCM WAVE file of these samples.
inline WaveBytes waveFile(const WaveFormat& format, const WaveBytes& samples)
{
    return riffWave({formatChunk(format), riffChunk("data", samples)});
}

// Where a WAVE file's samples lie.
struct WaveData {
    std::size_t offset = 0;
    std::size_t length = 0; // what the data chunk claims, cut to what the file holds
};

// The data chunk of a RIFF WAVE file, found by walking its chunks from the header (an
// odd-sized chunk's pad byte stepped over); none when the bytes are no WAVE file or
// hold no data chunk.
template <class Bytes> std::optional<WaveData> findWaveData(const Bytes& file)
{
    const auto byte = [&file](std::size_t at) { return static_cast<unsigned char>(file[at]); };
    const auto says = [&](std::size_t at, std::string_view four) {
        for (std::size_t k = 0; k < 4; ++k) {
            if (byte(at + k) != static_cast<unsigned char>(four[k])) {
                return false;
            }
        }
        return true;
    };
    if (file.size() < 12 || !says(0, "RIFF") || !says(8, "WAVE")) {
        return std::nullopt;
    }
    std::size_t at = 12;
    while (file.size() - at >= 8) {
        const std::uint32_t size = static_cast<std::uint32_t>(byte(at + 4)) |
                                   static_cast<std::uint32_t>(byte(at + 5)) << 8 |
                                   static_cast<std::uint32_t>(byte(at + 6)) << 16 |
                                   static_cast<std::uint32_t>(byte(at + 7)) << 24;
        if (says(at, "data")) {
            return WaveData{at + 8, std::min<std::size_t>(size, file.size() - at - 8)};
        }
        const std::size_t next = at + 8 + size + (size & 1u);
        if (next > file.size()) {
            break;
        }
        at = next;
    }
    return std::nullopt;
}

} // namespace orthavel::testing_support
