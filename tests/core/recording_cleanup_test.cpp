#include "recording_cleanup.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <random>
#include <vector>

namespace orthavel {
namespace {

using testing_support::CaseName;
using Samples = std::vector<std::int16_t>;

constexpr int kRate = 44100;
const auto kKept = static_cast<std::size_t>(kKeptSilenceSeconds * kRate);
const auto kFade = static_cast<std::size_t>(kFadeSeconds * kRate);
const int kLimit = static_cast<int>(32768.0 * std::pow(10.0, kRecordingPeakLimitDbfs / 20.0));
// How far a found edge may lie from the signal's own: the edges are found to 1 ms.
constexpr std::size_t kMs = kRate / 1000;
constexpr std::size_t kEdge = 2 * kMs;

std::size_t samplesFor(double seconds)
{
    return static_cast<std::size_t>(std::lround(seconds * kRate));
}

// One stretch of a synthetic recording.
struct Part {
    enum Kind { Zeros, Hiss, Tone, Click } kind;
    double seconds;
    double level;      // Hiss: its RMS in dBFS; Tone and Click: their peak amplitude
    double hz = 440.0; // Tone
};

double dbfs(double rms)
{
    return 20.0 * std::log10(rms / 32768.0);
}

void append(Samples& out, const Part& part, double offset = 0.0)
{
    const std::size_t n = samplesFor(part.seconds);
    std::minstd_rand random(static_cast<unsigned>(out.size() + 1));
    const double hiss = 32768.0 * std::pow(10.0, part.level / 20.0) * std::sqrt(3.0);
    std::uniform_real_distribution<double> noise(-hiss, hiss);
    for (std::size_t k = 0; k < n; ++k) {
        double v = 0.0;
        switch (part.kind) {
        case Part::Zeros:
            break;
        case Part::Hiss:
            v = noise(random);
            break;
        case Part::Tone:
            v = part.level * std::sin(2.0 * std::numbers::pi * part.hz * double(k) / kRate);
            break;
        case Part::Click:
            v = k % 2 == 0 ? part.level : -part.level;
            break;
        }
        out.push_back(
            static_cast<std::int16_t>(std::clamp(std::lround(v + offset), -32768L, 32767L)));
    }
}

Samples signal(const std::vector<Part>& parts, double offset = 0.0)
{
    Samples out;
    for (const Part& part : parts) {
        append(out, part, offset);
    }
    return out;
}

double rmsOf(const Samples& s, std::size_t from, std::size_t to)
{
    double sum = 0.0;
    for (std::size_t k = from; k < to; ++k) {
        sum += double(s[k]) * s[k];
    }
    return std::sqrt(sum / double(to - from));
}

int peakOf(const Samples& s, std::size_t from, std::size_t to)
{
    int peak = 0;
    for (std::size_t k = from; k < to; ++k) {
        peak = std::max(peak, std::abs(int(s[k])));
    }
    return peak;
}

// ---- Trimming: what is kept is the word, from its first part to its last, and 60 ms
// either side as far as the recording has them.

struct Trim {
    const char* name;
    friend void PrintTo(const Trim& c, std::ostream* os) { *os << c.name; }
    std::vector<Part> parts;
    std::size_t wordFirst; // the parts the word is made of
    std::size_t wordLast;
};

class TrimTest : public ::testing::TestWithParam<Trim> {};

TEST_P(TrimTest, KeepsTheWordWithSixtyMillisecondsEitherSide)
{
    const Trim& row = GetParam();
    const Samples in = signal(row.parts);
    std::size_t wordBegin = 0;
    std::size_t wordEnd = 0;
    for (std::size_t p = 0, at = 0; p < row.parts.size(); ++p) {
        const std::size_t n = samplesFor(row.parts[p].seconds);
        wordBegin = p == row.wordFirst ? at : wordBegin;
        wordEnd = p == row.wordLast ? at + n : wordEnd;
        at += n;
    }
    const std::size_t lead = std::min(wordBegin, kKept);
    const std::size_t trail = std::min(in.size() - wordEnd, kKept);

    const Samples out = cleanUpRecording(in, kRate);

    const std::size_t expected = wordEnd - wordBegin + lead + trail;
    EXPECT_NEAR(double(out.size()), double(expected), double(kEdge))
        << "kept " << double(out.size()) / kRate << " s of " << double(in.size()) / kRate;
    // The word's first part starts after the silence kept before it.
    const int peak = peakOf(out, 0, out.size());
    const auto onset = std::find_if(out.begin(), out.end(),
                                    [peak](std::int16_t v) { return std::abs(v) > peak / 3; });
    EXPECT_NEAR(double(onset - out.begin()), double(lead), double(kEdge));
}

const double kLoud = 25000;
INSTANTIATE_TEST_SUITE_P(
    Recordings, TrimTest,
    ::testing::Values(
        Trim{"digital_silence_around",
             {{Part::Zeros, 0.5, 0}, {Part::Tone, 0.4, 8000}, {Part::Zeros, 0.7, 0}},
             1,
             1},
        Trim{"quiet_room_hiss_around",
             {{Part::Hiss, 0.5, -62}, {Part::Tone, 0.4, 8000}, {Part::Hiss, 0.7, -62}},
             1,
             1},
        // Louder than the fixed floor, but far under this loud word: the microphone's
        // automatic gain raised the room along with the voice.
        Trim{"raised_background_under_a_loud_word",
             {{Part::Hiss, 0.5, -44}, {Part::Tone, 0.4, kLoud}, {Part::Hiss, 0.7, -44}},
             1,
             1},
        Trim{"clicks_before_and_after_the_word",
             {{Part::Zeros, 0.3, 0},
              {Part::Click, 0.003, 30000},
              {Part::Zeros, 0.4, 0},
              {Part::Tone, 0.4, 8000},
              {Part::Zeros, 0.3, 0},
              {Part::Click, 0.02, 20000},
              {Part::Zeros, 0.3, 0}},
             3,
             3},
        // A stop and then a soft last consonant, as in "cat": part of the word.
        Trim{"a_last_consonant_after_a_stop",
             {{Part::Zeros, 0.4, 0},
              {Part::Tone, 0.3, 8000},
              {Part::Zeros, 0.12, 0},
              {Part::Tone, 0.03, 1500, 3000},
              {Part::Zeros, 0.4, 0}},
             1,
             3},
        Trim{"started_in_the_middle_of_the_word",
             {{Part::Tone, 0.4, 8000}, {Part::Zeros, 0.5, 0}},
             0,
             0},
        Trim{"stopped_in_the_middle_of_the_word",
             {{Part::Zeros, 0.5, 0}, {Part::Tone, 0.4, 8000}},
             1,
             1},
        Trim{"less_silence_than_is_kept",
             {{Part::Zeros, 0.02, 0}, {Part::Tone, 0.4, 8000}, {Part::Zeros, 0.03, 0}},
             1,
             1},
        Trim{"a_very_short_word_alone", {{Part::Tone, 0.1, 8000}}, 0, 0}),
    CaseName());

// ---- Loudness: every word ends at the same RMS over its sounding parts.

struct Loudness {
    const char* name;
    friend void PrintTo(const Loudness& c, std::ostream* os) { *os << c.name; }
    std::vector<Part> parts;
    std::vector<std::size_t> toneParts; // where the RMS is measured
};

class LoudnessTest : public ::testing::TestWithParam<Loudness> {};

TEST_P(LoudnessTest, EndsAtTheRecordingLevel)
{
    const Loudness& row = GetParam();
    const Samples in = signal(row.parts);
    const Samples out = cleanUpRecording(in, kRate);
    ASSERT_FALSE(out.empty());

    // The tone parts' places in the output: the input's less what was trimmed before.
    std::size_t firstTone = 0;
    for (std::size_t p = 0; p < row.toneParts.front(); ++p) {
        firstTone += samplesFor(row.parts[p].seconds);
    }
    const std::size_t shift = firstTone - std::min(firstTone, kKept);
    double energy = 0.0;
    std::size_t counted = 0;
    for (const std::size_t p : row.toneParts) {
        std::size_t at = 0;
        for (std::size_t q = 0; q < p; ++q) {
            at += samplesFor(row.parts[q].seconds);
        }
        // A few milliseconds in from each end, clear of the fades.
        const std::size_t from = at - shift + 10 * kMs;
        const std::size_t to = at - shift + samplesFor(row.parts[p].seconds) - 10 * kMs;
        ASSERT_LE(to, out.size());
        const double rms = rmsOf(out, from, to);
        energy += rms * rms * double(to - from);
        counted += to - from;
    }
    EXPECT_NEAR(dbfs(std::sqrt(energy / double(counted))), kRecordingLevelDbfs, 0.1);
    EXPECT_LE(peakOf(out, 0, out.size()), kLimit);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, LoudnessTest,
    ::testing::Values(
        Loudness{"whispered",
                 {{Part::Zeros, 0.3, 0}, {Part::Tone, 0.4, 300}, {Part::Zeros, 0.3, 0}},
                 {1}},
        Loudness{
            "spoken", {{Part::Zeros, 0.3, 0}, {Part::Tone, 0.4, 4000}, {Part::Zeros, 0.3, 0}}, {1}},
        Loudness{"shouted",
                 {{Part::Zeros, 0.3, 0}, {Part::Tone, 0.4, 30000}, {Part::Zeros, 0.3, 0}},
                 {1}},
        Loudness{"shouted_at_full_scale",
                 {{Part::Zeros, 0.3, 0}, {Part::Tone, 0.4, 32767}, {Part::Zeros, 0.3, 0}},
                 {1}},
        // The pause inside a word and a long silence after it leave its loudness alone.
        Loudness{"two_syllables_and_a_long_silence",
                 {{Part::Zeros, 0.3, 0},
                  {Part::Tone, 0.2, 3000},
                  {Part::Zeros, 0.1, 0},
                  {Part::Tone, 0.2, 3000, 660},
                  {Part::Zeros, 2.0, 0}},
                 {1, 3}},
        Loudness{"a_soft_and_a_loud_syllable",
                 {{Part::Zeros, 0.3, 0},
                  {Part::Tone, 0.2, 1000},
                  {Part::Tone, 0.2, 6000},
                  {Part::Zeros, 0.3, 0}},
                 {1, 2}}),
    CaseName());

// ---- Peaks: no sample goes past the limit; a word whose peaks would is lowered to it.

struct Peaks {
    const char* name;
    friend void PrintTo(const Peaks& c, std::ostream* os) { *os << c.name; }
    Samples samples;
    bool lowered; // its peak would pass the limit at the recording level
};

Samples withSpike(Samples s, std::size_t at, std::int16_t value)
{
    s[at] = value;
    return s;
}

Samples fullScaleSquare()
{
    Samples s(samplesFor(0.5));
    for (std::size_t k = 0; k < s.size(); ++k) {
        s[k] = (k / 50) % 2 == 0 ? INT16_MIN : INT16_MAX;
    }
    return s;
}

Samples alternatingExtremes()
{
    Samples s(samplesFor(0.5));
    for (std::size_t k = 0; k < s.size(); ++k) {
        s[k] = k % 2 == 0 ? INT16_MIN : INT16_MAX;
    }
    return s;
}

class PeaksTest : public ::testing::TestWithParam<Peaks> {};

TEST_P(PeaksTest, NeverPassTheLimit)
{
    const Samples out = cleanUpRecording(GetParam().samples, kRate);
    ASSERT_FALSE(out.empty());
    const int peak = peakOf(out, 0, out.size());
    EXPECT_LE(peak, kLimit);
    if (GetParam().lowered) {
        EXPECT_GE(peak, kLimit - 1);
        EXPECT_LT(dbfs(rmsOf(out, kFade, out.size() - kFade)), kRecordingLevelDbfs - 1.0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, PeaksTest,
    ::testing::Values(
        Peaks{"a_tone", signal({{Part::Zeros, 0.2, 0}, {Part::Tone, 0.4, 9000}}), false},
        // One sample at full scale in a soft word: bringing the word up would clip it.
        Peaks{"a_sharp_peak_in_a_soft_word",
              withSpike(signal({{Part::Zeros, 0.2, 0}, {Part::Tone, 0.4, 1500}}), samplesFor(0.4),
                        INT16_MIN),
              true},
        Peaks{"a_full_scale_square", fullScaleSquare(), false},
        Peaks{"alternating_extremes", alternatingExtremes(), false},
        Peaks{"clipped_at_full_scale",
              [] {
                  Samples s = signal({{Part::Zeros, 0.2, 0}, {Part::Tone, 0.4, 32767}});
                  for (std::int16_t& v : s) {
                      v = static_cast<std::int16_t>(std::clamp<int>(v * 4, INT16_MIN, INT16_MAX));
                  }
                  return s;
              }(),
              false}),
    CaseName());

// ---- Fades: a recording that is sound from its first sample to its last starts and
// ends at zero, rising and falling over 5 ms and no longer.

TEST(RecordingFadesTest, RiseAndFallOverFiveMilliseconds)
{
    const Samples out = cleanUpRecording(signal({{Part::Tone, 0.3, 8000}}), kRate);
    ASSERT_EQ(out.size(), samplesFor(0.3));
    const double full = peakOf(out, out.size() / 3, 2 * out.size() / 3);
    EXPECT_EQ(out.front(), 0);
    EXPECT_EQ(out.back(), 0);
    for (std::size_t k = 0; k < kFade; ++k) {
        const double ramp = full * double(k) / double(kFade) + 1.0;
        EXPECT_LE(std::abs(out[k]), ramp) << "at sample " << k;
        EXPECT_LE(std::abs(out[out.size() - 1 - k]), ramp) << "at sample " << k << " from the end";
    }
    // Past the fades the tone is whole: within one of its periods (100 samples).
    EXPECT_GE(peakOf(out, kFade, kFade + 101), 0.99 * full);
    EXPECT_GE(peakOf(out, out.size() - kFade - 101, out.size() - kFade), 0.99 * full);
}

// ---- Nothing to keep.

struct Nothing {
    const char* name;
    friend void PrintTo(const Nothing& c, std::ostream* os) { *os << c.name; }
    Samples samples;
    int rate = kRate;
};

class NothingKeptTest : public ::testing::TestWithParam<Nothing> {};

TEST_P(NothingKeptTest, GivesNoSamples)
{
    EXPECT_TRUE(cleanUpRecording(GetParam().samples, GetParam().rate).empty());
}

const Samples kWord =
    signal({{Part::Zeros, 0.2, 0}, {Part::Tone, 0.3, 8000}, {Part::Zeros, 0.2, 0}});

INSTANTIATE_TEST_SUITE_P(
    Inputs, NothingKeptTest,
    ::testing::Values(Nothing{"empty", {}}, Nothing{"digital_silence", Samples(samplesFor(3.0), 0)},
                      Nothing{"quiet_room_hiss", signal({{Part::Hiss, 3.0, -56}})},
                      Nothing{"a_click_only", signal({{Part::Zeros, 0.5, 0},
                                                      {Part::Click, 0.003, 32767},
                                                      {Part::Zeros, 0.5, 0}})},
                      Nothing{"three_loud_samples", {INT16_MIN, INT16_MAX, INT16_MIN}},
                      Nothing{"a_tone_shorter_than_a_word", signal({{Part::Tone, 0.05, 20000}})},
                      Nothing{"a_dc_offset_only", Samples(samplesFor(1.0), 9000)},
                      Nothing{"int16_min_throughout", Samples(samplesFor(1.0), INT16_MIN)},
                      Nothing{"no_rate", kWord, 0}, Nothing{"a_negative_rate", kWord, -44100},
                      Nothing{"a_rate_no_word_fits_in", kWord, INT_MAX}),
    CaseName());

// ---- A DC offset changes nothing but what is taken off.

struct Offset {
    const char* name;
    friend void PrintTo(const Offset& c, std::ostream* os) { *os << c.name; }
    double offset;
};

class DcOffsetTest : public ::testing::TestWithParam<Offset> {};

TEST_P(DcOffsetTest, IsTakenOff)
{
    const std::vector<Part> parts{
        {Part::Zeros, 0.4, 0}, {Part::Tone, 0.4, 6000}, {Part::Zeros, 0.4, 0}};
    const Samples clean = cleanUpRecording(signal(parts), kRate);
    const Samples shifted = cleanUpRecording(signal(parts, GetParam().offset), kRate);
    ASSERT_EQ(shifted.size(), clean.size());
    for (std::size_t k = 0; k < clean.size(); ++k) {
        ASSERT_NEAR(shifted[k], clean[k], 2) << "at sample " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Offsets, DcOffsetTest,
                         ::testing::Values(Offset{"up", 12000},
                                           Offset{"down_to_int16_min", -26768}),
                         CaseName());

} // namespace
} // namespace orthavel
