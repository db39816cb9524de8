#include "audio/wave_file.h"

#include "audio/sdl_api.h"
#include "regular_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>

#include <sys/stat.h>
#include <unistd.h>

namespace orthavel {

bool readSoundFile(const std::string& path, std::vector<unsigned char>& bytes)
{
    bytes.clear();
    const int fd = openRegularFile(path);
    if (fd < 0) {
        return false;
    }
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0 && info.st_size > 0 &&
              static_cast<std::size_t>(info.st_size) <= kMaxSoundBytes;
    if (ok) {
        bytes.resize(static_cast<std::size_t>(info.st_size));
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got <= 0) {
                break;
            }
            done += static_cast<std::size_t>(got);
        }
        bytes.resize(done);
        ok = done > 0;
    }
    ::close(fd);
    return ok;
}

namespace {

// What SDL's decoder needs beside the samples themselves.
constexpr std::size_t kDecodeSlackBytes = 1024 * 1024;

std::uint32_t readLe32(const unsigned char* p)
{
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

void writeLe32(unsigned char* p, std::uint32_t value)
{
    for (int k = 0; k < 4; ++k) {
        p[k] = static_cast<unsigned char>(value >> (8 * k));
    }
}

} // namespace

void boundWaveChunks(std::vector<unsigned char>& bytes)
{
    constexpr std::size_t kHeader = 12; // "RIFF", its size, "WAVE"
    constexpr std::size_t kChunkHeader = 8;
    // Only the usual layout is walked; in any other the bytes at these places are not
    // sizes, and the allocation bound in decodeWave stands guard instead.
    const auto says = [&bytes](std::size_t at, const char* four) {
        return std::equal(four, four + 4, bytes.begin() + static_cast<std::ptrdiff_t>(at));
    };
    if (bytes.size() < kHeader || !says(0, "RIFF") || !says(8, "WAVE")) {
        return;
    }
    const auto within = [](std::uint32_t claimed, std::size_t available) {
        return static_cast<std::uint32_t>(std::min<std::size_t>(claimed, available));
    };
    writeLe32(&bytes[4], within(readLe32(&bytes[4]), bytes.size() - 8));
    std::size_t at = kHeader;
    while (bytes.size() - at >= kChunkHeader) {
        const std::size_t available = bytes.size() - at - kChunkHeader;
        const std::uint32_t size = within(readLe32(&bytes[at + 4]), available);
        writeLe32(&bytes[at + 4], size);
        // Chunks are padded to an even length.
        at += kChunkHeader + size + (size & 1u);
        if (at > bytes.size()) {
            break;
        }
    }
}

DecodedWave decodeWave(std::vector<unsigned char> bytes)
{
    DecodedWave wave;
    const SdlApi* sdl = lazyApi<SdlApi>();
    if (sdl == nullptr || bytes.empty() || bytes.size() > kMaxSoundBytes) {
        return wave;
    }
    // SDL allocates what a chunk claims before it reads it: a 100-byte file whose data
    // chunk claims 2 GB would have it ask for 2 GB. A chunk of the usual layout is cut to
    // what the file holds, so that a truncated recording still plays what it has; for any
    // other layout SDL is refused blocks beyond what decoding could need (4-bit ADPCM
    // grows fourfold), and the file plays nothing.
    boundWaveChunks(bytes);
    const SdlAllocationBound bound(4 * bytes.size() + kDecodeSlackBytes);
    SDL_RWops* source = sdl->RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Uint8* samples = nullptr;
    // LoadWAV_RW closes the source whatever happens (freesrc = 1).
    if (source == nullptr ||
        sdl->LoadWAV_RW(source, 1, &wave.spec, &samples, &wave.length) == nullptr) {
        return wave;
    }
    wave.samples = {samples, sdl->FreeWAV};
    return wave;
}

} // namespace orthavel
