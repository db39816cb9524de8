// The Read button's WAVE decoding: SDL's decoder behind the chunk bounds and the
// allocation bound, through the real library.

#include "audio/wave_file.h"
#include "disk_audio.h"
#include "test_support.h"
#include "wave_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <dlfcn.h>

namespace orthavel {
namespace {

namespace fs = std::filesystem;
using namespace testing_support;

const fs::path kSample = ORTHAVEL_SAMPLE_DIR;
const fs::path kFuzzSeeds = ORTHAVEL_WAVE_SEEDS;

// The program's own heap functions for SDL, and the largest block they granted since the
// last reset: the recorder sits in front of them and changes nothing else.
SDL_malloc_func g_malloc = nullptr;
SDL_calloc_func g_calloc = nullptr;
SDL_realloc_func g_realloc = nullptr;
SDL_free_func g_free = nullptr;
std::atomic<std::size_t> g_largestGranted{0};

void* noteGranted(void* block, std::size_t size)
{
    std::size_t seen = g_largestGranted.load();
    while (block != nullptr && size > seen && !g_largestGranted.compare_exchange_weak(seen, size)) {
    }
    return block;
}
void* recordingMalloc(std::size_t size)
{
    return noteGranted(g_malloc(size), size);
}
void* recordingCalloc(std::size_t count, std::size_t size)
{
    return noteGranted(g_calloc(count, size), count * size);
}
void* recordingRealloc(void* block, std::size_t size)
{
    return noteGranted(g_realloc(block, size), size);
}

const WaveFormat kMono16{1, 22050, 2, 16};

// A 16-bit mono WAVE file whose data chunk claims `claimed` bytes and holds `held`.
std::vector<unsigned char> lyingWave(std::uint32_t claimed, std::size_t held)
{
    std::vector<unsigned char> file = waveHeader(kMono16, claimed);
    file.resize(file.size() + held, 0x10);
    return file;
}

// The same file from "WAVE" on, as some broken writers leave it.
std::vector<unsigned char> withoutRiffHeader(std::vector<unsigned char> file)
{
    file.erase(file.begin(), file.begin() + 8);
    return file;
}

TEST(WaveFile, DecodingNeedsNoMoreMemoryThanTheFileCouldHold)
{
    (void)decodeWave({}); // opens SDL, which then has the program's heap functions
    void* library = ::dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr);
    const auto getMemoryFunctions = reinterpret_cast<decltype(&SDL_GetMemoryFunctions)>(
        ::dlsym(library, "SDL_GetMemoryFunctions"));
    const auto setMemoryFunctions = reinterpret_cast<decltype(&SDL_SetMemoryFunctions)>(
        ::dlsym(library, "SDL_SetMemoryFunctions"));
    ASSERT_TRUE(getMemoryFunctions && setMemoryFunctions);
    getMemoryFunctions(&g_malloc, &g_calloc, &g_realloc, &g_free);
    ASSERT_EQ(setMemoryFunctions(recordingMalloc, recordingCalloc, recordingRealloc, g_free), 0);

    // Files of some kilobytes, whatever their chunks claim, decode in well under this:
    // the hundreds of megabytes they claim are never granted.
    constexpr std::size_t kFewMegabytes = 2 * 1024 * 1024;
    struct Case {
        const char* name;
        std::vector<unsigned char> file;
        bool plays;
    };
    const Case cases[] = {
        // A recording cut short: the usual layout, so what it holds still plays.
        {"data chunk claims 2 GB", lyingWave(0x7FFFFFFF, 4000), true},
        // No RIFF header, which SDL's decoder lets pass: a layout whose chunks are not cut,
        // so SDL asks for the 256 MB the data chunk claims, is refused, and the file plays
        // nothing.
        {"256 MB claim without a RIFF header", withoutRiffHeader(lyingWave(0x10000000, 100)),
         false},
        // Found by the fuzzer: 62 bytes whose data chunk claims 256 MB, in another layout
        // the chunks cannot be cut in.
        {"fuzzer's 256 MB claim", bytesOf<unsigned char>(kFuzzSeeds / "headerless_huge_claim.wav"),
         false},
    };
    for (const Case& c : cases) {
        g_largestGranted = 0;
        const DecodedWave wave = decodeWave(c.file);
        EXPECT_LT(g_largestGranted.load(), kFewMegabytes) << c.name;
        EXPECT_EQ(static_cast<bool>(wave.samples), c.plays) << c.name;
        if (c.plays) {
            EXPECT_EQ(wave.length, 4000u) << c.name;
        }
    }
    // A real recording of 40 kB decodes whole in as little.
    std::vector<unsigned char> real;
    ASSERT_TRUE(readSoundFile((kSample / "necessary.wav").string(), real));
    const std::size_t size = real.size();
    g_largestGranted = 0;
    const DecodedWave wave = decodeWave(std::move(real));
    EXPECT_LT(g_largestGranted.load(), kFewMegabytes);
    ASSERT_TRUE(wave.samples);
    EXPECT_GT(wave.length, size / 2);

    setMemoryFunctions(g_malloc, g_calloc, g_realloc, g_free);
    ::dlclose(library);
}

// RIFF pads a chunk of odd size with one byte its size does not count; the chunk after
// it starts past the pad. Editors put such chunks (a LIST of tags, a note) before and
// between the format and the samples.
struct ChunkLayout {
    const char* name;
    friend void PrintTo(const ChunkLayout& c, std::ostream* os) { *os << c.name; }
    std::vector<unsigned char> file;
};

// Samples that differ from each other, so that one lost, shifted or overwritten shows;
// as many as a short word has, so that the chunks after a misread size land in them.
std::vector<unsigned char> rampSamples()
{
    std::vector<unsigned char> samples;
    for (int k = 0; k < 8000; ++k) {
        appendLittleEndian(samples, static_cast<std::uint16_t>(k * 97 - 9000), 2);
    }
    return samples;
}

std::vector<ChunkLayout> oddChunkLayouts()
{
    const std::vector<unsigned char> tags{'a', 'b', 'c'};
    const std::vector<unsigned char> data = rampSamples();
    return {
        {"odd_chunk_before_the_format",
         riffWave({riffChunk("LIST", tags), formatChunk(kMono16), riffChunk("data", data)})},
        {"odd_chunk_between_format_and_samples",
         riffWave({formatChunk(kMono16), riffChunk("LIST", tags), riffChunk("data", data)})},
        {"two_odd_chunks_in_a_row", riffWave({formatChunk(kMono16), riffChunk("note", {'x'}),
                                              riffChunk("LIST", tags), riffChunk("data", data)})},
    };
}

class OddChunkTest : public ::testing::TestWithParam<ChunkLayout> {};

TEST_P(OddChunkTest, DecodesToTheFilesOwnSamples)
{
    const DecodedWave wave = decodeWave(GetParam().file);
    ASSERT_TRUE(wave.samples);
    EXPECT_EQ(wave.spec.freq, 22050);
    EXPECT_EQ(wave.spec.channels, 1);
    EXPECT_EQ(wave.spec.format, AUDIO_S16LSB);
    const std::vector<unsigned char> decoded(wave.samples.get(), wave.samples.get() + wave.length);
    const std::vector<unsigned char> samples = rampSamples();
    ASSERT_EQ(decoded.size(), samples.size());
    const auto differ = std::mismatch(decoded.begin(), decoded.end(), samples.begin()).first;
    EXPECT_TRUE(differ == decoded.end())
        << "byte " << differ - decoded.begin() << " of the samples is not the file's";
}

INSTANTIATE_TEST_SUITE_P(Layouts, OddChunkTest, ::testing::ValuesIn(oddChunkLayouts()),
                         testing_support::CaseName());

} // namespace
} // namespace orthavel
