// Decoding sound files as the sound helper does, with libsndfile: every format teachers
// bring, odd WAVE layouts, and files that are no sound at all; and reading them only as
// regular files of bounded size.

#include "audio/sound_decoder.h"
#include "audio/sound_file.h"
#include "encoded_sounds.h"
#include "speech/sound_helper_protocol.h"
#include "test_support.h"
#include "wave_files.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orthavel {
namespace {

namespace fs = std::filesystem;
using namespace testing_support;

struct Decoded {
    bool ok = false;
    int rate = 0;
    int channels = 0;
    int formats = 0; // how many times the format was given
    std::vector<std::int16_t> samples;
};

Decoded decode(const std::vector<unsigned char>& bytes, int maxSeconds = helper::kMaxSoundSeconds)
{
    Decoded d;
    d.ok = decodeSound(bytes.data(), bytes.size(), maxSeconds,
                       {[&d](int rate, int channels) {
                            d.rate = rate;
                            d.channels = channels;
                            ++d.formats;
                        },
                        [&d](const std::int16_t* samples, std::size_t count) {
                            d.samples.insert(d.samples.end(), samples, samples + count);
                        }});
    return d;
}

// The middle half of a signal, past any silence a codec puts before and after it.
std::vector<std::int16_t> middleHalf(const std::vector<std::int16_t>& samples, int channels)
{
    const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
    const auto from = static_cast<std::ptrdiff_t>(frames / 4 * static_cast<std::size_t>(channels));
    const auto to =
        static_cast<std::ptrdiff_t>(3 * frames / 4 * static_cast<std::size_t>(channels));
    return {samples.begin() + from, samples.begin() + to};
}

class FormatTest : public ::testing::TestWithParam<EncodedFormat> {};

TEST_P(FormatTest, DecodesToTheToneThatWentIn)
{
    const EncodedFormat& format = GetParam();
    const std::vector<unsigned char> file = encodedTone(format);
    ASSERT_FALSE(file.empty()) << "libsndfile could not write " << format.name;
    const Decoded d = decode(file);
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(d.formats, 1);
    EXPECT_EQ(d.rate, format.rate);
    EXPECT_EQ(d.channels, format.channels);
    const std::vector<std::int16_t> tone = toneSamples(format.rate, format.channels);
    if (format.lossless) {
        ASSERT_EQ(d.samples.size(), tone.size());
        for (std::size_t k = 0; k < tone.size(); ++k) {
            ASSERT_LE(std::abs(d.samples[k] - tone[k]), 2) << "sample " << k;
        }
        return;
    }
    // A lossy codec keeps the tone's pitch and loudness and about its length.
    const double seconds = static_cast<double>(d.samples.size()) / format.channels / format.rate;
    EXPECT_GT(seconds, 0.9 * kToneSeconds);
    EXPECT_LT(seconds, 1.3 * kToneSeconds);
    const std::vector<std::int16_t> middle = middleHalf(d.samples, format.channels);
    EXPECT_NEAR(risingCrossingsPerSecond(middle, format.rate, format.channels), kToneHz,
                0.05 * kToneHz);
    EXPECT_NEAR(rms(middle), rms(tone), 0.25 * rms(tone));
}

INSTANTIATE_TEST_SUITE_P(Formats, FormatTest, ::testing::ValuesIn(encodedFormats()),
                         testing_support::CaseName());

const WaveFormat kMono16{1, 22050, 2, 16};

// Samples that differ from each other, so that one lost, shifted or overwritten shows.
std::vector<unsigned char> rampSamples()
{
    std::vector<unsigned char> samples;
    for (int k = 0; k < 8000; ++k) {
        appendLittleEndian(samples, static_cast<std::uint16_t>(k * 97 - 9000), 2);
    }
    return samples;
}

std::vector<std::int16_t> asSamples(const std::vector<unsigned char>& bytes)
{
    std::vector<std::int16_t> samples;
    for (std::size_t k = 0; k + 1 < bytes.size(); k += 2) {
        samples.push_back(static_cast<std::int16_t>(bytes[k] | bytes[k + 1] << 8));
    }
    return samples;
}

// RIFF pads a chunk of odd size with one byte its size does not count. Editors put such
// chunks (a LIST of tags, a note) before and between the format and the samples; and a
// recording cut short still plays what it holds.
struct WaveLayout {
    const char* name;
    friend void PrintTo(const WaveLayout& c, std::ostream* os) { *os << c.name; }
    std::vector<unsigned char> file;
    std::size_t samples; // how many of the ramp's samples it holds
};

std::vector<WaveLayout> waveLayouts()
{
    const std::vector<unsigned char> tags{'a', 'b', 'c'};
    const std::vector<unsigned char> data = rampSamples();
    std::vector<unsigned char> cut = waveHeader(kMono16, 2 * 8000);
    cut.insert(cut.end(), data.begin(), data.begin() + 2 * 3000);
    return {
        {"odd_chunk_before_the_format",
         riffWave({riffChunk("LIST", tags), formatChunk(kMono16), riffChunk("data", data)}), 8000},
        {"odd_chunk_between_format_and_samples",
         riffWave({formatChunk(kMono16), riffChunk("LIST", tags), riffChunk("data", data)}), 8000},
        {"two_odd_chunks_in_a_row",
         riffWave({formatChunk(kMono16), riffChunk("note", {'x'}), riffChunk("LIST", tags),
                   riffChunk("data", data)}),
         8000},
        {"data_chunk_claims_more_than_the_file_holds", cut, 3000},
    };
}

class WaveLayoutTest : public ::testing::TestWithParam<WaveLayout> {};

TEST_P(WaveLayoutTest, DecodesToTheFilesOwnSamples)
{
    const Decoded d = decode(GetParam().file);
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(d.rate, 22050);
    EXPECT_EQ(d.channels, 1);
    std::vector<std::int16_t> ramp = asSamples(rampSamples());
    ramp.resize(GetParam().samples);
    ASSERT_EQ(d.samples.size(), ramp.size());
    EXPECT_TRUE(d.samples == ramp);
}

INSTANTIATE_TEST_SUITE_P(Layouts, WaveLayoutTest, ::testing::ValuesIn(waveLayouts()),
                         testing_support::CaseName());

struct NotASound {
    const char* name;
    friend void PrintTo(const NotASound& c, std::ostream* os) { *os << c.name; }
    std::vector<unsigned char> file;
};

std::vector<unsigned char> bytesOfText(const std::string& text)
{
    return {text.begin(), text.end()};
}

std::vector<NotASound> notSounds()
{
    // An AAC recording's container: an MPEG-4 "ftyp" box, which libsndfile does not read.
    std::vector<unsigned char> m4a{0, 0, 0, 0x20, 'f', 't', 'y', 'p', 'M', '4', 'A', ' '};
    m4a.resize(4096, 0);
    std::vector<unsigned char> headerOnly = waveHeader(kMono16, 0);
    return {
        {"text", bytesOfText("this is not a sound\n")},
        {"riff_but_not_really", bytesOfText("RIFF but not really")},
        {"m4a", m4a},
        {"wave_header_only", headerOnly},
        {"zero_channels",
         [] {
             std::vector<unsigned char> f = waveHeader({0, 22050, 2, 16}, 4000);
             f.resize(f.size() + 4000, 0x10);
             return f;
         }()},
        {"rate_too_low",
         [] {
             std::vector<unsigned char> f = waveHeader({1, 100, 2, 16}, 4000);
             f.resize(f.size() + 4000, 0x10);
             return f;
         }()},
    };
}

class NotASoundTest : public ::testing::TestWithParam<NotASound> {};

TEST_P(NotASoundTest, IsNotDecoded)
{
    const Decoded d = decode(GetParam().file);
    EXPECT_FALSE(d.ok);
    EXPECT_TRUE(d.samples.empty());
}

INSTANTIATE_TEST_SUITE_P(Files, NotASoundTest, ::testing::ValuesIn(notSounds()),
                         testing_support::CaseName());

TEST(SoundDecoder, StopsAtTheLongestSound)
{
    // An hour of 8-bit samples at 4 kHz claimed, a few seconds held: what is decoded
    // never passes the bound, however long the file says it is.
    std::vector<unsigned char> file = waveHeader({1, 4000, 1, 8}, 4000 * 3600);
    file.resize(file.size() + 4000 * 5, 0x90);
    const Decoded d = decode(file, 2);
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(d.samples.size(), std::size_t{4000 * 2});
}

// The seeds the sound fuzzer starts from decode or are refused, never anything else.
TEST(SoundDecoder, TheFuzzersSeedsDecodeWithinTheBound)
{
    for (const auto& entry : fs::directory_iterator(ORTHAVEL_SOUND_SEEDS)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
        const Decoded d = decode(bytes, 1);
        EXPECT_LE(d.samples.size(), static_cast<std::size_t>(std::max(d.rate, 0)) *
                                        static_cast<std::size_t>(std::max(d.channels, 0)))
            << entry.path();
    }
}

class SoundFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir =
            fs::path(::testing::TempDir()) / ("orthavel-sound-file-" + std::to_string(::getpid()));
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }
    fs::path m_dir;
};

TEST_F(SoundFile, OnlyARegularFileWithinTheBoundOpens)
{
    const fs::path empty = m_dir / "empty.wav";
    std::ofstream(empty).close();
    const fs::path atBound = m_dir / "at-bound.wav";
    std::ofstream(atBound).close();
    fs::resize_file(atBound, kMaxSoundBytes);
    const fs::path pastBound = m_dir / "past-bound.wav";
    std::ofstream(pastBound).close();
    fs::resize_file(pastBound, kMaxSoundBytes + 1);
    const fs::path fifo = m_dir / "fifo.wav";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

    const int fd = openSoundFile(atBound.string());
    ASSERT_GE(fd, 0);
    std::vector<unsigned char> bytes;
    EXPECT_TRUE(readSoundFile(fd, bytes));
    EXPECT_EQ(bytes.size(), kMaxSoundBytes);
    EXPECT_NE(::fcntl(fd, F_GETFD) & FD_CLOEXEC, 0);
    ::close(fd);
    // A FIFO without a writer would block an ordinary open() for ever.
    for (const fs::path& refused : {empty, pastBound, fifo, m_dir, m_dir / "missing.wav"}) {
        EXPECT_EQ(openSoundFile(refused.string()), -1) << refused;
    }
}

TEST_F(SoundFile, AFileThatGrewAfterItWasOpenedIsNotReadPastTheBound)
{
    const fs::path grown = m_dir / "grown.wav";
    std::ofstream(grown).close();
    fs::resize_file(grown, 1000);
    const int fd = openSoundFile(grown.string());
    ASSERT_GE(fd, 0);
    fs::resize_file(grown, kMaxSoundBytes + 10);
    std::vector<unsigned char> bytes;
    EXPECT_FALSE(readSoundFile(fd, bytes));
    EXPECT_TRUE(bytes.empty());
    ::close(fd);
}

} // namespace
} // namespace orthavel
