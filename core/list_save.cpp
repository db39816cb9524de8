#include "list_save.h"

#include "regular_file.h"
#include "sound_naming.h"
#include "sound_path.h"
#include "temporary_file.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orthavel {

namespace {

namespace fs = std::filesystem;

std::string fileNameOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The folder itself, for the file system's calls ("." for the current one).
fs::path folderPath(const std::string& folder)
{
    return folder.empty() ? fs::path(".") : fs::path(folder);
}

// Whether the file at `path` sits directly in `folder`, by the folders' identity rather
// than their spelling ("lists/../lists/").
bool directlyIn(const std::string& path, const std::string& folder)
{
    std::error_code error;
    const fs::path parent = fs::path(path).parent_path();
    return fs::equivalent(parent.empty() ? fs::path(".") : parent, folderPath(folder), error);
}

enum class Presence { None, File, Other };

Presence presenceOf(const std::string& path)
{
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        return errno == ENOENT ? Presence::None : Presence::Other;
    }
    return S_ISREG(info.st_mode) ? Presence::File : Presence::Other;
}

ListSaveError soundError(int row, int errorNumber)
{
    return {ListSaveError::Step::Sound, row, writeFailureOf(errorNumber), errorNumber, {}};
}

// Copies the file at `from` into the open, empty file `to`, and flushes it to disk; 0 or
// the errno of the failure.
int copyInto(const std::string& from, int to)
{
    OpenFailure why = OpenFailure::None;
    const int source = openRegularFile(from, &why);
    if (source < 0) {
        return why == OpenFailure::Missing ? ENOENT : EACCES;
    }
    std::vector<char> buffer(64 * 1024);
    int failure = 0;
    for (;;) {
        const ssize_t got = ::read(source, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            failure = errno;
            break;
        }
        if (got == 0) {
            break;
        }
        if (!writeAll(to, std::string_view(buffer.data(), static_cast<std::size_t>(got)))) {
            failure = errno;
            break;
        }
    }
    ::close(source);
    if (failure == 0 && ::fsync(to) != 0) {
        failure = errno;
    }
    return failure;
}

// Moves `from` to `to`, which must not exist: a file that has appeared there since the
// plan was made is never overwritten.
bool moveIntoPlace(const std::string& from, const std::string& to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    // File systems without the flag (some network ones) refuse it; look first instead.
    if (errno != EINVAL) {
        return false;
    }
    if (presenceOf(to) != Presence::None) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

// ---- The journal of a save under way ----------------------------------------------
//
// Beside the list, ".orthavel-<h>-journal", where <h> is a hash of the list's file name
// (so that two lists of one folder never share one, and a long list name still leaves
// room): what the save makes and removes. Every file it makes before the list is in
// place has a name under the same ".orthavel-<h>-" prefix, so nothing of a teacher's is
// ever taken for one of them. The journal is locked (flock) while its save runs.
//
// Its text: a header line, the phase (one byte: 'S' while the new files are written, 'M'
// once they are all on disk and the moves begin), then one record a line, each a tag,
// the name's length in bytes, ':' and the name: 'L' the new list's temporary file, then
// for each new sound 'N' its name, 'S' its temporary file and 'B' where the file it
// replaces is set aside (empty for none), and 'D' for each file removed once the list is
// in place.

constexpr std::string_view kJournalHeader = "orthavel list save 1\n";
constexpr std::size_t kPhaseAt = kJournalHeader.size();
constexpr char kStaging = 'S';
constexpr char kMoving = 'M';

struct JournalFile {
    std::string name;   // in the list's folder
    std::string stage;  // the new sound until it is moved there
    std::string backup; // the file it replaces, set aside; empty for none
};

struct Journal {
    std::string listTemporary; // in the folder of the file the list's path leads to
    std::vector<JournalFile> files;
    std::vector<std::string> dropped;
};

// The save's prefix for the list at `path`: FNV-1a of its file name, in hex.
std::string savePrefix(const std::string& path)
{
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : fileNameOf(path)) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    static constexpr std::string_view kDigits = "0123456789abcdef";
    std::string prefix = ".orthavel-";
    for (int shift = 60; shift >= 0; shift -= 4) {
        prefix += kDigits[(hash >> shift) & 0xFu];
    }
    return prefix + "-";
}

void appendRecord(std::string& text, char tag, const std::string& name)
{
    text += tag;
    text += std::to_string(name.size());
    text += ':';
    text += name;
    text += '\n';
}

std::string journalText(const Journal& journal)
{
    std::string text(kJournalHeader);
    text += kStaging;
    text += '\n';
    appendRecord(text, 'L', journal.listTemporary);
    for (const JournalFile& file : journal.files) {
        appendRecord(text, 'N', file.name);
        appendRecord(text, 'S', file.stage);
        appendRecord(text, 'B', file.backup);
    }
    for (const std::string& name : journal.dropped) {
        appendRecord(text, 'D', name);
    }
    return text;
}

// A name a journal may give: one file directly in the folder.
bool plainName(std::string_view name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

// The journal in `text`, whose names must be plain and, for the save's own temporary
// files, carry `prefix`; none when it is anything else (a journal cut off as it was first
// written: nothing else of that save was made yet).
std::optional<Journal> parseJournal(std::string_view text, const std::string& prefix,
                                    const std::string& listName, char& phase)
{
    if (!text.starts_with(kJournalHeader) || text.size() < kPhaseAt + 2 ||
        text[kPhaseAt + 1] != '\n') {
        return std::nullopt;
    }
    phase = text[kPhaseAt];
    if (phase != kStaging && phase != kMoving) {
        return std::nullopt;
    }
    text.remove_prefix(kPhaseAt + 2);
    std::vector<std::pair<char, std::string>> records;
    while (!text.empty()) {
        const char tag = text.front();
        text.remove_prefix(1);
        std::size_t length = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
        const auto digits = static_cast<std::size_t>(end - text.data());
        if (error != std::errc() || digits == 0 || digits >= text.size() || text[digits] != ':' ||
            text.size() - digits - 1 < length + 1 || text[digits + 1 + length] != '\n') {
            return std::nullopt;
        }
        records.emplace_back(tag, std::string(text.substr(digits + 1, length)));
        text.remove_prefix(digits + 2 + length);
    }
    const auto ours = [&prefix](const std::string& name) {
        return plainName(name) && name.starts_with(prefix);
    };
    // No save makes or removes a sound under the list's own name.
    const auto sound = [&listName](const std::string& name) {
        return plainName(name) && name != listName;
    };
    if (records.empty() || records.front().first != 'L' || !ours(records.front().second)) {
        return std::nullopt;
    }
    Journal journal;
    journal.listTemporary = records.front().second;
    std::size_t at = 1;
    while (at + 2 < records.size() && records[at].first == 'N') {
        const auto& [n, name] = records[at];
        const auto& [s, stage] = records[at + 1];
        const auto& [b, backup] = records[at + 2];
        if (s != 'S' || b != 'B' || !sound(name) || !ours(stage) ||
            !(backup.empty() || ours(backup))) {
            return std::nullopt;
        }
        journal.files.push_back({name, stage, backup});
        at += 3;
    }
    for (; at < records.size(); ++at) {
        if (records[at].first != 'D' || !sound(records[at].second)) {
            return std::nullopt;
        }
        journal.dropped.push_back(records[at].second);
    }
    return journal;
}

void syncFolder(const std::string& folder)
{
    const int fd = ::open(folderPath(folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Removes `path` when it is a file (never a folder or what a link points to).
void removeFile(const std::string& path)
{
    if (presenceOf(path) == Presence::File) {
        ::unlink(path.c_str());
    }
}

// Whether the save the journal describes took effect: in the moving phase, the list's
// temporary file is gone only once it has been renamed over the list.
bool tookEffect(const Journal& journal, char phase, const std::string& listFolder)
{
    return phase == kMoving && presenceOf(listFolder + journal.listTemporary) == Presence::None;
}

// Finishes (`saved`) or undoes the save the journal describes, and removes its temporary
// files. `folder` holds the sounds and the journal, `listFolder` the list file itself
// (another when the list's path is a symbolic link).
void settle(const Journal& journal, char phase, bool saved, const std::string& folder,
            const std::string& listFolder)
{
    for (const JournalFile& file : journal.files) {
        const std::string stage = folder + file.stage;
        const std::string backup = file.backup.empty() ? std::string() : folder + file.backup;
        const bool staged = presenceOf(stage) == Presence::File;
        removeFile(stage);
        const bool setAside = !backup.empty() && presenceOf(backup) == Presence::File;
        if (saved) {
            if (setAside) {
                ::unlink(backup.c_str());
            }
        } else if (setAside) {
            ::rename(backup.c_str(), (folder + file.name).c_str());
        } else if (phase == kMoving && !staged) {
            // Moved into place, where nothing was (it was moved without replacing): the
            // new sound is this save's own.
            removeFile(folder + file.name);
        }
    }
    if (saved) {
        for (const std::string& name : journal.dropped) {
            removeFile(folder + name);
        }
    }
    removeFile(listFolder + journal.listTemporary);
    syncFolder(folder);
}

// The journal of the list at `path`, open and locked for as long as this lives.
class JournalLock {
public:
    // Opens (and, with `create`, makes) the journal and takes its lock without waiting.
    JournalLock(std::string path, bool create) : m_path(std::move(path))
    {
        for (int attempt = 0; attempt < 3; ++attempt) {
            const int flags = O_RDWR | O_CLOEXEC | O_NOFOLLOW | (create ? O_CREAT : 0);
            m_fd = ::open(m_path.c_str(), flags, 0666);
            if (m_fd < 0) {
                m_error = errno;
                return;
            }
            if (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
                m_error = errno == EWOULDBLOCK ? EBUSY : errno;
                close();
                return;
            }
            // Another save may have removed the journal between the open and the lock:
            // the lock then holds a file no one else will find. Open it again.
            struct stat held {};
            struct stat named {};
            if (::fstat(m_fd, &held) == 0 && ::lstat(m_path.c_str(), &named) == 0 &&
                held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
                m_error = S_ISREG(held.st_mode) ? 0 : EEXIST;
                m_ownedByUser = held.st_uid == ::geteuid();
                if (m_error != 0) {
                    close();
                }
                return;
            }
            close();
        }
        m_error = EBUSY;
    }
    ~JournalLock() { close(); }
    JournalLock(const JournalLock&) = delete;
    JournalLock& operator=(const JournalLock&) = delete;

    bool held() const { return m_fd >= 0; }
    int error() const { return m_error; }
    int fd() const { return m_fd; }
    bool ownedByUser() const { return m_ownedByUser; }

    std::string text() const
    {
        std::string text;
        char buffer[4096];
        for (off_t at = 0;;) {
            const ssize_t got = ::pread(m_fd, buffer, sizeof buffer, at);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got <= 0 || text.size() > 1024 * 1024) {
                return text;
            }
            text.append(buffer, static_cast<std::size_t>(got));
            at += got;
        }
    }

    // Removes the journal: the save it described is settled.
    void remove(const std::string& folder)
    {
        ::unlink(m_path.c_str());
        syncFolder(folder);
        close();
    }

private:
    void close()
    {
        if (m_fd >= 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }

    std::string m_path;
    int m_fd = -1;
    int m_error = 0;
    bool m_ownedByUser = false;
};

// Settles what the locked journal describes, if anything, and empties it.
void settleJournal(JournalLock& lock, const std::string& path)
{
    const std::string folder = folderOf(path);
    const std::string prefix = savePrefix(path);
    char phase = 0;
    if (const auto journal = parseJournal(lock.text(), prefix, fileNameOf(path), phase)) {
        const std::string listFolder = folderOf(listSaveTarget(path));
        settle(*journal, phase, tookEffect(*journal, phase, listFolder), folder, listFolder);
    }
}

std::string journalPath(const std::string& path)
{
    return folderOf(path) + savePrefix(path) + "journal";
}

// The names an editor gives the sound of `word` on row `row`: its stem, or the stem and
// a number, with any extension.
bool madeForWord(const std::string& name, const std::string& word, int row)
{
    const std::string stem = soundFileStem(word, row);
    if (!name.starts_with(stem)) {
        return false;
    }
    std::string_view rest(name);
    rest.remove_prefix(stem.size());
    if (rest.starts_with('-')) {
        rest.remove_prefix(1);
        const auto digits = rest.find_first_not_of("0123456789");
        if (rest.empty() || digits == 0 || rest.front() == '0') {
            return false;
        }
        rest.remove_prefix(digits == std::string_view::npos ? rest.size() : digits);
    }
    return rest.empty() ||
           (rest.front() == '.' && rest.find('.', 1) == std::string_view::npos && rest.size() <= 6);
}

// The names of sounds directly in `folder` that the list at `path` names.
void addNamesInFolder(const std::string& path, const std::string& folder,
                      std::set<std::string>& names)
{
    const auto read = readWordList(path);
    if (const auto* entries = std::get_if<WordEntries>(&read)) {
        for (const WordEntry& entry : *entries) {
            if (!entry.sound.empty()) {
                const std::string where =
                    entry.sound.front() == '/' ? entry.sound : folder + entry.sound;
                if (directlyIn(where, folder)) {
                    names.insert(fileNameOf(entry.sound));
                }
            }
        }
    }
}

} // namespace

std::set<std::string> ownedSoundNames(const std::string& path)
{
    std::set<std::string> owned;
    const auto read = readWordList(path);
    const auto* entries = std::get_if<WordEntries>(&read);
    if (entries == nullptr) {
        return owned;
    }
    const std::string folder = folderOf(path);
    for (const WordEntry& entry : *entries) {
        if (entry.sound.empty()) {
            continue;
        }
        const std::string where = entry.sound.front() == '/' ? entry.sound : folder + entry.sound;
        if (entry.sound.find('/') == std::string::npos || directlyIn(where, folder)) {
            owned.insert(fileNameOf(entry.sound));
        }
    }
    return owned;
}

ListSavePlan planListSave(const ListSaveRequest& request, ForeignFiles foreign)
{
    const std::string folder = folderOf(request.path);
    ListSavePlan plan;
    // Names rows keep as they are: no new file may take one.
    std::set<std::string> kept;
    // Rows that need a new file, and the extension it gets.
    std::vector<std::pair<int, std::string>> fresh;
    for (int i = 0; i < kListEntries; ++i) {
        const SaveRow& row = request.rows[static_cast<std::size_t>(i)];
        WordEntry& entry = plan.entries[static_cast<std::size_t>(i)];
        entry.word = row.word;
        const SoundSource& sound = row.sound;
        switch (sound.kind) {
        case SoundSource::Kind::Spoken:
            break;
        case SoundSource::Kind::Named:
            // A relative name that found its file elsewhere would lose it in the new folder.
            if (!sound.name.empty() && sound.name.front() != '/' && !sound.path.empty() &&
                !directlyIn(sound.path, folder) &&
                presenceOf(folder + sound.name) != Presence::File) {
                fresh.emplace_back(i, soundFileExtension(sound.name));
                break;
            }
            entry.sound = sound.name;
            if (sound.name.find('/') == std::string::npos) {
                kept.insert(sound.name);
            }
            break;
        case SoundSource::Kind::File:
            if (directlyIn(sound.path, folder)) {
                entry.sound = fileNameOf(sound.path);
                kept.insert(entry.sound);
            } else {
                fresh.emplace_back(i, soundFileExtension(sound.path));
            }
            break;
        case SoundSource::Kind::Recording:
            fresh.emplace_back(i, "wav");
            break;
        }
    }
    std::set<std::string> taken;
    for (const auto& [i, extension] : fresh) {
        // Clang 14 cannot capture a structured binding in a lambda.
        const int row = i;
        const std::string& word = request.rows[static_cast<std::size_t>(row)].word;
        const std::string stem = soundFileStem(word, row);
        // Where the list already keeps its word's sound under a number ("friend-2.wav"),
        // the teacher once chose to keep clear of another's file there: not asked again.
        const std::string plain = extension.empty() ? stem : stem + "." + extension;
        const bool clear =
            std::any_of(request.owned.begin(), request.owned.end(), [&](const std::string& name) {
                return name != plain && madeForWord(name, word, row);
            });
        // Never a name the list names now: its file stays as it is until the new list,
        // naming the new file, is in place.
        const std::string name = firstFreeName(stem, extension, [&](const std::string& candidate) {
            if (kept.count(candidate) != 0 || taken.count(candidate) != 0 ||
                request.owned.count(candidate) != 0) {
                return false;
            }
            switch (presenceOf(folder + candidate)) {
            case Presence::None:
                return true;
            case Presence::File:
                return foreign == ForeignFiles::Replace && !clear;
            case Presence::Other:
                return false;
            }
            return false;
        });
        taken.insert(name);
        const bool replaces = presenceOf(folder + name) == Presence::File;
        if (replaces) {
            plan.foreign.push_back(name);
        }
        plan.entries[static_cast<std::size_t>(i)].sound = name;
        plan.files.push_back({i, name, replaces});
    }
    // What the list made and names no more goes once the new list is in place.
    std::set<std::string> named;
    for (const WordEntry& entry : plan.entries) {
        if (!entry.sound.empty()) {
            named.insert(fileNameOf(entry.sound));
        }
    }
    for (const std::string& name : request.removable) {
        if (named.count(name) == 0 && plainName(name)) {
            plan.dropped.push_back(name);
        }
    }
    return plan;
}

std::set<std::string> removableSoundNames(const std::string& path)
{
    std::set<std::string> removable;
    const auto read = readWordList(path);
    const auto* entries = std::get_if<WordEntries>(&read);
    if (entries == nullptr) {
        return removable;
    }
    const std::string folder = folderOf(path);
    for (int i = 0; i < kListEntries; ++i) {
        const WordEntry& entry = (*entries)[static_cast<std::size_t>(i)];
        if (plainName(entry.sound) && madeForWord(entry.sound, entry.word, i)) {
            removable.insert(entry.sound);
        }
    }
    if (removable.empty()) {
        return removable;
    }
    // Lists of other weeks in the same folder may share a recording ("because.wav").
    std::set<std::string> others;
    std::error_code error;
    int looked = 0;
    for (fs::directory_iterator it(folderPath(folder), error), end; !error && it != end;
         it.increment(error)) {
        const fs::path& other = it->path();
        std::string extension = other.extension().string();
        for (char& c : extension) {
            c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        }
        std::error_code ignored;
        if (extension != ".tst" || fs::equivalent(other, fs::path(path), ignored) ||
            !it->is_regular_file(ignored)) {
            continue;
        }
        // A folder of thousands of lists is not a teacher's: keep everything then.
        if (++looked > 1000) {
            return {};
        }
        addNamesInFolder(other.string(), folder, others);
    }
    if (error) {
        return {};
    }
    for (const std::string& name : others) {
        removable.erase(name);
    }
    return removable;
}

std::optional<ListSaveError> carryOutListSave(const ListSaveRequest& request,
                                              const ListSavePlan& plan,
                                              const RecordingWriter& writeRecording)
{
    const auto listFailure = [](ListWriteError refused) {
        return ListSaveError{ListSaveError::Step::List, -1, refused.cause, refused.errorNumber,
                             refused};
    };
    // A list no file can hold is refused before anything is made.
    auto text = listText(plan.entries, request.language, request.resultsFolder);
    if (auto* refused = std::get_if<ListWriteError>(&text)) {
        return listFailure(*refused);
    }
    if (request.path.empty()) {
        return listFailure(
            {ListWriteErrorKind::CannotCreate, -1, ListField::Word, WriteFailure::Missing, ENOENT});
    }
    const std::string folder = folderOf(request.path);
    const std::string target = listSaveTarget(request.path);
    const std::string listFolder = folderOf(target);
    const std::string prefix = savePrefix(request.path);
    const auto cannotCreate = [&](int errorNumber) {
        return listFailure({ListWriteErrorKind::CannotCreate, -1, ListField::Word,
                            writeFailureOf(errorNumber), errorNumber});
    };

    JournalLock lock(journalPath(request.path), true);
    if (!lock.held()) {
        return cannotCreate(lock.error());
    }
    // A save of this list cut short before: settled first, so that its files are not
    // taken for this one's.
    if (lock.ownedByUser()) {
        settleJournal(lock, request.path);
    }
    Journal journal;
    journal.listTemporary = prefix + "list";
    int number = 0;
    for (const NewSoundFile& file : plan.files) {
        const std::string extension = soundFileExtension(file.name);
        ++number;
        journal.files.push_back(
            {file.name,
             prefix + "sound-" + std::to_string(number) +
                 (extension.empty() ? "" : "." + extension),
             file.replaces ? prefix + "keep-" + std::to_string(number) : std::string()});
    }
    journal.dropped = plan.dropped;
    const std::string written = journalText(journal);
    if (::ftruncate(lock.fd(), 0) != 0 ||
        ::pwrite(lock.fd(), written.data(), written.size(), 0) !=
            static_cast<ssize_t>(written.size()) ||
        ::fsync(lock.fd()) != 0) {
        const int why = errno;
        lock.remove(folder);
        return cannotCreate(why);
    }
    syncFolder(folder);
    // From here on a failure undoes what the journal says, as the next open would.
    const auto undo = [&](char phase) {
        settle(journal, phase, false, folder, listFolder);
        lock.remove(folder);
    };

    // The new sounds, each under a temporary name of its own. A failure here (a folder
    // that cannot be written, a full disk) comes before anything there has changed.
    for (std::size_t k = 0; k < plan.files.size(); ++k) {
        const NewSoundFile& file = plan.files[k];
        const SoundSource& sound = request.rows[static_cast<std::size_t>(file.row)].sound;
        const std::string stage = folder + journal.files[k].stage;
        // A name under this save's prefix is its own: one left by a save whose journal
        // was lost goes.
        removeFile(stage);
        const int fd = ::open(stage.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            const int why = errno;
            undo(kStaging);
            return soundError(file.row, why);
        }
        int failure = sound.kind == SoundSource::Kind::Recording
                          ? (sound.recording ? writeRecording(fd, *sound.recording) : EINVAL)
                          : copyInto(sound.path, fd);
        if (::close(fd) != 0 && failure == 0) {
            failure = errno;
        }
        if (failure != 0) {
            undo(kStaging);
            return soundError(file.row, failure);
        }
    }
    removeFile(listFolder + journal.listTemporary);
    if (auto refused = stageListFile(target, std::get<std::string>(text),
                                     listFolder + journal.listTemporary)) {
        undo(kStaging);
        return listFailure(*refused);
    }
    syncFolder(folder);
    if (::pwrite(lock.fd(), &kMoving, 1, static_cast<off_t>(kPhaseAt)) != 1 ||
        ::fsync(lock.fd()) != 0) {
        const int why = errno;
        undo(kStaging);
        return cannotCreate(why);
    }

    // Each file of another's that a new sound replaces is set aside, so that a failure
    // can put it back; then the new sounds go under their own names.
    for (std::size_t k = 0; k < plan.files.size(); ++k) {
        const JournalFile& file = journal.files[k];
        if (!file.backup.empty() &&
            ::rename((folder + file.name).c_str(), (folder + file.backup).c_str()) != 0 &&
            errno != ENOENT) {
            const int why = errno;
            undo(kMoving);
            return soundError(plan.files[k].row, why);
        }
        if (!moveIntoPlace(folder + file.stage, folder + file.name)) {
            const int why = errno;
            undo(kMoving);
            return soundError(plan.files[k].row, why);
        }
    }
    syncFolder(folder);
    // The moment the save takes effect.
    if (auto refused = commitListFile(listFolder + journal.listTemporary, target)) {
        undo(kMoving);
        return listFailure(*refused);
    }
    settle(journal, kMoving, true, folder, listFolder);
    lock.remove(folder);
    return std::nullopt;
}

ListOnDisk listOnDisk(const std::string& path)
{
    ListOnDisk seen;
    OpenFailure why = OpenFailure::None;
    const int fd = openRegularFile(path, &why);
    if (fd < 0) {
        return seen;
    }
    char buffer[16 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            seen.readable = got == 0;
            break;
        }
        seen.text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    const auto read = readWordList(path);
    if (const auto* entries = std::get_if<WordEntries>(&read)) {
        for (const WordEntry& entry : *entries) {
            const std::string where = resolveSoundPath(entry.sound, path);
            std::string identity = entry.sound + '\0' + where + '\0';
            struct stat info {};
            if (!entry.sound.empty() && ::stat(where.c_str(), &info) == 0) {
                identity += std::to_string(info.st_dev) + ':' + std::to_string(info.st_ino) + ':' +
                            std::to_string(info.st_size) + ':' +
                            std::to_string(info.st_mtim.tv_sec) + '.' +
                            std::to_string(info.st_mtim.tv_nsec);
            }
            seen.sounds.push_back(std::move(identity));
        }
    }
    return seen;
}

std::string saveFilePrefix(const std::string& path)
{
    return savePrefix(path);
}

void finishInterruptedSave(const std::string& path)
{
    if (path.empty()) {
        return;
    }
    // Most opens find none: looked for without opening anything, so that taking a test
    // opens the list's folder for reading only.
    struct stat info {};
    if (::lstat(journalPath(path).c_str(), &info) != 0) {
        return;
    }
    JournalLock lock(journalPath(path), false);
    // Another user's journal is left for them: its names are not this user's to act on.
    if (!lock.held() || !lock.ownedByUser()) {
        return;
    }
    settleJournal(lock, path);
    lock.remove(folderOf(path));
}

} // namespace orthavel
