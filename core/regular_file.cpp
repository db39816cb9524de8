/*
 * Checks a path with stat, opens it, then checks the open descriptor with fstat, turning each
 * refusal into -1 and a reason a person can understand.
 */
#include "regular_file.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orthavel {

namespace {

OpenFailure fromMode(mode_t mode)
{
    return S_ISDIR(mode) ? OpenFailure::Folder : OpenFailure::NotAFile;
}

// Records the reason if the caller wants one and returns the -1 that openRegularFile hands
// straight back, so a null `why` is fine on every failing path.
int failed(OpenFailure* why, OpenFailure reason)
{
    if (why != nullptr) {
        *why = reason;
    }
    return -1;
}

} // namespace

OpenFailure openFailureOf(int errorNumber)
{
    switch (errorNumber) {
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
        return OpenFailure::Missing;
    case EACCES:
    case EPERM:
        return OpenFailure::NotPermitted;
    case ELOOP:
        return OpenFailure::NotAFile;
    default:
        return OpenFailure::Other;
    }
}

int openRegularFile(const std::string& path, OpenFailure* why)
{
    // c_str() ends at the first NUL, so a path of "a", NUL, "b" would otherwise open the file "a".
    if (path.empty() || path.find('\0') != std::string::npos) {
        return failed(why, OpenFailure::Missing);
    }
    struct stat info {};
    // stat follows links, so a link to a regular file is accepted and a link to a folder is
    // refused as a folder.
    if (::stat(path.c_str(), &info) != 0) {
        return failed(why, openFailureOf(errno));
    }
    if (!S_ISREG(info.st_mode)) {
        return failed(why, fromMode(info.st_mode));
    }
    // O_NONBLOCK: a FIFO swapped in after the check must not hang open(); the second
    // check on the open descriptor closes that race.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return failed(why, openFailureOf(errno));
    }
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const OpenFailure reason = fromMode(info.st_mode);
        ::close(fd);
        return failed(why, reason);
    }
    if (why != nullptr) {
        *why = OpenFailure::None;
    }
    return fd;
}

} // namespace orthavel
