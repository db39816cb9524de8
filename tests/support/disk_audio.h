#pragma once

// Reading back what SDL's disk driver played: it writes every sample it plays to a file,
// in real time, in the format the device was opened with.

#include "wave_files.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <thread>
#include <vector>

namespace orthavel::testing_support {

template <class Byte = char> std::vector<Byte> bytesOf(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in),
                                  std::istreambuf_iterator<char>()};
    return {bytes.begin(), bytes.end()};
}

// A stretch from the middle of a WAVE file's samples, where no silence can match.
inline std::vector<char> middleOf(const std::filesystem::path& wav)
{
    const std::vector<char> bytes = bytesOf(wav);
    const std::optional<WaveData> data = findWaveData(bytes);
    constexpr std::size_t kStretch = 2048;
    if (!data || data->length < 2 * kStretch) {
        return {};
    }
    const auto middle = bytes.begin() + std::ptrdiff_t(data->offset + data->length / 2);
    return {middle, middle + kStretch};
}

inline bool contains(const std::vector<char>& haystack, const std::vector<char>& needle)
{
    return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end()) !=
           haystack.end();
}

// What the driver has written once `done` holds of it, or after a generous guard that
// only catches a player that never plays.
inline std::vector<char> playedWhen(const std::filesystem::path& output,
                                    const std::function<bool(const std::vector<char>&)>& done)
{
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    std::vector<char> played = bytesOf(output);
    while (!done(played) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(20ms);
        played = bytesOf(output);
    }
    return played;
}

inline std::vector<char> playedUntil(const std::filesystem::path& output,
                                     const std::vector<char>& wanted)
{
    return playedWhen(
        output, [&wanted](const std::vector<char>& played) { return contains(played, wanted); });
}

// 16-bit mono at 22050 Hz, as the sample recordings and the synthesiser both are.
inline constexpr int kOutputRate = 22050;

inline std::size_t bytesFor(double seconds)
{
    return 2 * static_cast<std::size_t>(seconds * kOutputRate);
}

// The stretches of sound in 16-bit output, as [first, last) sample indexes: ten-millisecond
// windows with a sample above a whisper, runs of them joined across gaps shorter than
// `gap` seconds (the stops inside a spoken word).
struct Sounding {
    std::size_t begin;
    std::size_t end;
    double seconds() const { return double(end - begin) / kOutputRate; }
};
inline std::vector<Sounding> soundingStretches(const std::vector<char>& bytes, double gap = 0.15)
{
    constexpr std::size_t kWindow = kOutputRate / 100;
    constexpr int kWhisper = 300;
    const std::size_t samples = bytes.size() / 2;
    const auto maxGap = static_cast<std::size_t>(gap * kOutputRate);
    std::vector<Sounding> stretches;
    for (std::size_t w = 0; w + kWindow <= samples; w += kWindow) {
        bool loud = false;
        for (std::size_t k = w; k < w + kWindow && !loud; ++k) {
            const auto v =
                static_cast<std::int16_t>(static_cast<unsigned char>(bytes[2 * k]) |
                                          static_cast<unsigned char>(bytes[2 * k + 1]) << 8);
            loud = v > kWhisper || v < -kWhisper;
        }
        if (!loud) {
            continue;
        }
        if (!stretches.empty() && w - stretches.back().end <= maxGap) {
            stretches.back().end = w + kWindow;
        } else {
            stretches.push_back({w, w + kWindow});
        }
    }
    return stretches;
}

} // namespace orthavel::testing_support
