// The recordings of the installed sample list (data/sample, made by scripts/make-sample.sh).

#include "disk_audio.h"
#include "wave_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

namespace orthavel {
namespace {

namespace fs = std::filesystem;
using namespace testing_support;

const fs::path kSample = ORTHAVEL_SAMPLE_DIR;

// The 16-bit samples of a PCM WAVE file.
std::vector<std::int16_t> samplesOf(const fs::path& wav)
{
    const std::vector<char> bytes = bytesOf(wav);
    std::vector<std::int16_t> samples;
    if (const std::optional<WaveData> data = findWaveData(bytes)) {
        for (std::size_t k = 0; k + 1 < data->length; k += 2) {
            const std::size_t at = data->offset + k;
            samples.push_back(
                static_cast<std::int16_t>(static_cast<unsigned char>(bytes[at]) |
                                          static_cast<unsigned char>(bytes[at + 1]) << 8));
        }
    }
    return samples;
}

TEST(SampleRecordings, StartAndStopWithoutAClickAtOneLoudness)
{
    constexpr int kRate = 22050;
    constexpr int kEdge = kRate / 1000; // the first and last millisecond of the word
    std::vector<double> levels;
    for (const auto& entry : fs::directory_iterator(kSample)) {
        if (entry.path().extension() != ".wav") {
            continue;
        }
        const std::vector<std::int16_t> s = samplesOf(entry.path());
        ASSERT_GT(s.size(), std::size_t{kRate / 4}) << entry.path();
        // The word lies between the silences at either end, and fades in and out: in its
        // first and last millisecond it stays under 3% of its peak (a hard start reaches
        // a tenth of it at once, and clicks).
        const auto sounding = [](std::int16_t v) { return v != 0; };
        const auto first = std::size_t(std::find_if(s.begin(), s.end(), sounding) - s.begin());
        const auto last = std::size_t(s.rend() - std::find_if(s.rbegin(), s.rend(), sounding)) - 1;
        ASSERT_LT(first + 2 * kEdge, last) << entry.path();
        int peak = 0;
        for (const std::int16_t v : s) {
            peak = std::max(peak, std::abs(int(v)));
        }
        int edges = 0;
        for (std::size_t k = 0; k < kEdge; ++k) {
            edges = std::max({edges, std::abs(int(s[first + k])), std::abs(int(s[last - k]))});
        }
        EXPECT_LT(edges, peak * 3 / 100) << entry.path() << " starts or stops with a click";
        double sum = 0;
        for (const std::int16_t v : s) {
            sum += double(v) * v;
        }
        levels.push_back(20 * std::log10(std::sqrt(sum / double(s.size())) / 32768.0));
    }
    ASSERT_EQ(levels.size(), std::size_t{10});
    const auto [quietest, loudest] = std::minmax_element(levels.begin(), levels.end());
    EXPECT_LT(*loudest - *quietest, 1.5) << "loudness differs by " << *loudest - *quietest << " dB";
}

} // namespace
} // namespace orthavel
