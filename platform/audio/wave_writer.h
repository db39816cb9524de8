#pragma once

// Writing a recording as a WAVE file (16-bit PCM, mono), as the editor saves it beside a
// list and as it plays one not yet saved.

#include <cstdint>
#include <string>
#include <vector>

namespace orthavel {

// Writes `samples` (mono, `rate` a second) as a WAVE file at `path`: to a temporary file
// in the same folder first, flushed to disk and renamed over `path`, so that `path` is
// either as it was or the whole new file. 0, or the errno of the failure (ENOSYS when
// libsndfile is not installed, EINVAL for a rate no WAVE file has); nothing is left
// beside `path` on failure.
int writeWaveFile(const std::string& path, const std::vector<std::int16_t>& samples, int rate);

// Writes `samples` as a WAVE file into `fd`, a new, empty file open for writing, and
// flushes it to disk; the descriptor stays open. 0, or the errno of the failure.
int writeWaveInto(int fd, const std::vector<std::int16_t>& samples, int rate);

} // namespace orthavel
