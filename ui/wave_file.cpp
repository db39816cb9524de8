/*
 * Reads a sound file whole into memory and, as a separate step, has SDL decode such bytes as WAV;
 * both steps refuse empty input and anything over kMaxSoundBytes.
 */
#include "wave_file.h"

#include "regular_file.h"
#include "sdl_api.h"

#include <cerrno>
#include <climits>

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
    // The size is checked before the resize, so an oversized file costs no allocation.
    bool ok = ::fstat(fd, &info) == 0 && info.st_size > 0 &&
              static_cast<std::size_t>(info.st_size) <= kMaxSoundBytes;
    if (ok) {
        bytes.resize(static_cast<std::size_t>(info.st_size));
        std::size_t done = 0;
        // One read may return less than asked, so reading goes on from `done`; an interrupted call
        // is retried.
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
        // If 600 of 1000 bytes arrive before the end or an error, those 600 are kept and the
        // result is true.
        bytes.resize(done);
        ok = done > 0;
    }
    ::close(fd);
    return ok;
}

DecodedWave decodeWave(const std::vector<unsigned char>& bytes)
{
    DecodedWave wave;
    const SdlApi* sdl = lazyApi<SdlApi>();
    if (sdl == nullptr || bytes.empty() || bytes.size() > kMaxSoundBytes) {
        return wave;
    }
    SDL_RWops* source = sdl->RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Uint8* samples = nullptr;
    // LoadWAV_RW closes the source whatever happens (freesrc = 1).
    if (source == nullptr ||
        sdl->LoadWAV_RW(source, 1, &wave.spec, &samples, &wave.length) == nullptr) {
        return wave;
    }
    // SDL allocated the samples, so its own FreeWAV goes with them to release them.
    wave.samples = {samples, sdl->FreeWAV};
    return wave;
}

} // namespace orthavel
