#pragma once

// Lists no test should ever load, in one table for the widget tests (File > Open) and
// the start-up tests (tests/e2e/hostile_start.sh, through make_hostile_lists).

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <sys/stat.h>

namespace orthavel::testing_support {

struct HostileList {
    enum class Kind { Bytes, Sparse, Folder, Fifo, NotMade };
    const char* name; // also the row's name in a test table
    const char* file; // relative to the folder the lists are made in, or absolute
    Kind kind;
    std::string_view bytes{}; // Bytes: the content; Sparse: the head of a hole
    long long size = 0;       // Sparse: the file's size
    int repeat = 1;           // Bytes: how many times the content is written
    // The file opens as a regular file and the load then fails; otherwise it never opens.
    bool opens() const { return kind == Kind::Bytes || kind == Kind::Sparse; }
};

using namespace std::string_view_literals;

inline const std::vector<HostileList>& hostileLists()
{
    using K = HostileList::Kind;
    static const std::vector<HostileList> lists = {
        {"empty file", "empty.tst", K::Bytes, ""sv},
        {"only separators", "separators.tst", K::Bytes, ",,,\r\n,\n\r,,,"sv},
        {"unterminated quote", "unterminated.tst", K::Bytes,
         "\"castle\",\"castle.wav\r\n\"knight\""sv},
        {"NUL bytes", "nul.tst", K::Bytes, "castle\0,c\0.wav\r\n"sv, 0, 5},
        {"lone CRs", "lone_cr.tst", K::Bytes, "castle,castle.wav\r"sv, 0, 9},
        {"byte order mark only", "bom.tst", K::Bytes, "\xEF\xBB\xBF"sv},
        {"invalid UTF-8", "bad_utf8.tst", K::Bytes, "\xC3\x28,\xFF\xFE\r\n"sv, 0, 9},
        {"200 MB, no separator", "huge.tst", K::Sparse, ""sv, 200LL * 1024 * 1024},
        {"a folder", "folder.tst", K::Folder},
        {"FIFO without writer", "fifo.tst", K::Fifo},
        {"/dev/zero", "/dev/zero", K::NotMade},
        {"wildcard name", "*.tst", K::NotMade},
        {"missing", "missing.tst", K::NotMade},
    };
    return lists;
}

inline std::filesystem::path hostilePath(const std::filesystem::path& dir, const HostileList& list)
{
    return std::filesystem::path(list.file).is_absolute() ? std::filesystem::path(list.file)
                                                          : dir / list.file;
}

// Makes every list of the table in `dir`; false when one could not be made.
inline bool makeHostileLists(const std::filesystem::path& dir)
{
    for (const HostileList& list : hostileLists()) {
        const std::filesystem::path path = hostilePath(dir, list);
        switch (list.kind) {
        case HostileList::Kind::Bytes:
        case HostileList::Kind::Sparse: {
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            for (int k = 0; k < list.repeat; ++k) {
                out.write(list.bytes.data(), static_cast<std::streamsize>(list.bytes.size()));
            }
            out.close();
            if (!out) {
                return false;
            }
            if (list.kind == HostileList::Kind::Sparse) {
                std::error_code error;
                std::filesystem::resize_file(path, static_cast<std::uintmax_t>(list.size), error);
                if (error) {
                    return false;
                }
            }
            break;
        }
        case HostileList::Kind::Folder:
            if (!std::filesystem::create_directory(path)) {
                return false;
            }
            break;
        case HostileList::Kind::Fifo:
            if (::mkfifo(path.c_str(), 0600) != 0) {
                return false;
            }
            break;
        case HostileList::Kind::NotMade:
            break;
        }
    }
    return true;
}

} // namespace orthavel::testing_support
