/*
 * Callers hand replaceFile a callback that fills an empty temporary by name; the descriptor that
 * created it is closed first, so the callback opens it again. replaceFileWithBytes supplies such a
 * callback for bytes in memory, and errno values from either become a WriteFailure.
 */
#include "export_file.h"

#include "temporary_file.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orthavel {

WriteFailure replaceFile(const std::string& path,
                         const std::function<int(const std::string& temporary)>& write)
{
    if (path.empty() || path.find('\0') != std::string::npos) {
        return WriteFailure::Missing;
    }
    struct stat old {};
    // A path that cannot be examined, such as a new name, passes on; a folder is refused too.
    if (::stat(path.c_str(), &old) == 0 && !S_ISREG(old.st_mode)) {
        return WriteFailure::Other;
    }
    std::string temporary;
    const int fd = createUniqueFile(folderOf(path), ".orthavel-export-", "", temporary);
    if (fd < 0) {
        return writeFailureOf(errno);
    }
    ::close(fd);
    const int error = write(temporary);
    if (error != 0) {
        ::unlink(temporary.c_str());
        return writeFailureOf(error);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        // Saved first, since unlink may overwrite errno.
        const int renameError = errno;
        ::unlink(temporary.c_str());
        return writeFailureOf(renameError);
    }
    return WriteFailure::None;
}

WriteFailure replaceFileWithBytes(const std::string& path, std::string_view bytes)
{
    return replaceFile(path, [bytes](const std::string& temporary) {
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        if (fd < 0) {
            return errno;
        }
        // Flushed before the rename, so the new name does not reach the disk ahead of its content.
        const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
        const int error = errno;
        if (::close(fd) != 0 && written) {
            return errno;
        }
        return written ? 0 : (error != 0 ? error : EIO);
    });
}

} // namespace orthavel
