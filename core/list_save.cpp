#include "list_save.h"

#include "regular_file.h"
#include "sound_naming.h"
#include "temporary_file.h"

#include <cerrno>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#include <fcntl.h>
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

// One row's new file, as the save makes it.
struct Made {
    const NewSoundFile* file;
    std::string stage;     // the new sound under its temporary name
    std::string backup;    // the name the replaced file is set aside under
    bool setAside = false; // the replaced file is under `backup`
    bool moved = false;    // the new sound is under its own name
};

// Puts the folder back as it was before the save, newest step first: each new sound
// removed, each file set aside back under its own name.
void rollBack(const std::vector<Made>& made, const std::string& folder)
{
    for (auto it = made.rbegin(); it != made.rend(); ++it) {
        const std::string final = folder + it->file->name;
        ::unlink(it->moved ? final.c_str() : it->stage.c_str());
        if (it->setAside) {
            ::rename(it->backup.c_str(), final.c_str());
        } else if (!it->backup.empty()) {
            ::unlink(it->backup.c_str());
        }
    }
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
        const std::string stem = soundFileStem(request.rows[static_cast<std::size_t>(i)].word, i);
        const auto usable = [&](const std::string& candidate) {
            return kept.count(candidate) == 0 && taken.count(candidate) == 0;
        };
        // A file of the list's own under the word's name ("friend-2.wav", where the
        // teacher once kept another list's friend.wav) is taken again before any other.
        const std::string own = firstFreeName(stem, extension, [&](const std::string& candidate) {
            if (!usable(candidate)) {
                return false;
            }
            const Presence there = presenceOf(folder + candidate);
            return there == Presence::None ||
                   (there == Presence::File && request.owned.count(candidate) != 0);
        });
        const bool ownsOne =
            request.owned.count(own) != 0 && presenceOf(folder + own) == Presence::File;
        const std::string name =
            ownsOne ? own : firstFreeName(stem, extension, [&](const std::string& candidate) {
                if (!usable(candidate)) {
                    return false;
                }
                switch (presenceOf(folder + candidate)) {
                case Presence::None:
                    return true;
                case Presence::File:
                    return request.owned.count(candidate) != 0 || foreign == ForeignFiles::Replace;
                case Presence::Other:
                    return false;
                }
                return false;
            });
        taken.insert(name);
        const bool replaces = presenceOf(folder + name) == Presence::File;
        if (replaces && request.owned.count(name) == 0) {
            plan.foreign.push_back(name);
        }
        plan.entries[static_cast<std::size_t>(i)].sound = name;
        plan.files.push_back({i, name, replaces});
    }
    return plan;
}

std::optional<ListSaveError> carryOutListSave(const ListSaveRequest& request,
                                              const ListSavePlan& plan,
                                              const RecordingWriter& writeRecording)
{
    const std::string folder = folderOf(request.path);
    std::vector<Made> made;
    made.reserve(plan.files.size());
    const auto failed = [&](int row, int errorNumber) {
        rollBack(made, folder);
        return soundError(row, errorNumber);
    };

    // The new sounds, each under a temporary name of its own. A failure here (a folder
    // that cannot be written, a full disk) comes before anything there has changed.
    for (const NewSoundFile& file : plan.files) {
        const SoundSource& sound = request.rows[static_cast<std::size_t>(file.row)].sound;
        const std::string extension = soundFileExtension(file.name);
        Made step{&file, {}, {}};
        const int fd = createUniqueFile(folder, ".orthavel-sound-",
                                        extension.empty() ? "" : "." + extension, step.stage);
        if (fd < 0) {
            return failed(file.row, errno);
        }
        made.push_back(std::move(step));
        int failure = 0;
        if (sound.kind == SoundSource::Kind::Recording) {
            ::close(fd);
            failure =
                sound.recording ? writeRecording(made.back().stage, *sound.recording) : EINVAL;
        } else {
            failure = copyInto(sound.path, fd);
            if (::close(fd) != 0 && failure == 0) {
                failure = errno;
            }
        }
        if (failure != 0) {
            return failed(file.row, failure);
        }
    }
    // The files the new ones replace, set aside under temporary names until the list is
    // written, so that a failure can put them back as they were.
    for (Made& step : made) {
        if (!step.file->replaces) {
            continue;
        }
        const int fd = createUniqueFile(folder, ".orthavel-keep-", "", step.backup);
        if (fd < 0) {
            return failed(step.file->row, errno);
        }
        ::close(fd);
        if (::rename((folder + step.file->name).c_str(), step.backup.c_str()) == 0) {
            step.setAside = true;
        } else if (errno == ENOENT) {
            // Gone since the plan was made: nothing to keep.
            ::unlink(step.backup.c_str());
            step.backup.clear();
        } else {
            return failed(step.file->row, errno);
        }
    }
    for (Made& step : made) {
        if (!moveIntoPlace(step.stage, folder + step.file->name)) {
            return failed(step.file->row, errno);
        }
        step.moved = true;
    }
    if (auto refused =
            writeWordList(request.path, plan.entries, request.language, request.resultsFolder)) {
        rollBack(made, folder);
        return ListSaveError{ListSaveError::Step::List, -1, refused->cause, refused->errorNumber,
                             refused};
    }
    for (const Made& step : made) {
        if (step.setAside) {
            ::unlink(step.backup.c_str());
        }
    }
    return std::nullopt;
}

} // namespace orthavel
