#pragma once

// A word list file: twenty fields, a word and a sound name for each of ten rows.
// FieldReader takes them one at a time and readWordList the whole list; neither writes
// anything or keeps anything between loads. list_writer.h writes what they read.

#include "regular_file.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace orthavel {

// A field longer than this (in bytes, as stored in the file) fails the load. It is far
// beyond any word or path a list needs and keeps memory bounded whatever the file holds.
inline constexpr std::size_t kMaxFieldBytes = 4096;

// One row of a list: the correct spelling and the name of the sound that speaks it.
struct WordEntry {
    std::string word;
    std::string sound;

    friend bool operator==(const WordEntry&, const WordEntry&) = default;
};

inline constexpr int kListEntries = 10;

// The ten entries of one list, in the file's order.
using WordEntries = std::array<WordEntry, kListEntries>;

enum class LoadErrorKind {
    CannotOpen,   // missing, unreadable, or not a regular file
    CannotRead,   // opened, but reading it failed part-way
    EndsEarly,    // the file ended before the twentieth field began
    FieldTooLong, // a field exceeded kMaxFieldBytes
};

// Why a load failed, and of which file (the path as it was given); for CannotOpen, why
// the file would not open; for EndsEarly, how many whole entries (a word and its sound)
// the file held before it ended.
struct LoadError {
    LoadErrorKind kind;
    std::string path;
    OpenFailure cause = OpenFailure::None;
    int entriesRead = 0;

    friend bool operator==(const LoadError&, const LoadError&) = default;
};

// Reads the fields of one list file in order. Fields are separated by commas and line
// ends (CR LF, LF or CR); see README.md for the full syntax. Every field comes back as
// UTF-8: it is taken as UTF-8 when it is valid UTF-8, otherwise as Windows-1252.
class FieldReader {
public:
    FieldReader() = default;
    ~FieldReader();
    FieldReader(const FieldReader&) = delete;
    FieldReader& operator=(const FieldReader&) = delete;

    // Opens a regular file for reading from its start; anything else fails at once,
    // without blocking. Any file still open is closed first.
    std::optional<LoadError> open(const std::string& path);

    // The next field, or the reason there is none.
    struct Field {
        std::string text;
        std::optional<LoadError> error;
    };
    Field nextField();

    // Releases the file; safe to call when nothing is open.
    void close();

    bool isOpen() const { return m_fd >= 0; }

private:
    enum class Peek { Byte, End, Failed };
    Peek peek(unsigned char& byte);
    void advance() { ++m_pos; }
    LoadError error(LoadErrorKind kind) const { return {kind, m_path}; }
    Field failure(Peek state) const;
    // Appends a byte of the field, or fails when the field would grow past the bound.
    std::optional<LoadError> keep(std::string& raw, unsigned char byte) const;
    // Consumes the line end that starts with `c`: CR LF, LF or CR. False on a read failure.
    bool consumeLineEnd(unsigned char c);
    // Reads on past the next separator (a comma or a line end) or to the end of the file,
    // adding every byte before it to `kept` unless that is null. The failure, if any.
    std::optional<Field> readToSeparator(std::string* kept);

    int m_fd = -1;
    std::string m_path;
    std::vector<unsigned char> m_buffer;
    std::size_t m_pos = 0;
    std::size_t m_len = 0;
    bool m_atLineStart = true; // no comma since the last line end: a line end here is blank
};

// The ten entries of the list at `path`, fields exactly as the reader gives them (UTF-8,
// nothing normalised), or why they could not all be read. The file is closed on every path.
std::variant<WordEntries, LoadError> readWordList(const std::string& path);

} // namespace orthavel
