// libFuzzer target for the way a Read button reads a sound: any bytes as a sound file go
// through the regular-file read, the size bound and SDL's WAVE decoder exactly as the
// player calls them, and must give samples or nothing, never a crash, a hang or a leak.

#include "wave_file.h"

#include <cstdint>
#include <cstdlib>
#include <string>

#include <sys/mman.h>
#include <unistd.h>

namespace {

// One in-memory file, reopened by path on every run, as the player opens a sound.
struct SoundFile {
    int fd = ::memfd_create("orthavel-sound", 0);
    std::string path = "/proc/self/fd/" + std::to_string(fd);
};

const SoundFile& soundFile()
{
    static const SoundFile file;
    if (file.fd < 0) {
        std::abort();
    }
    return file;
}

void check(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace orthavel;
    const SoundFile& file = soundFile();
    if (::ftruncate(file.fd, 0) != 0 ||
        (size > 0 && ::pwrite(file.fd, data, size, 0) != static_cast<ssize_t>(size))) {
        std::abort();
    }

    std::vector<unsigned char> bytes;
    const bool read = readSoundFile(file.path, bytes);
    // An empty file is no sound; anything else is read whole.
    check(read == (size > 0));
    check(!read || bytes.size() == size);

    const DecodedWave wave = decodeWave(bytes);
    if (wave.samples) {
        check(wave.spec.channels > 0 && wave.spec.freq > 0);
        // Touch every decoded byte, as the audio queue would.
        volatile unsigned sum = 0;
        for (Uint32 k = 0; k < wave.length; ++k) {
            sum = sum + wave.samples.get()[k];
        }
    }
    return 0;
}
