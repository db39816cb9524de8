#include "result_outbox.h"

#include "temporary_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <random>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h> // renameat2
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orthavel {

namespace {

constexpr std::string_view kHeader = "orthavel-outbox 1\n";
constexpr std::string_view kEnding = ".result";
// A pending result is its record and four paths.
constexpr std::size_t kMaxPendingBytes = kMaxResultBytes + 4 * 4096 + 64;

bool isId(std::string_view id)
{
    return id.size() == 32 && std::all_of(id.begin(), id.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

// The outbox's own descriptor, as a folder, never through a link at its name.
int openOutbox(const std::string& outbox)
{
    return ::open(outbox.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// The whole of a small regular file in `folder`, or none.
std::optional<std::string> readSmallFile(int folder, const char* name)
{
    const int fd = ::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    struct stat about {};
    if (::fstat(fd, &about) != 0 || !S_ISREG(about.st_mode) ||
        static_cast<std::uintmax_t>(about.st_size) > kMaxPendingBytes) {
        ::close(fd);
        return std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(about.st_size) + 1, '\0');
    std::size_t at = 0;
    while (at < bytes.size()) {
        const ssize_t got = ::read(fd, bytes.data() + at, bytes.size() - at);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (got == 0) {
            break;
        }
        at += static_cast<std::size_t>(got);
    }
    ::close(fd);
    if (at > kMaxPendingBytes) {
        return std::nullopt;
    }
    bytes.resize(at);
    return bytes;
}

// The outbox's result files, oldest name order first (ids are random; the order only
// keeps deliveries alike from run to run).
std::vector<std::string> pendingNames(int outbox)
{
    std::vector<std::string> names;
    const int listing = ::dup(outbox);
    if (listing < 0) {
        return names;
    }
    DIR* folder = ::fdopendir(listing);
    if (folder == nullptr) {
        ::close(listing);
        return names;
    }
    // A duplicate shares its position with the outbox's own descriptor: from the start.
    ::rewinddir(folder);
    while (const dirent* entry = ::readdir(folder)) {
        const std::string_view name = entry->d_name;
        if (name.size() == 32 + kEnding.size() && name.ends_with(kEnding) &&
            isId(name.substr(0, 32))) {
            names.emplace_back(name);
        }
        // Bounded: an outbox of thousands is a fault, and the rest waits for the next round.
        if (names.size() >= 10000) {
            break;
        }
    }
    ::closedir(folder);
    std::sort(names.begin(), names.end());
    return names;
}

// Removes what a keep killed halfway left in the outbox: temporary files no keep has
// touched for ten minutes.
void removeStaleTemporaries(int outbox)
{
    const int listing = ::dup(outbox);
    DIR* folder = listing < 0 ? nullptr : ::fdopendir(listing);
    if (folder == nullptr) {
        if (listing >= 0) {
            ::close(listing);
        }
        return;
    }
    ::rewinddir(folder);
    const time_t now = ::time(nullptr);
    std::vector<std::string> stale;
    while (const dirent* entry = ::readdir(folder)) {
        const std::string_view name = entry->d_name;
        struct stat about {};
        if (name.size() > 5 && name.front() == '.' && name.ends_with(".tmp") &&
            ::fstatat(outbox, entry->d_name, &about, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(about.st_mode) && about.st_mtime < now - 600) {
            stale.emplace_back(name);
        }
    }
    ::closedir(folder);
    for (const std::string& name : stale) {
        ::unlinkat(outbox, name.c_str(), 0);
    }
}

} // namespace

std::string outboxFolder()
{
    const char* data = std::getenv("XDG_DATA_HOME");
    std::string base;
    if (data != nullptr && data[0] == '/') {
        base = data;
    } else if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') {
        base = std::string(home) + "/.local/share";
    } else {
        return {};
    }
    return base + "/orthavel/outbox";
}

int prepareOutbox(const std::string& outbox)
{
    if (outbox.empty() || outbox.front() != '/') {
        return ENOENT;
    }
    // Each folder on the way, as the desktop would make it; the last one the pupil's alone.
    for (std::size_t slash = outbox.find('/', 1); slash != std::string::npos;
         slash = outbox.find('/', slash + 1)) {
        const std::string part = outbox.substr(0, slash);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            return errno;
        }
    }
    if (::mkdir(outbox.c_str(), 0700) != 0 && errno != EEXIST) {
        return errno;
    }
    const int fd = openOutbox(outbox);
    if (fd < 0) {
        return errno;
    }
    struct stat about {};
    int error = 0;
    if (::fstat(fd, &about) != 0) {
        error = errno;
    } else if (about.st_uid != ::geteuid()) {
        error = EPERM;
    } else if ((about.st_mode & 07777) != 0700 && ::fchmod(fd, 0700) != 0) {
        error = errno;
    }
    ::close(fd);
    return error;
}

namespace {

// The outbox's descriptor, the outbox made (or its mode mended) first only when it is not
// already the pupil's alone: a finish on the window's thread then costs two system calls
// here, not one for each folder on the way.
int openPreparedOutbox(const std::string& outbox, int& error)
{
    if (const int fd = openOutbox(outbox); fd >= 0) {
        struct stat about {};
        if (::fstat(fd, &about) == 0 && about.st_uid == ::geteuid() &&
            (about.st_mode & 07777) == 0700) {
            return fd;
        }
        ::close(fd);
    }
    if (error = prepareOutbox(outbox); error != 0) {
        return -1;
    }
    const int fd = openOutbox(outbox);
    error = fd < 0 ? errno : 0;
    return fd;
}

// A new, empty file in the outbox named ".", twelve random hex digits and ".tmp", created
// exclusively (never through a link), mode 0600 less the umask, for writing.
int createTemporary(int outbox, std::string& name)
{
    static constexpr std::string_view kDigits = "0123456789abcdef";
    std::mt19937_64 random(std::random_device{}());
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = ".";
        std::uint64_t bits = random();
        for (int i = 0; i < 12; ++i, bits >>= 4) {
            name += kDigits[bits & 0xFu];
        }
        name += ".tmp";
        const int fd = ::openat(outbox, name.c_str(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    errno = EEXIST;
    return -1;
}

// A result into the outbox under a temporary name, renamed to its own when whole; with
// `flush`, the file and then the outbox's name for it flushed to the disk.
int storeInOutbox(const std::string& outbox, const PendingResult& result, bool flush)
{
    if (!isId(result.id)) {
        return EINVAL;
    }
    std::string bytes(kHeader);
    for (const std::string* part :
         {&result.to.folder, &result.to.subfolder, &result.to.fileName, &result.to.otherName}) {
        if (part->find('\0') != std::string::npos) {
            return EINVAL;
        }
        bytes += *part;
        bytes += '\0';
    }
    bytes += result.bytes;
    bytes += '\0';

    int error = 0;
    const int folder = openPreparedOutbox(outbox, error);
    if (folder < 0) {
        return error;
    }
    std::string temporary;
    const int fd = createTemporary(folder, temporary);
    if (fd < 0) {
        error = errno;
        ::close(folder);
        return error;
    }
    const std::string name = result.id + std::string(kEnding);
    // 0600 exactly, whatever the umask: the outbox reads it back.
    bool whole = ::fchmod(fd, 0600) == 0 && writeAll(fd, bytes) && (!flush || ::fsync(fd) == 0);
    error = whole ? 0 : errno;
    if (::close(fd) != 0 && whole) {
        whole = false;
        error = errno;
    }
    // Its name only when whole; the same result kept twice is one file.
    if (whole && ::renameat(folder, temporary.c_str(), folder, name.c_str()) != 0) {
        whole = false;
        error = errno;
    }
    if (!whole) {
        ::unlinkat(folder, temporary.c_str(), 0);
    } else if (flush) {
        ::fsync(folder);
    }
    ::close(folder);
    return error;
}

} // namespace

int keepInOutbox(const std::string& outbox, const PendingResult& result)
{
    return storeInOutbox(outbox, result, true);
}

int putInOutbox(const std::string& outbox, const PendingResult& result)
{
    return storeInOutbox(outbox, result, false);
}

int flushOutboxResult(const std::string& outbox, const std::string& id)
{
    if (!isId(id)) {
        return EINVAL;
    }
    const int folder = openOutbox(outbox);
    if (folder < 0) {
        return errno;
    }
    const std::string name = id + std::string(kEnding);
    const int fd = ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    int error = 0;
    struct stat about {};
    if (fd < 0) {
        error = errno;
    } else if (::fstat(fd, &about) != 0) {
        error = errno;
    } else if (!S_ISREG(about.st_mode)) {
        error = EINVAL;
    } else if (::fsync(fd) != 0) {
        error = errno;
    }
    if (fd >= 0) {
        ::close(fd);
    }
    // The outbox's name for it, too: a power cut must not take the rename back.
    if (error == 0 && ::fsync(folder) != 0) {
        error = errno;
    }
    ::close(folder);
    return error;
}

std::optional<PendingResult> readPendingResult(std::string_view bytes)
{
    if (!bytes.starts_with(kHeader) || bytes.size() > kMaxPendingBytes) {
        return std::nullopt;
    }
    bytes.remove_prefix(kHeader.size());
    std::string parts[5];
    for (std::string& part : parts) {
        const auto end = bytes.find('\0');
        if (end == std::string_view::npos) {
            return std::nullopt;
        }
        part = bytes.substr(0, end);
        bytes.remove_prefix(end + 1);
    }
    if (!bytes.empty() || parts[0].empty() || parts[1].empty() || parts[2].empty() ||
        parts[1].find('/') != std::string::npos || parts[2].find('/') != std::string::npos ||
        parts[3].find('/') != std::string::npos || parts[1] == "." || parts[1] == ".." ||
        parts[2].front() == '.' || (!parts[3].empty() && parts[3].front() == '.')) {
        return std::nullopt;
    }
    const auto record = readResultRecord(parts[4]);
    const auto* read = std::get_if<ResultRecord>(&record);
    if (read == nullptr) {
        return std::nullopt;
    }
    return PendingResult{
        read->id,
        {std::move(parts[0]), std::move(parts[1]), std::move(parts[2]), std::move(parts[3])},
        std::move(parts[4])};
}

OutboxDelivery deliverOutbox(const std::string& outbox)
{
    OutboxDelivery delivery;
    const int folder = openOutbox(outbox);
    if (folder < 0) {
        return delivery;
    }
    // One delivery of an outbox at a time, across windows and runs: the next round takes
    // what another leaves.
    if (::flock(folder, LOCK_EX | LOCK_NB) != 0) {
        ::close(folder);
        return delivery;
    }
    removeStaleTemporaries(folder);
    std::vector<std::string> failedFolders;
    for (const std::string& name : pendingNames(folder)) {
        const auto bytes = readSmallFile(folder, name.c_str());
        const auto pending = bytes ? readPendingResult(*bytes) : std::nullopt;
        if (!pending || pending->id != name.substr(0, 32)) {
            continue;
        }
        if (std::find(failedFolders.begin(), failedFolders.end(), pending->to.folder) !=
            failedFolders.end()) {
            ++delivery.waiting;
            continue;
        }
        const ResultWriteOutcome outcome = writeResult(pending->to, pending->bytes);
        if (!outcome.written) {
            ++delivery.waiting;
            failedFolders.push_back(pending->to.folder);
            if (delivery.cause == WriteFailure::None) {
                delivery.cause = outcome.cause;
                delivery.errorNumber = outcome.errorNumber;
                delivery.folder = pending->to.folder;
            }
            continue;
        }
        // Only now, with the result at its name, does it leave the outbox.
        if (::unlinkat(folder, name.c_str(), 0) == 0) {
            ++delivery.delivered;
        } else {
            ++delivery.waiting;
        }
    }
    ::fsync(folder);
    ::close(folder); // and the lock with it
    return delivery;
}

FinishDelivery keepAndDeliver(const std::string& outbox, const PendingResult& result)
{
    FinishDelivery finish;
    finish.outboxError = keepInOutbox(outbox, result);
    finish.kept = finish.outboxError == 0;
    if (!finish.kept) {
        const ResultWriteOutcome outcome = writeResult(result.to, result.bytes);
        finish.kept = outcome.written;
        if (!outcome.written) {
            finish.delivery.cause = outcome.cause;
            finish.delivery.errorNumber = outcome.errorNumber;
            finish.delivery.folder = result.to.folder;
            finish.delivery.waiting = 1;
            return finish;
        }
        finish.delivery.delivered = 1;
    }
    const OutboxDelivery rest = deliverOutbox(outbox);
    finish.delivery.delivered += rest.delivered;
    finish.delivery.waiting += rest.waiting;
    if (finish.delivery.cause == WriteFailure::None) {
        finish.delivery.cause = rest.cause;
        finish.delivery.errorNumber = rest.errorNumber;
        finish.delivery.folder = rest.folder;
    }
    return finish;
}

} // namespace orthavel
