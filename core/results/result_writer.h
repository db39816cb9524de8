#pragma once

// Puts one finished result into a class's results folder, the folder a teacher keeps on the
// school's share, which thirty machines write at once and anyone in the class may write
// to. A result is written under a temporary name starting with "." in the folder it is
// meant for, exclusively and without following a link, flushed, and only then given its
// name, which is never taken from a file that has it already: a reader sees a whole
// result or none, and nothing else in the folder is touched.

#include "list_writer.h"
#include "result_record.h"

#include <string>
#include <string_view>

namespace orthavel {

// `text` as part of a file name that SMB, FAT and every desktop can hold: each of
// / \ : * ? " < > | and each control character becomes "_", spaces and dots are
// dropped from its ends, and it is cut to at most `maxBytes` at a whole UTF-8 character.
// Text that is not valid UTF-8 has each bad byte replaced with "_".
std::string fileNamePart(std::string_view text, std::size_t maxBytes = 64);

// The subfolder of a results folder that one list's results go in: the list's file name
// without its ".tst", as fileNamePart makes it ("week 3.tst" gives "week 3"); "list" for
// a name that leaves nothing.
std::string resultsSubfolderName(std::string_view listFileName);

// A result's file name: its finish's date and time, the pupil's name (or the account when
// none was given), the host and the first eight hex digits of its id, each part made by
// fileNamePart, then ".json": "2026-03-04 091502 Ana Lopez pc-12 1a2b3c4d.json". It sorts
// by time and, with the id, no two finishes share it.
std::string resultFileName(const ResultRecord& record);

// The same with all of the id, for the rare name that another file holds already.
std::string resultFileNameWithWholeId(const ResultRecord& record);

// Where a result goes: the results folder the list names, as a path (it is never made:
// a folder that is not there is a share that is not mounted), the list's subfolder in it
// (made when it is not there), and the result's name.
struct ResultDestination {
    std::string folder;
    std::string subfolder;
    std::string fileName;
    // The name to fall back on when another file holds `fileName`: empty for none.
    std::string otherName;

    friend bool operator==(const ResultDestination&, const ResultDestination&) = default;
};

// What a write came to. `written` when the result is at its name in the folder, by this
// write or an earlier one of the same bytes (a delivery repeated after a crash); else the
// cause and errno of the step that failed. A results folder that is not a folder, a link
// or anything but a folder at the subfolder's name, and a name held by another file (and
// the other name too) are refused: ENOTDIR, ELOOP and EEXIST.
struct ResultWriteOutcome {
    bool written = false;
    WriteFailure cause = WriteFailure::None;
    int errorNumber = 0;
    // The name it is at, when written.
    std::string fileName;
};

ResultWriteOutcome writeResult(const ResultDestination& to, std::string_view bytes);

} // namespace orthavel
