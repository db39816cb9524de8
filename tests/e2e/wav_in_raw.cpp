// Finds a WAVE file's samples in the raw output of SDL's disk audio driver.
//
//   wav_in_raw OUTPUT.raw SOUND.wav
//
// Prints the byte offset at which a stretch from the middle of the sound's samples
// first appears in OUTPUT.raw, and exits 0; exits 1 when it is not there (yet).
// The stretch is taken from the middle so that silence at either end cannot match.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::vector<char> readAll(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t le32(const char* p)
{
    std::uint32_t v = 0;
    std::memcpy(&v, p, 4);
    return v;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: wav_in_raw OUTPUT.raw SOUND.wav\n";
        return 2;
    }
    const std::vector<char> output = readAll(argv[1]);
    const std::vector<char> wav = readAll(argv[2]);
    if (wav.size() < 12 || std::memcmp(wav.data(), "RIFF", 4) != 0) {
        std::cerr << "wav_in_raw: " << argv[2] << " is not a WAVE file\n";
        return 2;
    }
    std::size_t pos = 12;
    while (pos + 8 <= wav.size()) {
        const std::uint32_t size = le32(wav.data() + pos + 4);
        if (std::memcmp(wav.data() + pos, "data", 4) == 0) {
            const std::size_t begin = pos + 8;
            const std::size_t length = std::min<std::size_t>(size, wav.size() - begin);
            const std::size_t needleLength = std::min<std::size_t>(4096, length / 4);
            const auto needle = wav.begin() + static_cast<std::ptrdiff_t>(begin + length / 2);
            const auto found = std::search(output.begin(), output.end(), needle,
                                           needle + static_cast<std::ptrdiff_t>(needleLength));
            if (needleLength == 0 || found == output.end()) {
                return 1;
            }
            std::cout << (found - output.begin()) << "\n";
            return 0;
        }
        pos += 8 + size + (size & 1u);
    }
    std::cerr << "wav_in_raw: no data chunk in " << argv[2] << "\n";
    return 2;
}
