#include "list_save.h"
#include "spawn_logged.h"
#include "test_support.h"
#include "word_list.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <variant>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <sys/wait.h>

namespace orthavel {
namespace {

namespace fs = std::filesystem;
using testing_support::contentOf;
using testing_support::freshFolder;
using Files = std::map<std::string, std::string>;

void put(const fs::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary) << bytes;
}

Files snapshot(const fs::path& folder)
{
    Files held;
    for (const auto& item : fs::directory_iterator(folder)) {
        held[item.path().filename().string()] =
            item.is_regular_file() ? contentOf(item.path()) : "<not a file>";
    }
    return held;
}

std::string listOf(const std::vector<std::pair<std::string, std::string>>& rows)
{
    std::string text;
    for (const auto& [word, sound] : rows) {
        text += "\"" + word + "\",\"" + sound + "\"\r\n";
    }
    return text;
}

// The folder before the save: a list whose friend.wav is recorded again, whose apple.wav
// and shared.wav are removed (another list names shared.wav), beside another's island.wav
// that a new recording replaces.
void makeOldFolder(const fs::path& folder)
{
    put(folder / "list.tst", listOf({{"friend", "friend.wav"},
                                     {"island", ""},
                                     {"bird", ""},
                                     {"because", "because.wav"},
                                     {"apple", "apple.wav"},
                                     {"shared", "shared.wav"},
                                     {"six", ""},
                                     {"seven", ""},
                                     {"eight", ""},
                                     {"nine", ""}}));
    std::vector<std::pair<std::string, std::string>> other(10, {"shared", "shared.wav"});
    put(folder / "other.tst", listOf(other));
    put(folder / "friend.wav", std::string(3000, 'f'));
    put(folder / "island.wav", "another list's island");
    put(folder / "because.wav", std::string(2000, 'b'));
    put(folder / "apple.wav", std::string(1000, 'a'));
    put(folder / "shared.wav", "shared");
}

// The list in `files` and the sounds it names, as the test would play them; empty when
// the list does not load or a sound it names is not there.
Files listAndSounds(const fs::path& folder)
{
    const auto read = readWordList((folder / "list.tst").string());
    if (!std::holds_alternative<WordEntries>(read)) {
        return {};
    }
    Files seen{{"list.tst", contentOf(folder / "list.tst")}};
    for (const WordEntry& entry : std::get<WordEntries>(read)) {
        if (!entry.sound.empty()) {
            if (!fs::is_regular_file(folder / entry.sound)) {
                return {};
            }
            seen[entry.sound] = contentOf(folder / entry.sound);
        }
    }
    return seen;
}

// The driver's exit: its status, or the signal that ended it (negated).
int runDriver(const std::vector<std::string>& args, const fs::path& log)
{
    const pid_t pid = testing_support::spawnLogged(args, log);
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid) {
        return 255;
    }
    return WIFSIGNALED(status) ? -WTERMSIG(status) : WEXITSTATUS(status);
}

// Every system call by which a save changes a file, or could be cut short by a crash.
const std::vector<std::string> kFileOperations = {
    "openat",    "creat",  "write",  "pwrite64", "ftruncate", "fsync",
    "fdatasync", "fchmod", "close",  "flock",    "rename",    "renameat",
    "renameat2", "link",   "linkat", "unlink",   "unlinkat"};

// The save is killed (SIGKILL, through strace's fault injection) before each of its file
// operations in turn: for each kind of call, before its first, its second, ... until the
// save runs to its end. After each kill the list loads with every sound it names, byte
// for byte the old list and sounds or the new; the next open (finishInterruptedSave)
// leaves the folder exactly as before the save or as after a whole one: no temporary
// file, no journal, no sound the list no longer names.
TEST(ListSaveCrash, KilledAtEveryStepLeavesTheOldListOrTheNew)
{
    const fs::path elsewhere = freshFolder("crash-elsewhere");
    put(elsewhere / "bird.flac", std::string(5000, 'B'));
    const fs::path log = freshFolder("crash-log") / "driver.log";

    const fs::path reference = freshFolder("crash-reference");
    makeOldFolder(reference);
    const Files oldFiles = snapshot(reference);
    const Files oldList = listAndSounds(reference);
    ASSERT_EQ(oldList.size(), 5u);
    const std::vector<std::string> save = {ORTHAVEL_LIST_SAVE_DRIVER,
                                           (reference / "list.tst").string(),
                                           (elsewhere / "bird.flac").string()};
    ASSERT_EQ(runDriver(save, log), 0) << contentOf(log);
    const Files newFiles = snapshot(reference);
    const Files newList = listAndSounds(reference);
    // What the save did: friend.wav and apple.wav gone, friend-2.wav, bird.flac new,
    // island.wav replaced, shared.wav kept for the other list.
    ASSERT_EQ(newFiles.count("friend.wav") + newFiles.count("apple.wav"), 0u);
    ASSERT_EQ(newFiles.count("friend-2.wav") + newFiles.count("bird.flac"), 2u);
    ASSERT_NE(newFiles.at("island.wav"), oldFiles.at("island.wav"));
    ASSERT_EQ(newFiles.at("shared.wav"), "shared");
    ASSERT_EQ(newList.size(), 5u);

    // LeakSanitizer cannot run under a tracer: the driver traced checks for leaks no more
    // (its run above did).
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    const std::string before = sanitizer != nullptr ? sanitizer : "";
    ::setenv("ASAN_OPTIONS", (before + (before.empty() ? "" : ":") + "detect_leaks=0").c_str(), 1);
    struct Restore {
        std::string value;
        bool had;
        ~Restore()
        {
            had ? ::setenv("ASAN_OPTIONS", value.c_str(), 1) : ::unsetenv("ASAN_OPTIONS");
        }
    } restore{before, sanitizer != nullptr};

    std::map<std::string, int> kills;
    for (const std::string& call : kFileOperations) {
        for (int step = 1;; ++step) {
            ASSERT_LT(step, 1000) << "the save never ran to its end";
            const fs::path folder = freshFolder("crash-step");
            makeOldFolder(folder);
            const int end =
                runDriver({"strace", "-qq", "-o", "/dev/null", "-e", "trace=" + call, "-e",
                           "inject=" + call + ":signal=SIGKILL:when=" + std::to_string(step),
                           save[0], (folder / "list.tst").string(), save[2]},
                          log);
            const std::string where = "killed before " + call + " " + std::to_string(step);
            if (end == 0) {
                EXPECT_EQ(snapshot(folder), newFiles) << "after a whole save under strace";
                break;
            }
            ASSERT_EQ(end, -SIGKILL) << where << ": " << contentOf(log);
            ++kills[call];
            const Files seen = listAndSounds(folder);
            EXPECT_TRUE(seen == oldList || seen == newList)
                << where << ": the list does not load with the sounds it was saved with";
            finishInterruptedSave((folder / "list.tst").string());
            const Files after = snapshot(folder);
            EXPECT_TRUE(after == oldFiles || after == newFiles)
                << where << ", then opened: " << ::testing::PrintToString(after);
        }
    }
    // Every step of the save was reached: the journal and the phase written, each sound
    // moved into place, the list renamed over the old one, the old sounds removed.
    EXPECT_GE(kills["pwrite64"], 2);
    EXPECT_GE(kills["renameat2"], 3);
    EXPECT_GE(kills["rename"], 2);
    EXPECT_GE(kills["unlink"], 4);
    EXPECT_GE(kills["fsync"], 6);
}

} // namespace
} // namespace orthavel
