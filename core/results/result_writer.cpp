#include "result_writer.h"

#include "temporary_file.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <random>

#include <fcntl.h>
#include <stdio.h> // renameat2, RENAME_NOREPLACE
#include <sys/stat.h>
#include <unistd.h>

namespace orthavel {

namespace {

// Length in bytes of the UTF-8 character that starts with `lead`, or 0 for a byte that
// starts none.
std::size_t utf8Length(unsigned char lead)
{
    if (lead < 0x80) {
        return 1;
    }
    if (lead >= 0xc2 && lead <= 0xdf) {
        return 2;
    }
    if (lead >= 0xe0 && lead <= 0xef) {
        return 3;
    }
    if (lead >= 0xf0 && lead <= 0xf4) {
        return 4;
    }
    return 0;
}

// Whether `text` holds a whole, well-formed UTF-8 character of `length` bytes at `at`.
bool wholeCharacter(std::string_view text, std::size_t at, std::size_t length)
{
    if (length == 0 || at + length > text.size()) {
        return false;
    }
    for (std::size_t k = 1; k < length; ++k) {
        if ((static_cast<unsigned char>(text[at + k]) & 0xc0) != 0x80) {
            return false;
        }
    }
    const auto lead = static_cast<unsigned char>(text[at]);
    const auto second = length > 1 ? static_cast<unsigned char>(text[at + 1]) : 0;
    // Overlong forms, surrogates and code points past U+10FFFF.
    return !((lead == 0xe0 && second < 0xa0) || (lead == 0xed && second > 0x9f) ||
             (lead == 0xf0 && second < 0x90) || (lead == 0xf4 && second > 0x8f));
}

bool refusedInNames(unsigned char c)
{
    static constexpr std::string_view kRefused = "/\\:*?\"<>|";
    return c < 0x20 || c == 0x7f || kRefused.find(static_cast<char>(c)) != std::string_view::npos;
}

std::string trimmed(std::string text)
{
    const auto end = text.find_last_not_of(" .");
    text.erase(end == std::string::npos ? 0 : end + 1);
    const auto begin = text.find_first_not_of(" .");
    text.erase(0, begin == std::string::npos ? text.size() : begin);
    return text;
}

// "2026-03-04 091502" from a record's "2026-03-04T09:15:02+01:00": the time as the pupil's
// machine showed it, which sorts with the day.
std::string nameTime(std::string_view finished)
{
    if (!isRecordTime(finished)) {
        return "0000-00-00 000000";
    }
    std::string out(finished.substr(0, 10));
    out += ' ';
    out += finished.substr(11, 2);
    out += finished.substr(14, 2);
    out += finished.substr(17, 2);
    return out;
}

std::string nameWithId(const ResultRecord& record, std::string_view id)
{
    const std::string& who = record.pupilName.empty() ? record.account : record.pupilName;
    std::string name = nameTime(record.finished);
    for (const std::string& part :
         {fileNamePart(who), fileNamePart(record.host, 32), fileNamePart(id, 32)}) {
        if (!part.empty()) {
            name += ' ';
            name += part;
        }
    }
    return name + ".json";
}

void closeKeepingErrno(int fd)
{
    const int saved = errno;
    ::close(fd);
    errno = saved;
}

ResultWriteOutcome failed(int errorNumber)
{
    return {false, writeFailureOf(errorNumber), errorNumber, {}};
}

// Whether the file at `name` in `folder` is a regular file holding exactly `bytes`: the
// same result, delivered before. Never follows a link, never blocks on a FIFO.
bool holdsSameBytes(int folder, const std::string& name, std::string_view bytes)
{
    const int fd = ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    struct stat about {};
    bool same = ::fstat(fd, &about) == 0 && S_ISREG(about.st_mode) &&
                static_cast<std::uintmax_t>(about.st_size) == bytes.size();
    std::array<char, 8192> buffer{};
    std::size_t at = 0;
    while (same) {
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            same = got == 0 && at == bytes.size();
            break;
        }
        const auto n = static_cast<std::size_t>(got);
        same = at + n <= bytes.size() && bytes.substr(at, n) == std::string_view(buffer.data(), n);
        at += n;
    }
    ::close(fd);
    return same;
}

// A new, empty file in `folder` under a name starting with "." that no file has: created
// exclusively (O_EXCL never follows a link at the name), for writing.
int createTemporary(int folder, std::string& name)
{
    static constexpr std::string_view kDigits = "0123456789abcdef";
    std::mt19937_64 random(std::random_device{}());
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = ".orthavel-";
        std::uint64_t bits = random();
        for (int i = 0; i < 16; ++i, bits >>= 4) {
            name += kDigits[bits & 0xFu];
        }
        name += ".tmp";
        const int fd = ::openat(folder, name.c_str(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    errno = EEXIST;
    return -1;
}

// Gives the temporary file `from` the name `to`, never taking it from a file that has it:
// 0, or the errno (EEXIST when the name is taken). A file system that cannot rename without
// replacing (an SMB share through FUSE, some network file systems) gets a hard link and the
// temporary name removed; one that has no hard links either (FAT, some SMB servers) gets
// the name checked free just before a plain rename. The name ends in random digits that
// appear nowhere before the rename, so nothing can take it in between but by chance.
int nameWithoutReplacing(int folder, const std::string& from, const std::string& to)
{
    if (::renameat2(folder, from.c_str(), folder, to.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP && errno != EOPNOTSUPP) {
        return errno;
    }
    if (::linkat(folder, from.c_str(), folder, to.c_str(), 0) == 0) {
        ::unlinkat(folder, from.c_str(), 0);
        return 0;
    }
    if (errno != EPERM && errno != ENOSYS && errno != ENOTSUP && errno != EOPNOTSUPP &&
        errno != EMLINK) {
        return errno;
    }
    struct stat there {};
    if (::fstatat(folder, to.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0) {
        return EEXIST;
    }
    if (errno != ENOENT) {
        return errno;
    }
    return ::renameat(folder, from.c_str(), folder, to.c_str()) == 0 ? 0 : errno;
}

} // namespace

std::string fileNamePart(std::string_view text, std::size_t maxBytes)
{
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = utf8Length(lead);
        if (!wholeCharacter(text, at, length)) {
            out += '_';
            ++at;
            continue;
        }
        if (length == 1 && refusedInNames(lead)) {
            out += '_';
        } else {
            out.append(text.substr(at, length));
        }
        at += length;
    }
    out = trimmed(std::move(out));
    if (out.size() > maxBytes) {
        std::size_t cut = maxBytes;
        while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xc0) == 0x80) {
            --cut;
        }
        out = trimmed(out.substr(0, cut));
    }
    return out;
}

std::string resultsSubfolderName(std::string_view listFileName)
{
    const auto slash = listFileName.rfind('/');
    if (slash != std::string_view::npos) {
        listFileName.remove_prefix(slash + 1);
    }
    if (listFileName.size() > 4) {
        std::string ending(listFileName.substr(listFileName.size() - 4));
        for (char& c : ending) {
            c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        }
        if (ending == ".tst") {
            listFileName.remove_suffix(4);
        }
    }
    std::string name = fileNamePart(listFileName, 96);
    return name.empty() ? std::string("list") : name;
}

std::string resultFileName(const ResultRecord& record)
{
    return nameWithId(record, std::string_view(record.id).substr(0, 8));
}

std::string resultFileNameWithWholeId(const ResultRecord& record)
{
    return nameWithId(record, record.id);
}

ResultWriteOutcome writeResult(const ResultDestination& to, std::string_view bytes)
{
    // The teacher's own path may pass through links; what is in the share may not.
    const int results = ::open(to.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (results < 0) {
        return failed(errno);
    }
    if (::mkdirat(results, to.subfolder.c_str(), 0777) != 0 && errno != EEXIST) {
        const int error = errno;
        ::close(results);
        return failed(error);
    }
    const int folder =
        ::openat(results, to.subfolder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0) {
        const int error = errno;
        ::close(results);
        return failed(error);
    }
    ::close(results);

    std::string temporary;
    const int fd = createTemporary(folder, temporary);
    if (fd < 0) {
        const int error = errno;
        ::close(folder);
        return failed(error);
    }
    // The result is whole on the file server before it has its name; a share's write
    // errors may only show at the flush or the close.
    bool whole = writeAll(fd, bytes) && ::fsync(fd) == 0;
    if (!whole) {
        closeKeepingErrno(fd);
    } else {
        whole = ::close(fd) == 0;
    }
    if (!whole) {
        const int error = errno;
        ::unlinkat(folder, temporary.c_str(), 0);
        ::close(folder);
        return failed(error);
    }

    ResultWriteOutcome outcome;
    bool renamed = false;
    for (const std::string* name : {&to.fileName, &to.otherName}) {
        if (name->empty()) {
            continue;
        }
        const int error = nameWithoutReplacing(folder, temporary, *name);
        renamed = error == 0;
        if (renamed || (error == EEXIST && holdsSameBytes(folder, *name, bytes))) {
            outcome = {true, WriteFailure::None, 0, *name};
            break;
        }
        outcome = failed(error);
        if (error != EEXIST) {
            break;
        }
    }
    if (!renamed) {
        ::unlinkat(folder, temporary.c_str(), 0);
    }
    if (outcome.written) {
        // The new name itself lasts through a power cut on the server's side.
        ::fsync(folder);
    }
    ::close(folder);
    return outcome;
}

} // namespace orthavel
