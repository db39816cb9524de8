// A word as a microphone would send it, for SDL's disk driver to record from
// (SDL_DISKAUDIOFILEIN): 16-bit mono at 44.1 kHz in this machine's byte order, 0.4 s of
// silence, 0.6 s of a 440 Hz tone at a quarter of full scale, then 1.5 s of silence.
//
//   tone_raw OUT.raw

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <numbers>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: tone_raw OUT.raw\n";
        return 2;
    }
    constexpr int kRate = 44100;
    std::vector<std::int16_t> samples(static_cast<std::size_t>(0.4 * kRate), 0);
    for (int k = 0; k < static_cast<int>(0.6 * kRate); ++k) {
        samples.push_back(static_cast<std::int16_t>(
            std::lround(8000 * std::sin(2 * std::numbers::pi * 440.0 * k / kRate))));
    }
    samples.resize(samples.size() + static_cast<std::size_t>(1.5 * kRate), 0);
    std::ofstream(argv[1], std::ios::binary)
        .write(reinterpret_cast<const char*>(samples.data()),
               static_cast<std::streamsize>(samples.size() * sizeof(std::int16_t)));
    return 0;
}
