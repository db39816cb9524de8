#include "list_writer.h"

#include "list_language.h"
#include "temporary_file.h"
#include "text_encoding.h"

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orthavel {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Whether the reader, meeting this field without quotes, gives back exactly these bytes:
// it would stop at a comma or line end, skip blanks in front, drop blanks at the end, and
// take a leading quote as the start of a quoted field.
bool readsBackUnquoted(std::string_view field)
{
    return !field.empty() && field.find_first_of(",\r\n") == std::string_view::npos &&
           !isBlank(field.front()) && field.front() != '"' && !isBlank(field.back());
}

// Appends one field as the reader will read it back, or says why no file can hold it.
std::optional<ListWriteErrorKind> appendField(std::string& text, std::string_view field)
{
    if (field.size() > kMaxFieldBytes) {
        return ListWriteErrorKind::FieldTooLong;
    }
    // The reader takes a field that is not valid UTF-8 as Windows-1252 and so would change
    // it; the program's texts are UTF-8, so such a field is a fault, not a guess to make.
    if (toUtf8(field) != field) {
        return ListWriteErrorKind::NotUtf8;
    }
    if (field.find('"') == std::string_view::npos) {
        // Quoted, a field keeps everything: commas, line ends, blanks at either end.
        text += '"';
        text += field;
        text += '"';
        return std::nullopt;
    }
    // A quoted field ends at its first quote, so a field holding one can go only unquoted.
    if (!readsBackUnquoted(field)) {
        return ListWriteErrorKind::QuoteNotWritten;
    }
    // The reader skips a byte order mark at the start of the file, which would take
    // U+FEFF off an unquoted first word; a blank in front is skipped instead and keeps it.
    if (text.empty() && field.starts_with(kBom)) {
        text += ' ';
    }
    text += field;
    return std::nullopt;
}

} // namespace

WriteFailure writeFailureOf(int errorNumber)
{
    switch (errorNumber) {
    case ENOENT:
    case ENOTDIR:
        return WriteFailure::Missing;
    case EACCES:
    case EPERM:
        return WriteFailure::NotPermitted;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return WriteFailure::NoSpace;
    case EROFS:
        return WriteFailure::ReadOnly;
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
        return WriteFailure::BadName;
    default:
        return WriteFailure::Other;
    }
}

namespace {

ListWriteError fileError(ListWriteErrorKind kind, int errorNumber)
{
    return {kind, -1, ListField::Word, writeFailureOf(errorNumber), errorNumber};
}

// Writes the list's text to the new, open file `fd` under `temporary`; closes it, and
// removes it on failure.
std::optional<ListWriteError> fillListFile(int fd, const std::string& temporary,
                                           std::string_view text, const struct stat* old)
{
    const auto abandon = [&temporary](ListWriteErrorKind kind, int errorNumber) {
        ::unlink(temporary.c_str());
        return fileError(kind, errorNumber);
    };
    // A list shared with colleagues must stay readable by them once it is saved again.
    const bool written = writeAll(fd, text) &&
                         (old == nullptr || ::fchmod(fd, old->st_mode & 07777) == 0) &&
                         ::fsync(fd) == 0;
    const int writeErrno = errno;
    // Some file systems (NFS) report a failed write only when the file is closed.
    if (::close(fd) != 0 && written) {
        return abandon(ListWriteErrorKind::CannotWrite, errno);
    }
    if (!written) {
        return abandon(ListWriteErrorKind::CannotWrite, writeErrno);
    }
    return std::nullopt;
}

// What replacing `target` would replace: its status in `old`, or an error for a target
// that is no file. `exists` says whether there is one.
std::optional<ListWriteError> checkTarget(const std::string& target, struct stat& old, bool& exists)
{
    exists = ::stat(target.c_str(), &old) == 0;
    // Renaming over a FIFO or a device would quietly put a file in its place.
    if (exists && !S_ISREG(old.st_mode)) {
        return ListWriteError{ListWriteErrorKind::NotAFile};
    }
    return std::nullopt;
}

} // namespace

// A dangling link cannot be followed and is replaced itself.
std::string listSaveTarget(const std::string& path)
{
    struct stat link {};
    if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) {
        return path;
    }
    const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr),
                                                               &std::free);
    return resolved ? std::string(resolved.get()) : path;
}

std::optional<ListWriteError> stageListFile(const std::string& target, std::string_view text,
                                            const std::string& temporary)
{
    struct stat old {};
    bool replacing = false;
    if (auto refused = checkTarget(target, old, replacing)) {
        return refused;
    }
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        return fileError(ListWriteErrorKind::CannotCreate, errno);
    }
    return fillListFile(fd, temporary, text, replacing ? &old : nullptr);
}

std::optional<ListWriteError> commitListFile(const std::string& temporary,
                                             const std::string& target)
{
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const int why = errno;
        ::unlink(temporary.c_str());
        return fileError(ListWriteErrorKind::CannotReplace, why);
    }
    // The new name lasts a power cut only once the folder is on disk too. The list is in
    // place already, so a folder that cannot be flushed is no reason to report a failure.
    const std::string folder = folderOf(target);
    const int folderFd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return std::nullopt;
}

std::variant<std::string, ListWriteError>
listText(const WordEntries& entries, std::string_view language, std::string_view resultsFolder)
{
    std::string text;
    for (int entry = 0; entry < kListEntries; ++entry) {
        const WordEntry& row = entries[static_cast<std::size_t>(entry)];
        if (auto refused = appendField(text, row.word)) {
            return ListWriteError{*refused, entry, ListField::Word};
        }
        text += ',';
        if (auto refused = appendField(text, row.sound)) {
            return ListWriteError{*refused, entry, ListField::Sound};
        }
        text += "\r\n";
    }
    // After the twentieth field, where the test never reads: a list with it loads for the
    // test exactly as one without.
    if (!language.empty()) {
        if (!isLanguageTag(language)) {
            return ListWriteError{ListWriteErrorKind::NotALanguage};
        }
        text += '"';
        text += kLanguageField;
        text += "\",\"";
        text += language;
        text += "\"\r\n";
    }
    if (!resultsFolder.empty()) {
        text += '"';
        text += kResultsField;
        text += "\",";
        if (auto refused = appendField(text, resultsFolder)) {
            return ListWriteError{*refused};
        }
        text += "\r\n";
    }
    return text;
}

std::optional<ListWriteError> writeWordList(const std::string& path, const WordEntries& entries,
                                            std::string_view language,
                                            std::string_view resultsFolder)
{
    auto made = listText(entries, language, resultsFolder);
    if (auto* refused = std::get_if<ListWriteError>(&made)) {
        return *refused;
    }
    const std::string& text = std::get<std::string>(made);
    if (path.empty()) {
        return fileError(ListWriteErrorKind::CannotCreate, ENOENT);
    }

    const std::string target = listSaveTarget(path);
    struct stat old {};
    bool replacing = false;
    if (auto refused = checkTarget(target, old, replacing)) {
        return refused;
    }
    std::string temporary;
    const int fd = createUniqueFile(folderOf(target), ".orthavel-save-", "", temporary);
    if (fd < 0) {
        return fileError(ListWriteErrorKind::CannotCreate, errno);
    }
    if (auto refused = fillListFile(fd, temporary, text, replacing ? &old : nullptr)) {
        return refused;
    }
    return commitListFile(temporary, target);
}

} // namespace orthavel
