#pragma once

// Reading a sound file the way the Read button does: only a regular file of 1 to
// kMaxSoundBytes bytes. The program opens it; the sound helper, given the open file,
// reads it whole and decodes it (sound_decoder.h).

#include <cstddef>
#include <string>
#include <vector>

namespace orthavel {

// A sound file larger than this is not played: a spoken word is some tens of kilobytes.
inline constexpr std::size_t kMaxSoundBytes = 16 * 1024 * 1024;

// The file at `path` opened for reading (close-on-exec), when it is a regular file of 1 to
// kMaxSoundBytes bytes; -1 otherwise (missing, a folder, a FIFO, a device, empty, too
// large, unreadable). Never blocks.
int openSoundFile(const std::string& path);

// The whole of the open file `fd` from where it stands, when it holds 1 to kMaxSoundBytes
// bytes; false otherwise, or when reading fails. `fd` stays open.
bool readSoundFile(int fd, std::vector<unsigned char>& bytes);

} // namespace orthavel
