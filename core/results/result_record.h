#pragma once

// One pupil's finish of one list, as a class's results keep it: written once by the
// program that gave the test (resultJson) and read by whoever looks at the class
// (readResultRecord). The file's bytes are outside data: anyone in the class may have
// written them, so the reader takes only what a well-formed result holds and bounds
// every part of it. README.md documents the format.

#include "answer_slips.h"
#include "word_list.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace orthavel {

// The format this program writes; a reader takes this and no later one.
inline constexpr int kResultFormatVersion = 1;

// A result file larger than this is not read: ten rows of the longest words with every
// slip fit several times over.
inline constexpr std::size_t kMaxResultBytes = 64 * 1024;

// How a try began: the whole list (a load or a restart), or the words missed before.
enum class TryStart { WholeList, WrongWordsAgain };

struct ResultRow {
    std::string word;   // the list's word
    std::string answer; // exactly as typed; empty when the pupil left it empty
    bool right = false;
    std::vector<Slip> slips;
    LetterSequences sequences;

    friend bool operator==(const ResultRow&, const ResultRow&) = default;
};

struct ResultRecord {
    std::string program;    // the program and its version, "Orthavel 1.2.0"
    std::string id;         // 32 lower-case hex digits, random: one finish, however often sent
    std::string listName;   // the list's file name, without its folder
    std::string listDigest; // "sha256:" and 64 hex digits over its twenty fields and language
    std::string language;   // the list's language tag; empty for the desktop's
    std::string pupilName;  // as given; empty when none was
    std::string account;    // the login account the test ran under
    std::string host;       // the machine's host name
    std::string started;    // the first Read of the try, ISO 8601 with the offset
    std::string finished;   // the "I'm Done!", ISO 8601 with the offset
    int tryNumber = 1;      // 1 for the first try since the list was loaded or restarted
    TryStart tryStart = TryStart::WholeList;
    std::array<ResultRow, kListEntries> rows;
    int right = 0;   // rows right, 0 to 10
    int percent = 0; // the score shown, 0 to 100

    friend bool operator==(const ResultRecord&, const ResultRecord&) = default;
};

// The record as a JSON document (UTF-8, one object, a line end after it). Text that is not
// valid UTF-8 has each bad byte replaced, so the document is always well formed.
std::string resultJson(const ResultRecord& record);

enum class ResultReadError {
    TooLarge,    // over kMaxResultBytes
    NotJson,     // not one well-formed JSON document of valid UTF-8, or nested too deep
    NotAResult,  // JSON, but not this program's result record
    NewerFormat, // a result record of a format this program does not know yet
    BadField,    // a field missing, of the wrong type, out of range or too long
};

// The record in `bytes`, read strictly: every field present with its type and within its
// bounds, nothing else taken for it. Never throws.
std::variant<ResultRecord, ResultReadError> readResultRecord(std::string_view bytes);

// A fresh random id for a record, from the system's random source.
std::string newResultId();

// Whether `text` is a time as records hold it: "2026-03-04T09:15:02+01:00" (or "Z").
bool isRecordTime(std::string_view text);

} // namespace orthavel
