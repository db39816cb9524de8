#include "sound_player.h"

#include <gtest/gtest.h>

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

TEST_F(SdlSoundPlayerTest, PlaysTheFileAndANewRequestStopsTheLast)
{
    std::vector<char> played;
    {
        SdlSoundPlayer player;
        player.play((kSample / "necessary.wav").string());
        player.play((kSample / "friend.wav").string());
        std::this_thread::sleep_for(1500ms);
        played = bytesOf(m_output);
    }
    EXPECT_TRUE(contains(played, middleOf(kSample / "friend.wav")));
    EXPECT_FALSE(contains(played, middleOf(kSample / "necessary.wav")));
}

TEST_F(SdlSoundPlayerTest, WhatCannotBePlayedReturnsAtOnceAndPlaysNothing)
{
    const fs::path fifo = m_dir / "sound-fifo.wav";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path notWave = m_dir / "not-a-wave.wav";
    std::ofstream(notWave) << "RIFF but not really";
    const fs::path huge = m_dir / "huge.wav";
    std::ofstream(huge).close();
    fs::resize_file(huge, kMaxSoundBytes + 1);

    SdlSoundPlayer player;
    const auto start = std::chrono::steady_clock::now();
    for (const fs::path& path : {fifo, notWave, huge, m_dir / "missing.wav", m_dir}) {
        player.play(path.string());
    }
    // A FIFO without a writer would block an ordinary open() for ever.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
}

} // namespace
} // namespace orthavel
