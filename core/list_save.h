#pragma once

// Saving a list with its sounds, as the editor does: recordings become WAVE files and
// chosen files are copied, beside the list and named after their words; then the list is
// written (list_writer.h). Planning decides every name first, so that the teacher can be
// asked before a file the list does not own is replaced; carrying out writes each new
// sound under a temporary name, swaps them into place and writes the list, and undoes
// it all when any step fails: the old list and every one of its sounds stay as they were.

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
    // File names in the list's folder that the list owns and may replace: the sounds the
    // list at `path` names there now.
    std::set<std::string> owned;
    // The folder the pupils' results are kept in, as the list is to name it; empty for none.
    std::string resultsFolder;
};

// The file names, in the list's folder, that the sound fields of the list at `path` name:
// the sounds a save over it may replace. Empty when there is no list there.
std::set<std::string> ownedSoundNames(const std::string& path);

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
};

// Whether a new sound may replace a file of its name that the list does not own, or takes
// the next free name ("friend-2.wav").
enum class ForeignFiles { Replace, Avoid };

// The plan for a request, made from what the list's folder holds now. A row's new file is
// named by soundFileStem and its extension ("wav" for a recording, the chosen file's own),
// never a name another row keeps or takes. A Named sound stays as it is, unless the list
// moves to another folder and the name is relative: its file is then copied beside the
// list like a chosen one. A chosen file already in the list's folder is named, not copied.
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

// Writes a recording to a new file at `path` (which exists, empty, reserved for it); 0, or
// the errno of the failure.
using RecordingWriter = std::function<int(const std::string& path, const RecordedSamples&)>;

// Carries out a plan: the new sounds (recordings through `writeRecording`, copies byte
// for byte) under temporary names, each file to be replaced set aside, the new ones moved
// into place, the list written. On any failure everything is put back as it was and
// nothing of the save is left in the folder.
std::optional<ListSaveError> carryOutListSave(const ListSaveRequest& request,
                                              const ListSavePlan& plan,
                                              const RecordingWriter& writeRecording);

} // namespace orthavel
