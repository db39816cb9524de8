/*
 * Checks saving a word list against real folders: a test fills a fresh folder with sounds and
 * perhaps an old list, then describes the new list as a ListSaveRequest. planListSave turns the
 * request into names, files to write and files to drop, and the planning tests stop there. The
 * tests of the whole save hand that request and plan, with a fake sound writer, to
 * carryOutListSave and read the folder back. Names the old list owns have to be read before the
 * save, while the old list is still at its path. Tests of failed saves and of leftover journals
 * compare snapshots of the folder from before and after.
 */
#include "file_size_limit.h"
#include "list_language.h"
#include "list_save.h"
#include "test_support.h"
#include "word_list.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <variant>

#include <gtest/gtest.h>

#include <unistd.h>

namespace orthavel {
namespace {

using testing_support::contentOf;
using testing_support::freshFolder;

namespace fs = std::filesystem;
using Kind = SoundSource::Kind;

// Replaces whatever the file held. Binary mode keeps the bytes exact, and the temporary stream is
// closed at the end of the statement, so the next line of a test can already read them.
void put(const fs::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary) << bytes;
}

// Every file of a folder with its bytes, and what any other thing is.
std::map<std::string, std::string> snapshot(const fs::path& folder)
{
    // A map sorted by name, so two snapshots compare equal whatever order the directory is walked
    // in. Subfolders are noted but not entered: a change inside one does not show.
    std::map<std::string, std::string> held;
    for (const auto& item : fs::directory_iterator(folder)) {
        const std::string name = item.path().filename().string();
        held[name] = item.is_regular_file() ? contentOf(item.path()) : "<not a file>";
    }
    return held;
}

// A row without a sound file: the plan gives it an empty sound name and no file to write.
SoundSource spoken()
{
    return {};
}
// A sound the list names already. `name` is the text the list holds and `path` the file it was
// found at, empty when there was none; the two differ when a list is saved into another folder.
SoundSource named(const std::string& name, const std::string& path)
{
    return {Kind::Named, name, path, nullptr};
}
// A file picked for a word. Its name is left empty because the plan settles it, from the word or,
// for a file already in the list's folder, from the file itself.
SoundSource chosen(const fs::path& path)
{
    return {Kind::File, {}, path.string(), nullptr};
}
// Every sample has the same level, so recordings made with different levels or counts differ in
// their bytes and a mix-up between rows shows. The default of 4 samples makes 8 bytes.
SoundSource recorded(std::int16_t level, std::size_t count = 4)
{
    auto samples = std::make_shared<RecordedSamples>();
    samples->samples.assign(count, level);
    samples->rate = 44100;
    return {Kind::Recording, {}, {}, samples};
}

// A request for the list `list.tst` in `folder`: rows spoken with the words word0 to
// word9 unless the test sets them.
ListSaveRequest request(const fs::path& folder)
{
    // Owned and removable names and the language are left as they start out. A test with an old
    // list in the folder fills them in itself, or the plan takes the list's own sounds for
    // another's.
    ListSaveRequest r;
    r.path = (folder / "list.tst").string();
    for (int i = 0; i < kListEntries; ++i) {
        r.rows[static_cast<std::size_t>(i)] = {"word" + std::to_string(i), spoken()};
    }
    return r;
}

// Writes a recording as its samples' raw bytes, or fails with `failure` from the
// `failAt`-th recording on.
struct FakeWaveWriter {
    // Any negative value switches the failures off.
    int failAt = -1;
    int failure = ENOSPC;
    int calls = 0;
    int operator()(int fd, const RecordedSamples& recording)
    {
        if (failAt >= 0 && calls++ >= failAt) {
            // Leaves part of a sound behind before failing, as a disk that fills up would, so that
            // the save has a half-written file to clear away.
            EXPECT_EQ(::write(fd, "half a sound", 12), 12);
            return failure;
        }
        ++calls;
        const std::string raw = rawOf(recording);
        // The writer answers with 0 for success and an errno value for failure.
        return ::write(fd, raw.data(), raw.size()) == static_cast<ssize_t>(raw.size()) ? 0 : errno;
    }
    static std::string rawOf(const RecordedSamples& recording)
    {
        // The samples as they lie in memory, without any header, so a test can work out the exact
        // bytes a saved file must hold: 3 samples give 6 bytes.
        return {reinterpret_cast<const char*>(recording.samples.data()),
                recording.samples.size() * sizeof(std::int16_t)};
    }
};

std::string soundOf(const ListSavePlan& plan, int row)
{
    return plan.entries[static_cast<std::size_t>(row)].sound;
}

// Covers how a word becomes a file name: lower case, a hyphen for a space, and a number from 2 up
// when the name is taken. "Friend" and "friend" therefore meet at friend.wav, and the later row
// gets friend-2.wav.
TEST(PlanListSave, NamesNewSoundsAfterTheirWordsAndKeepsTheRest)
{
    const fs::path folder = freshFolder("names");
    const fs::path elsewhere = freshFolder("names-elsewhere");
    put(elsewhere / "IMG 0042.M4A", "phone");
    put(folder / "because.wav", "old");
    ListSaveRequest r = request(folder);
    r.rows[0] = {"ice cream", recorded(1)};
    r.rows[1] = {"Friend", recorded(2)};
    r.rows[2] = {"friend", recorded(3)};
    r.rows[3] = {"because", named("because.wav", (folder / "because.wav").string())};
    r.rows[4] = {"bird", chosen(elsewhere / "IMG 0042.M4A")};
    r.rows[5] = {"?!", recorded(4)};

    const ListSavePlan plan = planListSave(r, ForeignFiles::Avoid);
    EXPECT_EQ(soundOf(plan, 0), "ice-cream.wav");
    EXPECT_EQ(soundOf(plan, 1), "friend.wav");
    EXPECT_EQ(soundOf(plan, 2), "friend-2.wav");
    EXPECT_EQ(soundOf(plan, 3), "because.wav");
    // The name comes from the word and the ending from the chosen file, in lower case.
    EXPECT_EQ(soundOf(plan, 4), "bird.m4a");
    // "?!" leaves no character to build a name from, so the row's number stands in, counted from
    // 1: row 5 gives word-6.
    EXPECT_EQ(soundOf(plan, 5), "word-6.wav");
    EXPECT_EQ(soundOf(plan, 6), "");
    EXPECT_EQ(plan.entries[0].word, "ice cream");
    // One entry for each sound to be written, in row order: rows 0, 1, 2, 4 and 5. Row 3 keeps the
    // file it has and adds none, which is why files[3] belongs to row 4.
    ASSERT_EQ(plan.files.size(), 5u);
    EXPECT_EQ(plan.files[3].row, 4);
    EXPECT_TRUE(plan.foreign.empty());
}

TEST(PlanListSave, NeverTakesANameAnotherRowKeeps)
{
    const fs::path folder = freshFolder("kept");
    put(folder / "friend.wav", "row 0's");
    ListSaveRequest r = request(folder);
    r.rows[0] = {"friend", named("friend.wav", (folder / "friend.wav").string())};
    r.rows[1] = {"friend", recorded(1)};
    r.owned = {"friend.wav"};
    // Replace gives leave to overwrite another's file, not one that the new list still names, so
    // both modes must come to the same answer.
    for (const ForeignFiles foreign : {ForeignFiles::Avoid, ForeignFiles::Replace}) {
        const ListSavePlan plan = planListSave(r, foreign);
        EXPECT_EQ(soundOf(plan, 0), "friend.wav");
        EXPECT_EQ(soundOf(plan, 1), "friend-2.wav");
    }
}

// The old list keeps its own friend.wav until the new list is in place: the new recording
// takes a name of its own. Another's file is asked about.
TEST(PlanListSave, NeverTakesANameTheListHasAndAsksAboutAnothersFile)
{
    const fs::path folder = freshFolder("owned");
    put(folder / "friend.wav", "the list's");
    put(folder / "island.wav", "another list's");
    ListSaveRequest r = request(folder);
    r.rows[1] = {"friend", recorded(1)};
    r.rows[2] = {"island", recorded(2)};
    r.owned = {"friend.wav"};
    r.removable = {"friend.wav"};

    const ListSavePlan replacing = planListSave(r, ForeignFiles::Replace);
    EXPECT_EQ(soundOf(replacing, 1), "friend-2.wav");
    EXPECT_EQ(soundOf(replacing, 2), "island.wav");
    // The names the user has to be asked about: files in the folder that are not the list's own
    // and that this plan would overwrite.
    EXPECT_EQ(replacing.foreign, std::vector<std::string>{"island.wav"});
    EXPECT_FALSE(replacing.files[0].replaces);
    EXPECT_TRUE(replacing.files[1].replaces);
    // friend.wav is removable and no row of the new list names it, so it is to go after the save.
    EXPECT_EQ(replacing.dropped, std::vector<std::string>{"friend.wav"});

    // The same request without leave to overwrite: island.wav is passed over for a numbered name,
    // and nothing is left to ask about.
    const ListSavePlan avoiding = planListSave(r, ForeignFiles::Avoid);
    EXPECT_EQ(soundOf(avoiding, 1), "friend-2.wav");
    EXPECT_EQ(soundOf(avoiding, 2), "island-2.wav");
    EXPECT_TRUE(avoiding.foreign.empty());
    EXPECT_FALSE(avoiding.files[1].replaces);
}

// Recorded again, a word's sound goes back and forth between two names, the old one
// dropped each time; one whose list keeps clear of another's friend.wav is not asked
// about it again.
TEST(PlanListSave, RecordedAgainTakesTheOtherNameAndDropsTheOld)
{
    const fs::path folder = freshFolder("owned-again");
    put(folder / "friend-2.wav", "the list's");
    ListSaveRequest r = request(folder);
    r.rows[1] = {"friend", recorded(1)};
    r.owned = {"friend-2.wav"};
    r.removable = {"friend-2.wav"};
    ListSavePlan plan = planListSave(r, ForeignFiles::Replace);
    EXPECT_EQ(soundOf(plan, 1), "friend.wav");
    EXPECT_EQ(plan.dropped, std::vector<std::string>{"friend-2.wav"});

    // Now friend.wav is another's and friend-2.wav is the list's own, so the first free name is
    // friend-3.wav. Replace does not change that: a list that already uses a numbered name stays
    // off the plain one.
    put(folder / "friend.wav", "another list's");
    plan = planListSave(r, ForeignFiles::Replace);
    EXPECT_EQ(soundOf(plan, 1), "friend-3.wav");
    EXPECT_TRUE(plan.foreign.empty());
}

// Only what the list made goes, and only once nothing in the new list names it.
TEST(PlanListSave, DropsOnlyRemovableSoundsTheNewListNoLongerNames)
{
    const fs::path folder = freshFolder("dropping");
    put(folder / "apple.wav", "a");
    put(folder / "pear.wav", "p");
    ListSaveRequest r = request(folder);
    r.rows[0] = {"apple", spoken()};
    r.rows[1] = {"pear", named("pear.wav", (folder / "pear.wav").string())};
    // A chosen file that lies in the list's folder is named directly, so this row keeps apple.wav
    // in use although row 0 gave it up.
    r.rows[2] = {"plum", chosen(folder / "apple.wav")};
    r.owned = {"apple.wav", "pear.wav", "mine.wav"};
    r.removable = {"pear.wav"};
    // The only removable name, pear.wav, is still named by row 1. mine.wav is named by no row, but
    // being owned is not enough to be dropped.
    EXPECT_TRUE(planListSave(r, ForeignFiles::Avoid).dropped.empty());
    // With row 2 spoken, nothing names apple.wav any more, and it is now removable too. pear.wav
    // is just as removable but stays because row 1 names it.
    r.rows[2] = {"plum", spoken()};
    r.removable = {"apple.wav", "pear.wav"};
    EXPECT_EQ(planListSave(r, ForeignFiles::Avoid).dropped, std::vector<std::string>{"apple.wav"});
}

TEST(PlanListSave, NeverReplacesWhatIsNoFile)
{
    const fs::path folder = freshFolder("not-a-file");
    fs::create_directory(folder / "friend.wav");
    // A link to nothing still occupies its name, though a check that follows links reports that no
    // file is there.
    fs::create_symlink("nowhere", folder / "friend-2.wav");
    ListSaveRequest r = request(folder);
    r.rows[0] = {"friend", recorded(1)};
    r.owned = {"friend.wav", "friend-2.wav"};
    EXPECT_EQ(soundOf(planListSave(r, ForeignFiles::Replace), 0), "friend-3.wav");
}

TEST(PlanListSave, NamesAChosenFileInTheListsFolderWithoutACopy)
{
    const fs::path folder = freshFolder("chosen-here");
    put(folder / "My Bird.mp3", "tweet");
    ListSaveRequest r = request(folder);
    // The extra "." makes the path differ as text from the folder's own, so the match has to be
    // made on the place meant, not on the spelling.
    r.rows[0] = {"bird", chosen(folder / "." / "My Bird.mp3")};
    const ListSavePlan plan = planListSave(r, ForeignFiles::Avoid);
    // The file keeps its capitals and its space: names are built from the word only for files the
    // save writes.
    EXPECT_EQ(soundOf(plan, 0), "My Bird.mp3");
    EXPECT_TRUE(plan.files.empty());
}

// Save As into another folder: relative names that found their files beside the old
// list take copies of them along; other names stay as they are.
TEST(PlanListSave, IntoAnotherFolderTakesTheListsSoundsAlong)
{
    const fs::path old = freshFolder("moving-old");
    const fs::path folder = freshFolder("moving-new");
    put(old / "friend.wav", "friend");
    ListSaveRequest r = request(folder);
    r.rows[0] = {"friend", named("friend.wav", (old / "friend.wav").string())};
    // Named by its full path, which is as good from the new folder as from the old, so there is
    // nothing to copy.
    r.rows[1] = {"island", named((old / "friend.wav").string(), (old / "friend.wav").string())};
    // An empty path means that no file was found for the name. There is nothing to take along, but
    // the name must not be lost from the list.
    r.rows[2] = {"gone", named("gone.wav", "")};
    const ListSavePlan plan = planListSave(r, ForeignFiles::Avoid);
    EXPECT_EQ(soundOf(plan, 0), "friend.wav");
    EXPECT_EQ(soundOf(plan, 1), (old / "friend.wav").string());
    EXPECT_EQ(soundOf(plan, 2), "gone.wav");
    ASSERT_EQ(plan.files.size(), 1u);
    EXPECT_EQ(plan.files[0].row, 0);
}

TEST(OwnedSoundNames, AreTheListsSoundsInItsFolder)
{
    const fs::path folder = freshFolder("owned-names");
    // Made so that sub/../f.wav is a path the system can follow back into the folder.
    fs::create_directory(folder / "sub");
    std::string text;
    const std::string sounds[kListEntries] = {
        "a.wav",   "sub/b.wav", "/elsewhere/c.wav", (folder / "d.wav").string(),
        "",        "./e.wav",   "sub/../f.wav",     "a.wav",
        "g h.wav", "."};
    for (const std::string& sound : sounds) {
        text += "\"w\",\"" + sound + "\"\r\n";
    }
    put(folder / "list.tst", text);
    // Names come back relative to the folder, however they were spelt: the full path of d.wav,
    // ./e.wav and sub/../f.wav all shrink to a bare name. The second a.wav merges into the first,
    // the empty sound is skipped, and sub/b.wav and /elsewhere/c.wav lie elsewhere.
    EXPECT_EQ(ownedSoundNames((folder / "list.tst").string()),
              (std::set<std::string>{"a.wav", "d.wav", "e.wav", "f.wav", "g h.wav", "."}));
    // A list that is not there owns nothing, which is what a first save under a new name needs.
    EXPECT_TRUE(ownedSoundNames((folder / "missing.tst").string()).empty());
}

// What the editor made for a list goes when the list no longer names it; a teacher's own
// file, one in another folder and one another list of the folder names stay.
TEST(RemovableSoundNames, AreTheSoundsMadeForTheWordsThatNoOtherListNames)
{
    const fs::path folder = freshFolder("removable");
    fs::create_directory(folder / "sub");
    // Near misses stand beside the matches. plum-0.wav has a number the plan never gives, as its
    // numbers start at 2; fig.tar.gz is "fig.tar" before its ending, not "fig"; IMG 0042.m4a does
    // not come from "apple". word-8.wav fits "?!" because that is row 7, counted from 1.
    const std::pair<std::string, std::string> rows[kListEntries] = {
        {"ice cream", "ice-cream.wav"}, {"friend", "friend-2.wav"}, {"bird", "bird.m4a"},
        {"because", "because.wav"},     {"apple", "IMG 0042.m4a"},  {"pear", "sub/pear.wav"},
        {"plum", "plum-0.wav"},         {"?!", "word-8.wav"},       {"kiwi", ""},
        {"fig", "fig.tar.gz"}};
    std::string text;
    for (const auto& [word, sound] : rows) {
        text += "\"" + word + "\",\"" + sound + "\"\r\n";
    }
    put(folder / "list.tst", text);
    std::string week2;
    std::string notes;
    for (int i = 0; i < kListEntries; ++i) {
        week2 += "\"because\",\"because.wav\"\r\n";
        notes += "\"bird\",\"bird.m4a\"\r\n";
    }
    // Counts as a list despite the capitals in its ending, so because.wav stays. notes.txt holds
    // the same kind of rows but is no list by its ending, so it does not protect bird.m4a.
    put(folder / "week 2.TST", week2);
    put(folder / "notes.txt", notes);
    EXPECT_EQ(removableSoundNames((folder / "list.tst").string()),
              (std::set<std::string>{"ice-cream.wav", "friend-2.wav", "bird.m4a", "word-8.wav"}));
    EXPECT_TRUE(removableSoundNames((folder / "missing.tst").string()).empty());
}

TEST(CarryOutListSave, WritesTheSoundsAndTheListThatNamesThem)
{
    const fs::path folder = freshFolder("writes");
    const fs::path elsewhere = freshFolder("writes-elsewhere");
    put(elsewhere / "bird.flac", std::string(200000, 'f'));
    put(folder / "friend.wav", "the old friend");
    std::string old;
    for (int i = 0; i < kListEntries; ++i) {
        old += i == 1 ? "\"friend\",\"friend.wav\"\r\n" : "\"old\",\"\"\r\n";
    }
    put(folder / "list.tst", old);
    ListSaveRequest r = request(folder);
    r.rows[0] = {"ice cream", recorded(7, 3)};
    r.rows[1] = {"friend", recorded(9, 5)};
    r.rows[2] = {"bird", chosen(elsewhere / "bird.flac")};
    r.language = "fr";
    // Both read the old list from the path that the save is about to overwrite, so they have to
    // come before it.
    r.owned = ownedSoundNames(r.path);
    r.removable = removableSoundNames(r.path);
    const ListSavePlan plan = planListSave(r, ForeignFiles::Avoid);
    FakeWaveWriter writer;
    // std::ref keeps this one writer in use even if the callable is copied on the way, so its
    // count of calls is not split between copies.
    ASSERT_EQ(carryOutListSave(r, plan, std::ref(writer)), std::nullopt);

    // The old friend.wav, made for the list and named by it no more, has gone with the
    // save's own temporary files and journal.
    const auto held = snapshot(folder);
    // The four are list.tst, ice-cream.wav, friend-2.wav and bird.flac.
    EXPECT_EQ(held.size(), 4u) << "a temporary or old file was left in the folder";
    EXPECT_EQ(held.at("ice-cream.wav"), FakeWaveWriter::rawOf(*r.rows[0].sound.recording));
    EXPECT_EQ(held.at("friend-2.wav"), FakeWaveWriter::rawOf(*r.rows[1].sound.recording));
    EXPECT_EQ(held.at("bird.flac"), contentOf(elsewhere / "bird.flac"));
    const auto read = readWordList(r.path);
    ASSERT_TRUE(std::holds_alternative<WordEntries>(read));
    // Reading the list back ties the two halves together: the names the plan promised are the
    // names on disk.
    EXPECT_EQ(std::get<WordEntries>(read), plan.entries);
    EXPECT_EQ(readListLanguage(r.path), "fr");
}

using testing_support::FileSizeLimit;

// A save over an old list, with a recording that replaces the list's own friend.wav, one
// that takes island.wav from another list (the teacher said yes) and a copy of a chosen
// file, fails at one step or another; the folder must be exactly as it was.
struct SaveFailureCase {
    const char* name;
    // GoogleTest prints a parameter through this function; without it a failing case would be
    // shown as raw bytes.
    friend void PrintTo(const SaveFailureCase& c, std::ostream* os) { *os << c.name; }
    // Spoils one thing in an otherwise good save. It runs before the plan is made and before the
    // first snapshot, so whatever it creates in the folder counts as the state to be kept.
    std::function<void(ListSaveRequest&, FakeWaveWriter&, const fs::path& folder)> breakIt;
    ListSaveError::Step step;
    // The row whose sound failed, counted from 0, or -1 when the list itself could not be written.
    int row;
    WriteFailure cause;
    // Comes last with a default, so that only the case that needs the limit has to mention it.
    bool limitFileSize = false;
};

class CarryOutFailure : public ::testing::TestWithParam<SaveFailureCase> {};

TEST_P(CarryOutFailure, LeavesTheOldListAndItsSoundsByteForByte)
{
    const SaveFailureCase& c = GetParam();
    const fs::path folder = freshFolder(c.name);
    const fs::path elsewhere = freshFolder(std::string(c.name) + "-elsewhere");
    put(elsewhere / "bird.flac", std::string(100000, 'f'));
    put(folder / "friend.wav", "the old friend");
    put(folder / "island.wav", "another list's island");
    std::string old;
    for (int i = 0; i < kListEntries; ++i) {
        old += i == 1 ? "\"friend\",\"friend.wav\"\r\n" : "\"old\",\"\"\r\n";
    }
    put(folder / "list.tst", old);

    ListSaveRequest r = request(folder);
    r.rows[1] = {"friend", recorded(1, 100)};
    r.rows[2] = {"island", recorded(2, 100)};
    r.rows[3] = {"bird", chosen(elsewhere / "bird.flac")};
    r.owned = ownedSoundNames(r.path);
    r.removable = removableSoundNames(r.path);
    FakeWaveWriter writer;
    c.breakIt(r, writer, folder);
    const ListSavePlan plan = planListSave(r, ForeignFiles::Replace);
    // Makes sure that each case really sets out to replace another list's file; otherwise the
    // final comparison would not show that such a file is put back.
    ASSERT_EQ(plan.foreign, std::vector<std::string>{"island.wav"});
    const auto before = snapshot(folder);

    std::optional<ListSaveError> failure;
    {
        // The inner block ends the limit before the checks below run. At 1000 the two recordings,
        // 100 samples or 200 bytes each, still fit, while the copy of the 100000-byte bird.flac
        // does not, so the failure falls on row 3.
        std::optional<FileSizeLimit> limit;
        if (c.limitFileSize) {
            limit.emplace(1000);
        }
        failure = carryOutListSave(r, plan, std::ref(writer));
    }
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->step, c.step);
    EXPECT_EQ(failure->row, c.row);
    EXPECT_EQ(failure->cause, c.cause);
    // Equality covers both directions: friend.wav, island.wav and the old list have their old
    // bytes, and no new sound, temporary file or journal is left over.
    EXPECT_EQ(snapshot(folder), before);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CarryOutFailure,
    ::testing::Values(
        SaveFailureCase{
            "second_recording_fails",
            [](ListSaveRequest&, FakeWaveWriter& writer, const fs::path&) { writer.failAt = 1; },
            ListSaveError::Step::Sound, 2, WriteFailure::NoSpace},
        SaveFailureCase{"disk_full_copying",
                        [](ListSaveRequest&, FakeWaveWriter&, const fs::path&) {},
                        ListSaveError::Step::Sound, 3, WriteFailure::NoSpace, true},
        SaveFailureCase{"chosen_file_gone",
                        [](ListSaveRequest& r, FakeWaveWriter&, const fs::path&) {
                            // The plan is still made with this path; that the file is missing only
                            // comes out when the save tries to copy it.
                            r.rows[3].sound.path += ".gone";
                        },
                        ListSaveError::Step::Sound, 3, WriteFailure::Missing},
        // Every sound is in place when the list itself is refused.
        SaveFailureCase{"word_the_list_cannot_hold",
                        [](ListSaveRequest& r, FakeWaveWriter&, const fs::path&) {
                            r.rows[9].word = "\"quoted";
                        },
                        ListSaveError::Step::List, -1, WriteFailure::None},
        SaveFailureCase{"list_replaced_by_a_folder",
                        [](ListSaveRequest& r, FakeWaveWriter&, const fs::path& folder) {
                            // A folder stands where the list should go, so the new list cannot be
                            // moved into place, and by then the sounds have been.
                            fs::create_directory(folder / "folder.tst");
                            r.path = (folder / "folder.tst").string();
                            r.owned = {"friend.wav"};
                        },
                        ListSaveError::Step::List, -1, WriteFailure::None},
        SaveFailureCase{"list_name_not_allowed",
                        [](ListSaveRequest& r, FakeWaveWriter&, const fs::path& folder) {
                            // 300 characters are more than the 255 bytes that common Linux file
                            // systems allow for one name.
                            r.path = (folder / std::string(300, 'x')).string();
                            r.owned = {"friend.wav"};
                        },
                        ListSaveError::Step::List, -1, WriteFailure::BadName}),
    testing_support::CaseName{});

// A file that appears under a planned name after the plan is never overwritten.
TEST(CarryOutListSave, NeverOverwritesAFileThatAppearedSinceThePlan)
{
    const fs::path folder = freshFolder("appeared");
    ListSaveRequest r = request(folder);
    r.rows[0] = {"island", recorded(1)};
    const ListSavePlan plan = planListSave(r, ForeignFiles::Avoid);
    ASSERT_EQ(soundOf(plan, 0), "island.wav");
    // Slipped in between plan and save: the plan found island.wav free and asked nobody about it,
    // so the save may not overwrite it and has to give up on that sound.
    put(folder / "island.wav", "someone else's");
    const auto before = snapshot(folder);
    FakeWaveWriter writer;
    const auto failure = carryOutListSave(r, plan, std::ref(writer));
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->step, ListSaveError::Step::Sound);
    // There was no list at the start, so this also shows that a failed first save leaves none
    // behind.
    EXPECT_EQ(snapshot(folder), before);
}

// A journal beside a list is outside data like the list: one that names anything but the
// save's own temporary files and plain names in the folder is not acted on, and goes.
struct HostileJournalCase {
    const char* name;
    friend void PrintTo(const HostileJournalCase& c, std::ostream* os) { *os << c.name; }
    // After the header and the moving phase; "@" stands for the save's prefix.
    std::string records;
};

class FinishInterruptedSave : public ::testing::TestWithParam<HostileJournalCase> {};

// Builds one journal line: a tag, the length of the name, a colon and the name. 'D' with
// "mine.wav" gives "D8:mine.wav", and an empty name gives "B0:".
std::string record(char tag, const std::string& name)
{
    return tag + std::to_string(name.size()) + ":" + name + "\n";
}

TEST_P(FinishInterruptedSave, TouchesNothingAHostileJournalNames)
{
    // The list sits one level down, so that "../outside.wav" in a journal leads to a real file
    // that could be harmed.
    const fs::path root = freshFolder(GetParam().name);
    const fs::path folder = root / "lists";
    fs::create_directory(folder);
    put(root / "outside.wav", "outside");
    put(folder / "list.tst", "\"w\",\"mine.wav\"\r\n");
    put(folder / "mine.wav", "the teacher's");
    const std::string list = (folder / "list.tst").string();
    // Taken before the journal is written, so the comparison at the end also requires the journal
    // to be gone.
    const auto before = snapshot(folder);

    std::string records = GetParam().records;
    // Searches from the start after each replacement, so it ends only because the prefix itself
    // contains no "@".
    for (std::size_t at; (at = records.find('@')) != std::string::npos;) {
        records.replace(at, 1, saveFilePrefix(list));
    }
    put(folder / (saveFilePrefix(list) + "journal"), "orthavel list save 1\nM\n" + records);
    finishInterruptedSave(list);
    EXPECT_EQ(snapshot(folder), before);
    // Checked on its own because the snapshot covers the list's folder and not the one above it.
    EXPECT_EQ(contentOf(root / "outside.wav"), "outside");
}

INSTANTIATE_TEST_SUITE_P(
    Table, FinishInterruptedSave,
    ::testing::Values(HostileJournalCase{"sound_outside_the_folder",
                                         record('L', "@list") + record('N', "../outside.wav") +
                                             record('S', "@sound-1.wav") + record('B', "")},
                      HostileJournalCase{"dropped_outside_the_folder",
                                         record('L', "@list") + record('D', "../outside.wav")},
                      HostileJournalCase{"dropped_by_its_full_path",
                                         record('L', "@list") + record('D', "/tmp/outside.wav")},
                      HostileJournalCase{"teachers_file_as_a_temporary",
                                         record('L', "@list") + record('N', "x.wav") +
                                             record('S', "mine.wav") + record('B', "")},
                      HostileJournalCase{"teachers_file_as_set_aside",
                                         record('L', "@list") + record('N', "x.wav") +
                                             record('S', "@sound-1.wav") + record('B', "mine.wav")},
                      HostileJournalCase{"teachers_file_as_the_new_list", record('L', "mine.wav")},
                      HostileJournalCase{"the_list_itself_as_a_sound",
                                         record('L', "@list") + record('N', "list.tst") +
                                             record('S', "@sound-1.wav") + record('B', "")},
                      HostileJournalCase{"the_list_itself_dropped",
                                         record('L', "@list") + record('D', "list.tst")},
                      HostileJournalCase{"length_past_the_end", "L999999999:@list\n"},
                      HostileJournalCase{"cut_off", record('L', "@list") + "D8:mine"}),
    testing_support::CaseName{});

} // namespace
} // namespace orthavel
