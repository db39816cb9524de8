#include "audio/sound_file.h"

#include "regular_file.h"

#include <algorithm>
#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace orthavel {

int openSoundFile(const std::string& path)
{
    const int fd = openRegularFile(path);
    if (fd < 0) {
        return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || info.st_size <= 0 ||
        static_cast<std::size_t>(info.st_size) > kMaxSoundBytes) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool readSoundFile(int fd, std::vector<unsigned char>& bytes)
{
    // Room for the file as large as it says it is, and one byte past that: it grows,
    // up to one byte past the bound, only for a file that grew since it was opened.
    struct stat info {};
    std::size_t room = 64 * 1024;
    if (::fstat(fd, &info) == 0 && info.st_size > 0) {
        room = std::min(static_cast<std::size_t>(info.st_size), kMaxSoundBytes) + 1;
    }
    bytes.resize(room);
    std::size_t done = 0;
    for (;;) {
        if (done == bytes.size()) {
            if (bytes.size() > kMaxSoundBytes) {
                break;
            }
            bytes.resize(std::min(2 * bytes.size(), kMaxSoundBytes + 1));
        }
        const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            bytes.clear();
            return false;
        }
        if (got == 0) {
            break;
        }
        done += static_cast<std::size_t>(got);
    }
    bytes.resize(done);
    const bool ok = done > 0 && done <= kMaxSoundBytes;
    if (!ok) {
        bytes.clear();
    }
    return ok;
}

} // namespace orthavel
