#pragma once

// Writes a list so that readWordList (word_list.h) reads back the same ten entries,
// byte for byte, and readListExtras (list_language.h) the language of its words and the
// folder of its results.
// listText makes the file's text; writeWordList puts it in place through a temporary
// file in the same folder, so a failed save never leaves a half-written or emptied list
// behind.

#include "word_list.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace orthavel {

enum class ListWriteErrorKind {
    NotUtf8,         // a field is not valid UTF-8: the reader would take it as Windows-1252
    FieldTooLong,    // a field is longer than kMaxFieldBytes
    QuoteNotWritten, // a field holds a double quote and cannot be written without quotes
    NotALanguage,    // the language is not a language tag (isLanguageTag)
    NotAFile,        // the target exists and is a folder, a FIFO, a device
    CannotCreate,    // no temporary file could be made in the target's folder
    CannotWrite,     // writing the temporary file or flushing it to disk failed
    CannotReplace,   // the temporary file could not be renamed over the target
};

// Which field of an entry a refusal is about.
enum class ListField { Word, Sound };

// Why a file operation failed, from its errno, in the terms a person needs.
enum class WriteFailure {
    None,
    Missing,      // the folder does not exist
    NotPermitted, // the user may not write there
    NoSpace,      // the disk (or the user's quota, or the file size limit) is full
    ReadOnly,     // the file system is mounted read-only
    BadName,      // the file system does not allow the name (too long, a character it refuses)
    Other,
};

// The cause of a file operation's errno.
WriteFailure writeFailureOf(int errorNumber);

// Why a list was not written. For a field's fault, `entry` (0 to 9) and `field` say
// which; for a file's fault, `entry` is -1, `cause` and `errorNumber` say why.
struct ListWriteError {
    ListWriteErrorKind kind;
    int entry = -1;
    ListField field = ListField::Word;
    WriteFailure cause = WriteFailure::None;
    int errorNumber = 0;

    friend bool operator==(const ListWriteError&, const ListWriteError&) = default;
};

// The text of a list file holding these entries, one a line with CR LF line ends and no
// byte order mark, which readWordList reads back exactly, or the first field (in file
// order) that no list file can hold. A `language` (a tag such as "fr"; empty for none)
// follows the tenth entry as the fields "#language" and the tag, and a `resultsFolder`
// (empty for none) after it as "#results" and the folder; a folder no field can hold is
// refused with `entry` -1.
std::variant<std::string, ListWriteError> listText(const WordEntries& entries,
                                                   std::string_view language = {},
                                                   std::string_view resultsFolder = {});

// Writes the list to `path`, replacing any file there only once the new one is wholly on
// disk; on failure the old file is untouched and nothing is left beside it. A symbolic
// link is followed, and a replaced file keeps its permissions.
std::optional<ListWriteError> writeWordList(const std::string& path, const WordEntries& entries,
                                            std::string_view language = {},
                                            std::string_view resultsFolder = {});

// The two halves of writeWordList, for a save that puts other files in place between
// them (list_save.h). The file a save through `path` replaces: a symbolic link's
// target, or `path` itself.
std::string listSaveTarget(const std::string& path);

// Writes `text` to `temporary`, a new file beside `target` created here (it must not
// exist), with the permissions of the list it replaces, and flushes it to disk. On
// failure nothing is left under `temporary`.
std::optional<ListWriteError> stageListFile(const std::string& target, std::string_view text,
                                            const std::string& temporary);

// Renames the staged file over `target` and flushes the folder; on failure the staged
// file is removed and the old list stays.
std::optional<ListWriteError> commitListFile(const std::string& temporary,
                                             const std::string& target);

} // namespace orthavel
