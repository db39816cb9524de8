#pragma once

// Saving a list with its sounds, as the editor does: recordings become WAVE files and
// chosen files are copied, beside the list and named after their words; then the list is
// written (list_writer.h). Planning decides every name first, so that the teacher can be
// asked before a file the list does not own is replaced.
//
// Carrying out never touches a file the old list names until the new list is in place:
// each new sound goes under a name of its own, the list file is renamed over the old one
// (the one moment the save takes effect), and only then are the old sounds the new list
// no longer names removed. A small journal beside the list says what the save is making,
// so that a save cut short by a crash or a power cut is finished or undone the next time
// the list is opened (finishInterruptedSave): the folder then holds the old list with
// its old sounds or the new list with its new ones, and nothing else of the save.

#include "list_writer.h"
#include "word_list.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace orthavel {

// The samples of one recording: 16-bit mono.
struct RecordedSamples {
    std::vector<std::int16_t> samples;
    int rate = 0;
};

// What a row is to sound like in the saved list.
struct SoundSource {
    enum class Kind {
        Spoken,    // no sound file: the synthesiser speaks the word
        Named,     // the sound field as the list already has it
        Recording, // recorded in the editor, not yet in a file
        File,      // a file the teacher chose, anywhere
    };
    Kind kind = Kind::Spoken;
    // Named: the sound field exactly as the list holds it.
    std::string name;
    // Named: where that name was found (empty when no file is there); File: the chosen file.
    std::string path;
    // Recording: the samples.
    std::shared_ptr<const RecordedSamples> recording;

    friend bool operator==(const SoundSource&, const SoundSource&) = default;
};

struct SaveRow {
    std::string word;
    SoundSource sound;

    friend bool operator==(const SaveRow&, const SaveRow&) = default;
};

using SaveRows = std::array<SaveRow, kListEntries>;

struct ListSaveRequest {
    // The list file to write.
    std::string path;
    SaveRows rows;
    // A language tag, or empty for the desktop's language.
    std::string language;
    // File names in the list's folder that the list owns: the sounds the list at `path`
    // names there now. A new sound never takes one of these names, so that the old list
    // keeps its sounds until the new one is in place.
    std::set<std::string> owned;
    // The owned files the save removes once the new list no longer names them
    // (removableSoundNames).
    std::set<std::string> removable;
    // The folder the pupils' results are kept in, as the list is to name it; empty for none.
    std::string resultsFolder;
};

// The file names, in the list's folder, that the sound fields of the list at `path` name:
// the sounds a save over it may replace. Empty when there is no list there.
std::set<std::string> ownedSoundNames(const std::string& path);

// The sounds of the list at `path` that the editor made for it (named after their row's
// word, as soundFileStem names them, directly in its folder) and that no other list in
// that folder names: those a save may remove when the list stops naming them.
std::set<std::string> removableSoundNames(const std::string& path);

// One sound file a save makes.
struct NewSoundFile {
    int row = 0;
    std::string name;      // in the list's folder
    bool replaces = false; // a file of that name is there now, and is replaced
};

// What a save will do.
struct ListSavePlan {
    WordEntries entries;              // the list as it will be written
    std::vector<NewSoundFile> files;  // in row order
    std::vector<std::string> foreign; // files it replaces that the list does not own
    std::vector<std::string> dropped; // the list's own files it removes once it is saved
};

// Whether a new sound may replace a file of its name that the list does not own, or takes
// the next free name ("friend-2.wav").
enum class ForeignFiles { Replace, Avoid };

// The plan for a request, made from what the list's folder holds now. A row's new file is
// named by soundFileStem and its extension ("wav" for a recording, the chosen file's own),
// never a name another row keeps or takes, nor one the list owns now: a recording made
// again of "friend", whose friend.wav the list names, becomes friend-2.wav, and the old
// friend.wav is dropped once the list names the new one (if it is removable). A Named sound stays
// as it is, unless the list moves to another folder and the name is relative: its file is then
// copied beside the list like a chosen one. A chosen file already in the list's folder is named,
// not copied.
ListSavePlan planListSave(const ListSaveRequest& request, ForeignFiles foreign);

// Why a save failed: at a row's sound (`row`, with the cause of the file operation), or at
// the list itself (`list`, as writeWordList reports it).
struct ListSaveError {
    enum class Step { Sound, List };
    Step step = Step::List;
    int row = -1;
    WriteFailure cause = WriteFailure::None;
    int errorNumber = 0;
    std::optional<ListWriteError> list;

    friend bool operator==(const ListSaveError&, const ListSaveError&) = default;
};

// Writes a recording into `fd`, a new, empty file open for writing, and flushes it to disk
// (the caller closes it); 0, or the errno of the failure.
using RecordingWriter = std::function<int(int fd, const RecordedSamples&)>;

// Carries out a plan: the journal written, the new sounds (recordings through
// `writeRecording`, copies byte for byte) and the new list under temporary names, each
// file of another's to be replaced set aside, the new sounds moved into place, the list
// renamed over the old one, then the dropped and set-aside files removed. On any failure
// everything is put back as it was and nothing of the save is left in the folder; killed
// at any instant, the list on disk names sounds that are all there, the ones it was saved
// with, and finishInterruptedSave clears away the rest.
std::optional<ListSaveError> carryOutListSave(const ListSaveRequest& request,
                                              const ListSavePlan& plan,
                                              const RecordingWriter& writeRecording);

// Finishes a save of the list at `path` that was cut short (the new list in place: the
// old sounds it dropped are removed) or undoes it (the new sounds are removed, a file it
// set aside is put back), and removes the save's temporary files and its journal. Does
// nothing when no save was cut short, when one is under way, or when the journal is not
// the user's own: it is called whenever a list is opened.
void finishInterruptedSave(const std::string& path);

// What a list file and the sounds it names are on disk: enough to tell that another
// window or program has saved the list, or changed one of its sounds, since it was read.
struct ListOnDisk {
    bool readable = false;
    std::string text; // the list file's bytes
    std::vector<std::string>
        sounds; // each sound as found: its name, where, and its file's identity
    friend bool operator==(const ListOnDisk&, const ListOnDisk&) = default;
};

ListOnDisk listOnDisk(const std::string& path);

// The start of the names of every file a save of the list at `path` makes before the list
// is in place, and of its journal (this and "journal"): ".orthavel-", a hash of the list's
// file name, "-".
std::string saveFilePrefix(const std::string& path);

} // namespace orthavel
