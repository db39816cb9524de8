// Finds a WAVE file's samples in the raw output of SDL's disk audio driver.
//
//   wav_in_raw OUTPUT.raw SOUND.wav
//
// Prints the byte offset at which a stretch from the middle of the sound's samples
// first appears in OUTPUT.raw, and exits 0; exits 1 when it is not there (yet).
// The stretch is taken from the middle so that silence at either end cannot match.

#include "disk_audio.h"
#include "wave_files.h"

#include <algorithm>
#include <cstddef>
#include <iostream>
#include <optional>
#include <vector>

int main(int argc, char** argv)
{
    using namespace orthavel::testing_support;
    if (argc != 3) {
        std::cerr << "usage: wav_in_raw OUTPUT.raw SOUND.wav\n";
        return 2;
    }
    const std::vector<char> output = bytesOf(argv[1]);
    const std::vector<char> wav = bytesOf(argv[2]);
    const std::optional<WaveData> data = findWaveData(wav);
    if (!data) {
        std::cerr << "wav_in_raw: " << argv[2] << " is not a WAVE file with samples\n";
        return 2;
    }
    const std::size_t needleLength = std::min<std::size_t>(4096, data->length / 4);
    const auto needle = wav.begin() + static_cast<std::ptrdiff_t>(data->offset + data->length / 2);
    const auto found = std::search(output.begin(), output.end(), needle,
                                   needle + static_cast<std::ptrdiff_t>(needleLength));
    if (needleLength == 0 || found == output.end()) {
        return 1;
    }
    std::cout << (found - output.begin()) << "\n";
    return 0;
}
