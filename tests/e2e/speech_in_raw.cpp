// The spoken words in the raw output of SDL's disk audio driver (16-bit mono, 22050 Hz).
//
//   speech_in_raw OUTPUT.raw
//
// Prints one line per stretch of sound that has ended, with at least 0.3 s of silence
// after it: its start and its length in seconds. A stretch still sounding is left out.

#include "disk_audio.h"

#include <cstdio>

int main(int argc, char* argv[])
{
    using namespace orthavel::testing_support;
    if (argc != 2) {
        std::fprintf(stderr, "usage: speech_in_raw OUTPUT.raw\n");
        return 2;
    }
    const std::vector<char> bytes = bytesOf(argv[1]);
    const std::size_t samples = bytes.size() / 2;
    for (const Sounding& s : soundingStretches(bytes)) {
        if (samples - s.end >= static_cast<std::size_t>(0.3 * kOutputRate)) {
            std::printf("%.3f %.3f\n", double(s.begin) / kOutputRate, s.seconds());
        }
    }
    return 0;
}
