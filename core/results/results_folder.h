#pragma once

// A class's results folder, read as outside data: anyone in the class can write into it.
// The reader takes the `*.json` regular files in the folder and in its immediate
// subfolders (one list's subfolder, or the whole folder with a subfolder a list), passes
// over links, deeper folders, devices, FIFOs and names starting with '.', reads at most
// kMaxResultBytes of each, and counts a result delivered twice once, by its id. A file it
// cannot read is named, never fatal.

#include "regular_file.h"
#include "result_record.h"

#include <atomic>
#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace orthavel {

// Why one file in the folder gave no result.
struct UnreadFile {
    std::string path; // in the folder, as listed
    // Either the file could not be opened or read (OpenFailure::Other for a read that
    // failed part way), or its bytes are not a result.
    std::variant<OpenFailure, ResultReadError> why;

    friend bool operator==(const UnreadFile&, const UnreadFile&) = default;
};

// The result files a folder holds, by path, sorted; `complete` is false when the folder
// itself (not one of its subfolders) could not be listed.
struct ResultFiles {
    std::vector<std::string> paths;
    bool complete = true;
    OpenFailure why = OpenFailure::None;
};

// The names of the candidate result files in `folder` and its immediate subfolders. Only
// names are looked at here; whether each is a regular file is settled when it is read.
ResultFiles listResultFiles(const std::string& folder);

// The record in the file at `path`: a regular file, not a link, read to at most
// kMaxResultBytes (one byte more tells a larger file), then parsed strictly. Never blocks on
// a FIFO swapped in, never throws.
std::variant<ResultRecord, UnreadFile> readResultFile(const std::string& path);

// One result, and every file it came from (more than one when it was delivered twice).
struct FolderResult {
    ResultRecord record;
    std::vector<std::string> paths;
};

struct FolderRead {
    std::vector<FolderResult> results; // one per id, in the order of their first file
    std::vector<UnreadFile> unread;
    int duplicates = 0; // files whose result was already read from another file
    bool complete = true;
    OpenFailure why = OpenFailure::None;
};

// Adds the result or the failure of one file to `read`, by id.
class FolderReadBuilder {
public:
    void add(const std::string& path, std::variant<ResultRecord, UnreadFile> file);
    FolderRead take();

private:
    FolderRead m_read;
    std::unordered_map<std::string, std::size_t> m_byId; // an id's place in results
};

// Reads the whole folder. `progress` (when given) is told after each file how many of how
// many are done; `cancel` (when given) stops the read between files, with what was read.
FolderRead readResultsFolder(const std::string& folder,
                             const std::function<void(std::size_t, std::size_t)>& progress = {},
                             const std::atomic<bool>* cancel = nullptr);

} // namespace orthavel
