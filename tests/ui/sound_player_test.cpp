#include "sound_player.h"
#include "wave_file.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orthavel {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const fs::path kSample = ORTHAVEL_SAMPLE_DIR;

std::vector<char> bytesOf(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A stretch from the middle of a WAVE file's samples, where no silence can match.
std::vector<char> middleOf(const fs::path& wav)
{
    const std::vector<char> bytes = bytesOf(wav);
    const auto data = std::search(bytes.begin(), bytes.end(), "data", "data" + 4);
    EXPECT_NE(data, bytes.end());
    const auto begin = data + 8;
    const auto middle = begin + (bytes.end() - begin) / 2;
    return {middle, middle + 2048};
}

bool contains(const std::vector<char>& haystack, const std::vector<char>& needle)
{
    return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end()) !=
           haystack.end();
}

// SDL's disk driver writes whatever is played to a file, in real time.
class SdlSoundPlayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = fs::path(::testing::TempDir()) / ("orthavel-sound-" + std::to_string(::getpid()));
        fs::create_directories(m_dir);
        m_output = m_dir / "audio.raw";
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILE", m_output.c_str(), 1);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    fs::path m_dir;
    fs::path m_output;
};

// What the disk driver has written once `wanted` is among it, or after a generous
// guard that only catches a player that never plays.
std::vector<char> playedUntil(const fs::path& output, const std::vector<char>& wanted)
{
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    std::vector<char> played = bytesOf(output);
    while (!contains(played, wanted) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(20ms);
        played = bytesOf(output);
    }
    return played;
}

TEST_F(SdlSoundPlayerTest, PlaysTheFileAndANewRequestStopsTheLast)
{
    SdlSoundPlayer player;
    player.play((kSample / "necessary.wav").string());
    player.play((kSample / "friend.wav").string());
    // The driver writes in real time: by the middle of friend.wav, necessary.wav would
    // have been written before it had it not been stopped.
    const std::vector<char> played = playedUntil(m_output, middleOf(kSample / "friend.wav"));
    EXPECT_TRUE(contains(played, middleOf(kSample / "friend.wav")));
    EXPECT_FALSE(contains(played, middleOf(kSample / "necessary.wav")));
}

TEST_F(SdlSoundPlayerTest, WhatCannotBePlayedReturnsAtOnceAndPlaysNothing)
{
    const fs::path fifo = m_dir / "sound-fifo.wav";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path notWave = m_dir / "not-a-wave.wav";
    std::ofstream(notWave) << "RIFF but not really";
    // A real recording grown one byte past the bound: it would play but for the bound.
    const fs::path huge = m_dir / "huge.wav";
    fs::copy_file(kSample / "friend.wav", huge);
    fs::resize_file(huge, kMaxSoundBytes + 1);
    // A link to a folder, and one that leads nowhere.
    const fs::path toFolder = m_dir / "folder-link.wav";
    fs::create_directory_symlink(m_dir, toFolder);
    const fs::path dangling = m_dir / "dangling.wav";
    fs::create_symlink(m_dir / "nowhere.wav", dangling);

    {
        SdlSoundPlayer player;
        for (const fs::path& path :
             {fifo, notWave, huge, m_dir / "missing.wav", m_dir, toFolder, dangling}) {
            // A FIFO without a writer would block an ordinary open() for ever; the
            // test's own time limit catches that.
            player.play(path.string());
        }
    }
    // Nothing reached an audio device: the disk driver makes its file when a device is
    // opened, which play() does before it queues anything (the test above shows it).
    EXPECT_FALSE(fs::exists(m_output)) << fs::file_size(m_output) << " bytes were played";
}

// The largest block SDL has asked for since the last reset.
std::atomic<std::size_t> g_largestRequest{0};
void noteRequest(std::size_t size)
{
    std::size_t seen = g_largestRequest.load();
    while (size > seen && !g_largestRequest.compare_exchange_weak(seen, size)) {
    }
}
void* recordingMalloc(std::size_t size)
{
    noteRequest(size);
    return std::malloc(size);
}
void* recordingCalloc(std::size_t count, std::size_t size)
{
    noteRequest(count * size);
    return std::calloc(count, size);
}
void* recordingRealloc(void* block, std::size_t size)
{
    noteRequest(size);
    return std::realloc(block, size);
}

TEST(WaveFile, DecodingNeedsNoMoreMemoryThanTheFileHolds)
{
    // SDL's allocations go through the recorder; it still uses the C library's heap, so
    // blocks SDL allocated before keep their matching free.
    void* library = ::dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr);
    const auto setMemoryFunctions = reinterpret_cast<decltype(&SDL_SetMemoryFunctions)>(
        ::dlsym(library, "SDL_SetMemoryFunctions"));
    ASSERT_NE(setMemoryFunctions, nullptr);
    ASSERT_EQ(setMemoryFunctions(recordingMalloc, recordingCalloc, recordingRealloc, std::free), 0);

    // 4000 bytes of sound behind a data chunk that claims 2 GB.
    std::vector<unsigned char> file = {
        'R', 'I', 'F', 'F', 0xFF, 0xFF, 0xFF, 0x7F, 'W', 'A',  'V',  'E',  'f',  'm',  't',
        ' ', 16,  0,   0,   0,    1,    0,    1,    0,   0x22, 0x56, 0,    0,    0x44, 0xAC,
        0,   0,   2,   0,   16,   0,    'd',  'a',  't', 'a',  0xFF, 0xFF, 0xFF, 0x7F};
    file.resize(file.size() + 4000, 0x10);
    g_largestRequest = 0;
    const DecodedWave wave = decodeWave(file);
    ::dlclose(library);
    EXPECT_LE(g_largestRequest.load(), 2 * file.size()) << "SDL asked for more than the file holds";
    // What the file does hold still plays.
    ASSERT_TRUE(wave.samples);
    EXPECT_EQ(wave.length, 4000u);
}

} // namespace
} // namespace orthavel
