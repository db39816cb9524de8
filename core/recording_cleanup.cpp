#include "recording_cleanup.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace orthavel {
namespace {

constexpr double kFullScale = 32768.0;

// Sound and silence are told apart in 10 ms windows: short enough to find a word's edge
// to a window, long enough for the RMS of a voice to be steady. The edges are then
// found to the millisecond.
constexpr int kWindowsPerSecond = 100;

// A window is silent below both of these. -50 dBFS RMS lies under the softest speech of
// a teacher at any sensible distance from the microphone (the quiet ends of words sit
// around -40 dBFS) and above the hiss of a quiet room through a laptop's microphone (-60
// dBFS and below). In a loud recording, 35 dB under its loudest window is silence too:
// the background that the microphone's automatic gain raised along with the voice, while
// the softest sounds of the word, its last consonants, stay well above it.
constexpr double kSilenceDbfs = -50.0;
constexpr double kSilenceBelowLoudestDb = 35.0;

// Sounds less than this far apart are one word: the stops inside a word and before its
// last consonant ("t" after the vowel of "cat") are silent for up to some 150 ms.
constexpr double kWordGapSeconds = 0.15;
// Shorter than any spoken word, longer than a click: of the mouse, of the key that stops
// the recording, a pop of the microphone.
constexpr double kShortestWordSeconds = 0.08;

double amplitudeOf(double dbfs)
{
    return kFullScale * std::pow(10.0, dbfs / 20.0);
}

// The sum of squares of each window, the last one possibly short.
struct Windows {
    std::size_t length; // samples a window
    std::vector<double> energy;

    std::size_t count() const { return energy.size(); }
    std::size_t samplesIn(std::size_t w, std::size_t total) const
    {
        return std::min(total, (w + 1) * length) - w * length;
    }
    double power(std::size_t w, std::size_t total) const
    {
        return energy[w] / static_cast<double>(samplesIn(w, total));
    }
};

// [first, last) windows of one word.
struct Stretch {
    std::size_t first;
    std::size_t last;
};

// The words: runs of windows at or above `threshold` (a mean square), joined across short
// gaps, those shorter than a word left out.
std::vector<Stretch> wordsAbove(const Windows& windows, std::size_t total, double threshold,
                                int rate)
{
    const auto gap = static_cast<std::size_t>(
        std::lround(kWordGapSeconds * rate / static_cast<double>(windows.length)));
    const double shortest = kShortestWordSeconds * rate;
    std::vector<Stretch> joined;
    for (std::size_t w = 0; w < windows.count(); ++w) {
        if (windows.power(w, total) < threshold) {
            continue;
        }
        if (!joined.empty() && w - joined.back().last <= gap) {
            joined.back().last = w + 1;
        } else {
            joined.push_back({w, w + 1});
        }
    }
    std::vector<Stretch> words;
    for (const Stretch& s : joined) {
        const std::size_t samples =
            std::min(total, s.last * windows.length) - s.first * windows.length;
        if (static_cast<double>(samples) >= shortest) {
            words.push_back(s);
        }
    }
    return words;
}

} // namespace

std::vector<std::int16_t> cleanUpRecording(const std::vector<std::int16_t>& samples, int rate)
{
    if (samples.empty() || rate <= 0) {
        return {};
    }
    const std::size_t total = samples.size();

    // A cheap microphone's DC offset would count as sound everywhere and take headroom.
    double sum = 0.0;
    for (const std::int16_t v : samples) {
        sum += v;
    }
    const double offset = sum / static_cast<double>(total);
    std::vector<double> x(total);
    std::transform(samples.begin(), samples.end(), x.begin(),
                   [offset](std::int16_t v) { return v - offset; });

    Windows windows{std::max<std::size_t>(1, static_cast<std::size_t>(rate / kWindowsPerSecond)),
                    {}};
    windows.energy.assign((total + windows.length - 1) / windows.length, 0.0);
    for (std::size_t i = 0; i < total; ++i) {
        windows.energy[i / windows.length] += x[i] * x[i];
    }

    // Found once against the fixed floor, so that the loudest window is a word's and not a
    // click's; then again against the floor the word's own loudness sets.
    const double floorRms = amplitudeOf(kSilenceDbfs);
    std::vector<Stretch> words = wordsAbove(windows, total, floorRms * floorRms, rate);
    if (words.empty()) {
        return {};
    }
    double loudest = 0.0;
    for (const Stretch& s : words) {
        for (std::size_t w = s.first; w < s.last; ++w) {
            loudest = std::max(loudest, windows.power(w, total));
        }
    }
    const double threshold =
        std::max(floorRms * floorRms, loudest * std::pow(10.0, -kSilenceBelowLoudestDb / 10.0));
    if (std::vector<Stretch> louder = wordsAbove(windows, total, threshold, rate);
        !louder.empty()) {
        words = std::move(louder);
    }

    // The word's edges to the millisecond: the first and last 1 ms stretches as loud as the
    // threshold, looked for from a window before the first sounding one to a window after
    // the last (a sound's onset often lies in the window before, too short there to lift
    // that window's RMS).
    const std::size_t step = std::max<std::size_t>(1, static_cast<std::size_t>(rate / 1000));
    const auto loud = [&](std::size_t from) {
        const std::size_t to = std::min(total, from + step);
        double e = 0.0;
        for (std::size_t i = from; i < to; ++i) {
            e += x[i] * x[i];
        }
        return e >= threshold * static_cast<double>(to - from);
    };
    const std::size_t searchFrom =
        (words.front().first > 0 ? words.front().first - 1 : 0) * windows.length;
    const std::size_t searchTo = std::min(total, (words.back().last + 1) * windows.length);
    std::size_t onset = searchFrom;
    while (onset + step < searchTo && !loud(onset)) {
        onset += step;
    }
    std::size_t end = searchTo;
    while (end > onset + step && !loud(end - step)) {
        end -= step;
    }
    const auto kept = static_cast<std::size_t>(std::lround(kKeptSilenceSeconds * rate));
    const std::size_t begin = onset > kept ? onset - kept : 0;
    end = std::min(total, end + kept);

    // Loudness is the RMS of the word's sounding windows only, so that the pauses inside a
    // word, and a long or short silence kept around it, do not change it.
    double energy = 0.0;
    std::size_t counted = 0;
    for (std::size_t w = words.front().first; w < words.back().last; ++w) {
        if (windows.power(w, total) >= threshold) {
            energy += windows.energy[w];
            counted += windows.samplesIn(w, total);
        }
    }
    const double rms = std::sqrt(energy / static_cast<double>(counted));
    double peak = 0.0;
    for (std::size_t i = begin; i < end; ++i) {
        peak = std::max(peak, std::abs(x[i]));
    }
    const double limit = std::floor(amplitudeOf(kRecordingPeakLimitDbfs));
    const double gain = std::min(amplitudeOf(kRecordingLevelDbfs) / rms, limit / peak);

    const std::size_t length = end - begin;
    const double fade = std::max(1.0, std::round(kFadeSeconds * rate));
    std::vector<std::int16_t> out(length);
    for (std::size_t k = 0; k < length; ++k) {
        const double ramp = std::min(
            {1.0, static_cast<double>(k) / fade, static_cast<double>(length - 1 - k) / fade});
        const double v = std::clamp(std::round(x[begin + k] * gain * ramp), -limit, limit);
        out[k] = static_cast<std::int16_t>(v);
    }
    return out;
}

} // namespace orthavel
