#pragma once

// What a teacher's recording becomes before it is saved: the word alone, with a little
// silence either side, at the loudness every recorded word of a list shares.

#include <cstdint>
#include <vector>

namespace orthavel {

// The loudness a cleaned-up recording is brought to: the RMS of its sounding 10 ms
// stretches, in dB below full scale. -20 dBFS is where the sample list's recordings sit,
// so that a teacher's words and the sample's sound alike; speech peaks some 12-18 dB
// above its RMS, so their peaks then sit near -4 dBFS.
inline constexpr double kRecordingLevelDbfs = -20.0;
// No sample of a cleaned-up recording goes beyond this: a word with unusually sharp peaks
// is brought up less rather than clipped, with room left for the overshoot of the
// converter when the player changes its rate.
inline constexpr double kRecordingPeakLimitDbfs = -1.0;
inline constexpr double kKeptSilenceSeconds = 0.06;
inline constexpr double kFadeSeconds = 0.005;

// The recording (mono, `rate` samples a second) trimmed of leading and trailing silence
// (kKeptSilenceSeconds kept either side, as far as the recording has them), its DC offset
// taken off, brought to kRecordingLevelDbfs (lowered where its peak would pass
// kRecordingPeakLimitDbfs), and faded in and out over kFadeSeconds. Empty when nothing in
// it is above the silence threshold, or nothing but clicks: sounds shorter than a spoken
// word with silence around them, which are also trimmed off before and after a word.
std::vector<std::int16_t> cleanUpRecording(const std::vector<std::int16_t>& samples, int rate);

} // namespace orthavel
