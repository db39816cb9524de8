// Finds a WAVE file of any rate in the raw output of SDL's disk audio driver (16-bit mono
// at 22050 Hz), converted to the output's rate by SDL's own converter as the player does.
//
//   heard_in_raw OUTPUT.raw SOUND.wav
//
// Prints the best normalised correlation of a stretch from the middle of the converted
// sound with the output, and where it lies in seconds; exits 0 when it is at least 0.99,
// 1 when the sound is not there (yet).

#include "audio/sdl_api.h"
#include "disk_audio.h"
#include "wave_files.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

using namespace orthavel;
using namespace orthavel::testing_support;

std::vector<std::int16_t> samplesOf(const std::vector<char>& bytes, std::size_t from,
                                    std::size_t length)
{
    std::vector<std::int16_t> samples(length / 2);
    std::memcpy(samples.data(), bytes.data() + from, samples.size() * 2);
    return samples;
}

std::uint32_t little(const std::vector<char>& bytes, std::size_t at, int count)
{
    std::uint32_t value = 0;
    for (int k = count - 1; k >= 0; --k) {
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(k)]);
    }
    return value;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: heard_in_raw OUTPUT.raw SOUND.wav\n");
        return 2;
    }
    const std::vector<char> output = bytesOf(argv[1]);
    const std::vector<char> wav = bytesOf(argv[2]);
    const auto data = findWaveData(wav);
    // The editor's own files: a canonical 16-bit mono header.
    if (!data || wav.size() < 44 || little(wav, 22, 2) != 1 || little(wav, 34, 2) != 16) {
        std::fprintf(stderr, "heard_in_raw: %s is not a 16-bit mono WAVE file\n", argv[2]);
        return 2;
    }
    const int rate = static_cast<int>(little(wav, 24, 4));
    std::vector<std::int16_t> sound = samplesOf(wav, data->offset, data->length);
    const SdlApi* sdl = lazyApi<SdlApi>();
    if (sdl == nullptr) {
        std::fprintf(stderr, "heard_in_raw: no SDL\n");
        return 2;
    }
    if (rate != kOutputRate) {
        SDL_AudioStream* stream =
            sdl->NewAudioStream(AUDIO_S16SYS, 1, rate, AUDIO_S16SYS, 1, kOutputRate);
        sdl->AudioStreamPut(stream, sound.data(), static_cast<int>(sound.size() * 2));
        sdl->AudioStreamFlush(stream);
        std::vector<std::int16_t> converted(
            static_cast<std::size_t>(sdl->AudioStreamAvailable(stream)) / 2);
        sdl->AudioStreamGet(stream, converted.data(), static_cast<int>(converted.size() * 2));
        sdl->FreeAudioStream(stream);
        sound = std::move(converted);
    }
    constexpr std::size_t kNeedle = 2048;
    if (sound.size() < 2 * kNeedle) {
        std::fprintf(stderr, "heard_in_raw: %s is too short\n", argv[2]);
        return 2;
    }
    const std::size_t middle = sound.size() / 2 - kNeedle / 2;
    double needleEnergy = 0;
    for (std::size_t k = 0; k < kNeedle; ++k) {
        needleEnergy += double(sound[middle + k]) * sound[middle + k];
    }
    const std::vector<std::int16_t> heard = samplesOf(output, 0, output.size() & ~std::size_t{1});
    double best = 0;
    std::size_t bestAt = 0;
    // Only where something sounds, from a little before each stretch.
    for (const Sounding& s : soundingStretches(output)) {
        const std::size_t from = s.begin > kNeedle ? s.begin - kNeedle : 0;
        for (std::size_t at = from; at + kNeedle <= heard.size() && at < s.end; ++at) {
            double product = 0;
            double energy = 0;
            for (std::size_t k = 0; k < kNeedle; ++k) {
                product += double(sound[middle + k]) * heard[at + k];
                energy += double(heard[at + k]) * heard[at + k];
            }
            if (energy > 0) {
                const double correlation = product / std::sqrt(energy * needleEnergy);
                if (correlation > best) {
                    best = correlation;
                    bestAt = at;
                }
            }
        }
    }
    std::printf("%.4f %.3f\n", best, double(bestAt) / kOutputRate);
    return best >= 0.99 ? 0 : 1;
}
