/*
 * Builds scratch folders of result files and checks what listResultFiles, readResultFile and
 * readResultsFolder make of them. A record goes through resultJson and put() onto the disk, and
 * what comes back is compared with the record that went in. Paths are compared relative to the
 * scratch root and in the order returned. A parameterised suite covers single names that give no
 * result, and the remaining tests cover the size bound, a missing folder, and progress with
 * cancelling.
 */
#include "result_records.h"
#include "results_folder.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

namespace orthavel {
namespace {

namespace fs = std::filesystem;
using testing_support::answersWith;
using testing_support::freshFolder;
using testing_support::resultOf;
using testing_support::weekWords;

// Creates the parent folders first, because ofstream makes none and would fail without a word. The
// temporary stream is closed at the end of its statement, so the bytes are on file before the
// caller reads them back.
void put(const fs::path& file, const std::string& bytes)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// Everything but the id is fixed, so using an id twice stands for the same result delivered again,
// and a new id for another result.
ResultRecord zoe(unsigned id)
{
    return resultOf("Zo\u00eb", "zoe", "week 1.tst", "2026-03-02T09:00:00+01:00", 1, weekWords(),
                    id);
}

// Keeps the order of its input, so the comparisons below check the order of the paths as well as
// which ones are there.
std::vector<std::string> namesOf(const std::vector<std::string>& paths, const fs::path& root)
{
    std::vector<std::string> names;
    for (const std::string& p : paths) {
        names.push_back(fs::path(p).lexically_relative(root).string());
    }
    return names;
}

// A folder as a class leaves it: results at the top and in a subfolder a list, temporary
// files, other files, links, a FIFO, a deeper folder, a file too large, a hostile one and a
// result delivered twice.
TEST(ResultsFolder, ReadsTheResultsAtTheTopAndOneLevelDownAndPassesOverTheRest)
{
    const fs::path root = freshFolder("class");
    put(root / "a.json", resultJson(zoe(1)));
    put(root / "week 2" / "b.json", resultJson(zoe(2)));
    put(root / "week 2" / "b again.json", resultJson(zoe(2)));      // delivered twice
    put(root / "week 2" / ".b.json.part", resultJson(zoe(3)));      // being written
    put(root / "week 2" / ".hidden.json", resultJson(zoe(4)));      // a dot name
    put(root / "notes.txt", resultJson(zoe(5)));                    // not .json
    put(root / "week 2" / "deeper" / "c.json", resultJson(zoe(6))); // too deep
    // Nesting a thousand deep, which a parser recursing without a limit would follow all the way
    // down. The expected outcome is an ordinary NotJson.
    put(root / "hostile.json", std::string(1000, '['));
    // One byte over the bound. Blanks alone are not JSON either, so the TooLarge expected below
    // shows that size is judged before content.
    put(root / "huge.json", std::string(kMaxResultBytes + 1, ' '));
    fs::create_directory_symlink(root / "week 2", root / "linked folder");
    fs::create_symlink(root / "a.json", root / "link.json");
    // A plain open of a FIFO for reading blocks until a writer comes, so a reader that opened this
    // name like a file would hang the test.
    ASSERT_EQ(::mkfifo((root / "fifo.json").c_str(), 0600), 0);
    // A folder whose name ends in .json: the name alone must not be enough to list it.
    fs::create_directories(root / "folder.json");

    const ResultFiles files = listResultFiles(root.string());
    EXPECT_TRUE(files.complete);
    // Listing does not judge content, so the hostile and the huge file are here, and so are both
    // copies of one result. A blank sorts before a dot, which puts "b again.json" ahead of
    // "b.json".
    EXPECT_EQ(namesOf(files.paths, root),
              (std::vector<std::string>{"a.json", "hostile.json", "huge.json",
                                        "week 2/b again.json", "week 2/b.json"}));

    const FolderRead read = readResultsFolder(root.string());
    // Of the five listed paths two are unreadable and three hold results. Two of those three hold
    // the same record and merge into one entry with both paths, which leaves 2 results and 1
    // duplicate.
    ASSERT_EQ(read.results.size(), 2u);
    EXPECT_EQ(read.results[0].record, zoe(1));
    EXPECT_EQ(read.results[1].record, zoe(2));
    EXPECT_EQ(namesOf(read.results[1].paths, root),
              (std::vector<std::string>{"week 2/b again.json", "week 2/b.json"}));
    EXPECT_EQ(read.duplicates, 1);
    ASSERT_EQ(read.unread.size(), 2u);
    EXPECT_EQ(read.unread[0],
              (UnreadFile{(root / "hostile.json").string(), ResultReadError::NotJson}));
    EXPECT_EQ(read.unread[1],
              (UnreadFile{(root / "huge.json").string(), ResultReadError::TooLarge}));
}

// One file, whatever sits at its name.
struct FileCase {
    // Becomes part of the test's name, where gtest accepts only letters, digits and underscores.
    const char* name;
    std::function<void(const fs::path&)> make;
    // An OpenFailure when there was no regular file to open at the name, a ResultReadError when
    // there was one but it gave no record.
    std::variant<OpenFailure, ResultReadError> why;
};

class ResultFile : public ::testing::TestWithParam<FileCase> {};

TEST_P(ResultFile, IsNamedWithWhyItGaveNoResult)
{
    const fs::path file = freshFolder("one") / "r.json";
    GetParam().make(file);
    const auto read = readResultFile(file.string());
    // ASSERT rather than EXPECT, since std::get on the alternative not held throws.
    ASSERT_TRUE(std::holds_alternative<UnreadFile>(read));
    EXPECT_EQ(std::get<UnreadFile>(read).path, file.string());
    EXPECT_EQ(std::get<UnreadFile>(read).why, GetParam().why);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ResultFile,
    ::testing::Values(
        FileCase{"missing", [](const fs::path&) {}, OpenFailure::Missing},
        FileCase{"folder", [](const fs::path& f) { fs::create_directory(f); }, OpenFailure::Folder},
        FileCase{"fifo", [](const fs::path& f) { ::mkfifo(f.c_str(), 0600); },
                 OpenFailure::NotAFile},
        FileCase{"link_to_a_result",
                 [](const fs::path& f) {
                     // The target holds a complete result, so the link itself is the only cause
                     // left for the refusal.
                     put(f.parent_path() / "real", resultJson(zoe(1)));
                     fs::create_symlink(f.parent_path() / "real", f);
                 },
                 OpenFailure::NotAFile},
        FileCase{"empty", [](const fs::path& f) { put(f, ""); }, ResultReadError::NotJson},
        FileCase{"exactly_one_byte_too_large",
                 [](const fs::path& f) {
                     std::string json = resultJson(zoe(1));
                     // JSON allows blanks before a value, so the padding changes the size and
                     // nothing else: n bytes grow by kMaxResultBytes + 1 - n to one byte over the
                     // bound.
                     json.insert(0, kMaxResultBytes + 1 - json.size(), ' ');
                     put(f, json);
                 },
                 ResultReadError::TooLarge}),
    testing_support::CaseName{});

TEST(ResultsFolder, AResultOfExactlyTheBoundIsRead)
{
    const fs::path file = freshFolder("bound") / "r.json";
    std::string json = resultJson(zoe(1));
    // Pads to the bound itself, one byte less than the case that is refused, so the two together
    // fix the limit as inclusive.
    json.insert(0, kMaxResultBytes - json.size(), ' ');
    put(file, json);
    const auto read = readResultFile(file.string());
    ASSERT_TRUE(std::holds_alternative<ResultRecord>(read));
    EXPECT_EQ(std::get<ResultRecord>(read), zoe(1));
}

TEST(ResultsFolder, AMissingFolderIsReportedAndGivesNothing)
{
    const FolderRead read = readResultsFolder((freshFolder("gone") / "no such").string());
    EXPECT_FALSE(read.complete);
    EXPECT_EQ(read.why, OpenFailure::Missing);
    EXPECT_TRUE(read.results.empty() && read.unread.empty());
}

TEST(ResultsFolder, TellsItsProgressAndStopsWhenCancelled)
{
    const fs::path root = freshFolder("many");
    for (unsigned i = 0; i < 20; ++i) {
        // Counting from 100 keeps the numbers three digits long, so the order of the names, r100
        // to r119, is also the order of the ids.
        put(root / ("r" + std::to_string(100 + i) + ".json"), resultJson(zoe(i)));
    }
    std::vector<std::size_t> done;
    std::atomic<bool> cancel = false;
    const FolderRead read = readResultsFolder(
        root.string(),
        [&](std::size_t n, std::size_t of) {
            EXPECT_EQ(of, 20u);
            done.push_back(n);
            // Sets the flag during the fifth call. That no sixth call follows shows the flag is
            // looked at between files, and the five results already read are kept.
            cancel = n == 5;
        },
        &cancel);
    EXPECT_EQ(done, (std::vector<std::size_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(read.results.size(), 5u);
}

} // namespace
} // namespace orthavel
