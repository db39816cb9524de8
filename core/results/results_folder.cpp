/*
 * Lists the result files under one folder, reads each up to a size bound and gathers the records
 * by id. readResultsFolder() drives it: listResultFiles() gives sorted paths, readResultFile()
 * turns each into a record or a reason, and a FolderReadBuilder merges them before take() hands
 * over the whole. Listing and reading each check what an entry is, since the folder can change
 * between the two. Failures travel as values, so one bad file does not stop the others.
 */
#include "results_folder.h"

#include <algorithm>
#include <cerrno>
#include <string_view>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orthavel {

namespace {

bool isResultName(std::string_view name)
{
    constexpr std::string_view suffix = ".json";
    return !name.empty() && name.front() != '.' && name.size() > suffix.size() &&
           name.substr(name.size() - suffix.size()) == suffix;
}

enum class EntryKind { File, Folder, Other };

// What an entry is, without following a link: from the listing where the file system says,
// from the entry itself where it does not (some FUSE and network mounts).
EntryKind kindOf(int folderFd, const dirent& entry)
{
    switch (entry.d_type) {
    case DT_REG:
        return EntryKind::File;
    case DT_DIR:
        return EntryKind::Folder;
    case DT_UNKNOWN:
        break;
    default:
        return EntryKind::Other;
    }
    struct stat info {};
    if (::fstatat(folderFd, entry.d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) {
        // Gone since the listing, or unreadable: let the reader name it.
        return EntryKind::File;
    }
    return S_ISREG(info.st_mode)   ? EntryKind::File
           : S_ISDIR(info.st_mode) ? EntryKind::Folder
                                   : EntryKind::Other;
}

// Lists the result names in one folder, and (at the top) its subfolders one level down.
bool listFolder(const std::string& folder, bool withSubfolders, std::vector<std::string>& paths,
                OpenFailure* why)
{
    // O_NOFOLLOW also covers a subfolder replaced by a link since its parent was listed: the open
    // fails and nothing is read through it.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        *why = openFailureOf(errno);
        return false;
    }
    // From here dir owns fd: closedir() closes both, while fd stays usable for the fstatat() in
    // kindOf().
    DIR* dir = ::fdopendir(fd);
    if (dir == nullptr) {
        *why = openFailureOf(errno);
        ::close(fd);
        return false;
    }
    const std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + '/';
    // Collected now and listed after closedir(), so only one folder is open at a time.
    std::vector<std::string> subfolders;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        // This also drops "." and "..", which would lead back to this folder and up to its parent.
        if (name.empty() || name.front() == '.') {
            continue;
        }
        switch (kindOf(fd, *entry)) {
        case EntryKind::File:
            if (isResultName(name)) {
                paths.push_back(prefix + std::string(name));
            }
            break;
        case EntryKind::Folder:
            if (withSubfolders) {
                subfolders.push_back(prefix + std::string(name));
            }
            break;
        case EntryKind::Other:
            break;
        }
    }
    ::closedir(dir);
    for (const std::string& sub : subfolders) {
        OpenFailure ignored = OpenFailure::None;
        // A subfolder the teacher may not read holds nothing this reader can show.
        listFolder(sub, false, paths, &ignored);
    }
    return true;
}

} // namespace

ResultFiles listResultFiles(const std::string& folder)
{
    ResultFiles files;
    // c_str() ends at the first NUL, so a path holding one would open a different, shorter path.
    if (folder.empty() || folder.find('\0') != std::string::npos) {
        files.complete = false;
        files.why = OpenFailure::Missing;
        return files;
    }
    files.complete = listFolder(folder, true, files.paths, &files.why);
    // readdir() promises no order; sorting fixes which file of a repeated id comes first, and so
    // which record is kept.
    std::sort(files.paths.begin(), files.paths.end());
    return files;
}

std::variant<ResultRecord, UnreadFile> readResultFile(const std::string& path)
{
    const auto unread = [&path](std::variant<OpenFailure, ResultReadError> why) {
        return UnreadFile{path, why};
    };
    if (path.empty() || path.find('\0') != std::string::npos) {
        return unread(OpenFailure::Missing);
    }
    struct stat info {};
    // lstat() looks at a link itself, which then fails the S_ISREG test. Checking before open()
    // matters too, as merely opening a device can have effects.
    if (::lstat(path.c_str(), &info) != 0) {
        return unread(openFailureOf(errno));
    }
    if (!S_ISREG(info.st_mode)) {
        return unread(S_ISDIR(info.st_mode) ? OpenFailure::Folder : OpenFailure::NotAFile);
    }
    // O_NOFOLLOW and O_NONBLOCK: a link or a FIFO swapped in after the check is refused,
    // not followed or waited on; the second check on the descriptor closes the race.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return unread(openFailureOf(errno));
    }
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return unread(OpenFailure::NotAFile);
    }
    // One byte past the bound tells a larger file without reading it all.
    std::string bytes(kMaxResultBytes + 1, '\0');
    std::size_t got = 0;
    // read() may give fewer bytes than asked, so the loop runs until the end of the file or a full
    // buffer.
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            ::close(fd);
            return unread(OpenFailure::Other);
        }
        if (n == 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    // Cuts off the zero filling, so the parser sees just the bytes read.
    bytes.resize(got);
    auto record = readResultRecord(bytes);
    if (auto* error = std::get_if<ResultReadError>(&record)) {
        return unread(*error);
    }
    return std::get<ResultRecord>(std::move(record));
}

void FolderReadBuilder::add(const std::string& path, std::variant<ResultRecord, UnreadFile> file)
{
    if (auto* failed = std::get_if<UnreadFile>(&file)) {
        m_read.unread.push_back(std::move(*failed));
        return;
    }
    ResultRecord& record = std::get<ResultRecord>(file);
    // Notes the index the record is about to get, or finds the earlier one. Files with ids x, y, x
    // put x at 0 and y at 1; the third adds its path to results[0] and its own record is dropped.
    // An index stays right when push_back() moves the vector's storage, as a pointer would not.
    const auto [at, added] = m_byId.try_emplace(record.id, m_read.results.size());
    if (!added) {
        m_read.results[at->second].paths.push_back(path);
        ++m_read.duplicates;
        return;
    }
    m_read.results.push_back({std::move(record), {path}});
}

FolderRead FolderReadBuilder::take()
{
    m_byId.clear();
    return std::move(m_read);
}

FolderRead readResultsFolder(const std::string& folder,
                             const std::function<void(std::size_t, std::size_t)>& progress,
                             const std::atomic<bool>* cancel)
{
    const ResultFiles files = listResultFiles(folder);
    FolderReadBuilder builder;
    for (std::size_t i = 0; i < files.paths.size(); ++i) {
        if (cancel != nullptr && cancel->load(std::memory_order_relaxed)) {
            break;
        }
        builder.add(files.paths[i], readResultFile(files.paths[i]));
        if (progress) {
            progress(i + 1, files.paths.size());
        }
    }
    FolderRead read = builder.take();
    // Both speak of the listing; a file that could not be read shows in unread and leaves complete
    // as it is.
    read.complete = files.complete;
    read.why = files.why;
    return read;
}

} // namespace orthavel
