// libFuzzer target for the way a Read button reads a sound: any bytes as a sound file go
// through the regular-file read, the size bound and SDL's WAVE decoder exactly as the
// player calls them, and must give samples or nothing, never a crash, a hang or a leak.

#include "audio/wave_file.h"
#include "fuzz_support.h"

#include <cstdint>
#include <vector>

namespace {

using orthavel::fuzzing::check;

// One in-memory file, reopened by path on every run, as the player opens a sound.
const orthavel::fuzzing::InMemoryFile& soundFile()
{
    static const orthavel::fuzzing::InMemoryFile file("orthavel-sound");
    return file;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace orthavel;
    soundFile().write(data, size);

    std::vector<unsigned char> bytes;
    const bool read = readSoundFile(soundFile().path(), bytes);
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
