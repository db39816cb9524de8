// The editor's WAVE files: written with libsndfile through a temporary file, read back by
// the sound helper's own decoder exactly as they were recorded, and never half written.

#include "audio/sound_decoder.h"
#include "audio/wave_writer.h"
#include "file_size_limit.h"
#include "test_support.h"
#include "wave_files.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace orthavel {
namespace {

using testing_support::freshFolder;

namespace fs = std::filesystem;
using testing_support::CaseName;

// Reads the raw bytes through stream buffer iterators, which skip no whitespace. A file that
// cannot be opened gives an empty vector, the same as an empty file, so callers must check the
// content rather than expect an error.
std::vector<unsigned char> bytesOf(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Rate and channels stay 0 when the decoder never announces a format, so a failed decode cannot
// pass for a real one.
struct Decoded {
    bool ok = false;
    int rate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples;
};

// The first callback stores the format, the second appends its block, so the samples come out
// joined in order however many blocks the decoder hands over.
Decoded decodeFile(const fs::path& file)
{
    const std::vector<unsigned char> bytes = bytesOf(file);
    Decoded d;
    d.ok = decodeSound(bytes.data(), bytes.size(), 30,
                       {[&d](int rate, int channels) {
                            d.rate = rate;
                            d.channels = channels;
                        },
                        [&d](const std::int16_t* samples, std::size_t count) {
                            d.samples.insert(d.samples.end(), samples, samples + count);
                        }});
    return d;
}

// The fixed seed makes every call start with the same values: noise(100) equals the first 100 of
// noise(44100). The range includes both 16-bit extremes.
std::vector<std::int16_t> noise(std::size_t count)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> any(std::numeric_limits<std::int16_t>::min(),
                                           std::numeric_limits<std::int16_t>::max());
    std::vector<std::int16_t> samples(count);
    for (std::int16_t& s : samples) {
        s = static_cast<std::int16_t>(any(random));
    }
    return samples;
}

struct WaveCase {
    const char* name;
    // GoogleTest finds this by argument-dependent lookup and prints the name instead of dumping
    // the object's bytes.
    friend void PrintTo(const WaveCase& c, std::ostream* os) { *os << c.name; }
    int rate;
    std::vector<std::int16_t> samples;
};

class WaveWriter : public ::testing::TestWithParam<WaveCase> {};

TEST_P(WaveWriter, WritesWhatTheDecoderReadsBackExactly)
{
    const WaveCase& c = GetParam();
    // Each case gets a folder of its own, because the last check counts the folder's entries.
    const fs::path folder = freshFolder(c.name);
    const fs::path file = folder / "friend.wav";
    ASSERT_EQ(writeWaveFile(file.string(), c.samples, c.rate), 0);
    const Decoded d = decodeFile(file);
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(d.rate, c.rate);
    EXPECT_EQ(d.channels, 1);
    EXPECT_EQ(d.samples, c.samples);
    // A plain 16-bit PCM file, as every other program reads it: the samples follow the
    // header unchanged.
    const auto bytes = bytesOf(file);
    const auto data = testing_support::findWaveData(bytes);
    ASSERT_TRUE(data.has_value());
    // One channel of two bytes a sample: the one_sample case must give exactly 2 bytes,
    // cd_rate_noise 264600.
    EXPECT_EQ(data->length, 2 * c.samples.size());
    // A single entry means that the temporary file did not stay behind beside the finished one.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

INSTANTIATE_TEST_SUITE_P(Table, WaveWriter,
                         ::testing::Values(WaveCase{"cd_rate_noise", 44100, noise(3 * 44100)},
                                           WaveCase{"device_rate", 48000, noise(4800)},
                                           WaveCase{"speech_rate", 22050, noise(2205)},
                                           WaveCase{"extremes",
                                                    44100,
                                                    {std::numeric_limits<std::int16_t>::min(), -1,
                                                     0, 1,
                                                     std::numeric_limits<std::int16_t>::max()}},
                                           WaveCase{"one_sample", 8000, {1234}}),
                         CaseName{});

TEST(WaveWriter, ReplacesAFileOnlyWithAWholeOne)
{
    const fs::path folder = freshFolder("replace");
    const fs::path file = folder / "friend.wav";
    ASSERT_EQ(writeWaveFile(file.string(), noise(100), 22050), 0);
    // The earlier file's 200 bytes of samples and its header fit well under the limit set below;
    // the 88200 bytes of samples in the next one do not.
    const auto before = bytesOf(file);
    // Declared outside the block so that it is checked once the limit is lifted: the limit holds
    // for the whole process, and would also cut short other files written meanwhile.
    int failure = 0;
    {
        // A disk that fills up part-way through the new file.
        const testing_support::FileSizeLimit limit(4096);
        failure = writeWaveFile(file.string(), noise(44100), 44100);
    }
    // EFBIG comes from the size limit, ENOSPC from a disk that really is full.
    EXPECT_TRUE(failure == EFBIG || failure == ENOSPC) << failure;
    EXPECT_EQ(bytesOf(file), before);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);

    // After the failure the same path must still be writable, and the three samples must replace
    // all hundred old ones.
    ASSERT_EQ(writeWaveFile(file.string(), {5, 6, 7}, 44100), 0);
    EXPECT_EQ(decodeFile(file).samples, (std::vector<std::int16_t>{5, 6, 7}));
}

TEST(WaveWriter, SaysWhyItWroteNothing)
{
    const fs::path folder = freshFolder("refused");
    EXPECT_EQ(writeWaveFile((folder / "no such folder" / "a.wav").string(), {1}, 44100), ENOENT);
    // 300 characters exceed the 255 bytes that common file systems allow in one name.
    EXPECT_EQ(writeWaveFile((folder / std::string(300, 'a')).string(), {1}, 44100), ENAMETOOLONG);
    EXPECT_EQ(writeWaveFile((folder / "a.wav").string(), {1}, 0), EINVAL);
    // None of the three refusals may leave a file, not even an empty or temporary one.
    EXPECT_TRUE(fs::is_empty(folder));
}

} // namespace
} // namespace orthavel
