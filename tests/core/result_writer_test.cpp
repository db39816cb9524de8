/*
 * Checks the way of a finished result to its results folder: the names built for it, the direct
 * write with writeResult, and the outbox that holds it until delivery succeeds. The helpers build
 * on one another: recordOf makes a record, destinationIn derives its folder and file names, and
 * pendingIn joins these with the JSON bytes. Tests work on real files in fresh folders and compare
 * whole directory listings, so a stray or temporary file shows up as a failure. Outbox tests keep
 * or put a result first, then flush or deliver it, and look at both ends. The last test covers the
 * digest that identifies a word list.
 */
#include "file_size_limit.h"
#include "list_digest.h"
#include "result_outbox.h"
#include "result_writer.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include <sys/stat.h>

namespace orthavel {
namespace {

namespace fs = std::filesystem;
using testing_support::CaseName;
using testing_support::contentOf;
using testing_support::freshFolder;

// Makes a record the reader accepts, which matters because the outbox refuses a pending file whose
// record does not read back. The caller gives the id, so a test can fix the file names or use a
// fresh id to keep them apart.
ResultRecord recordOf(std::string pupil, std::string id)
{
    ResultRecord r;
    r.program = "Orthavel 1.0.0";
    r.id = std::move(id);
    r.listName = "week 3.tst";
    r.listDigest = "sha256:" + std::string(64, 'a');
    r.pupilName = std::move(pupil);
    r.account = "zoe";
    r.host = "pc-12";
    r.started = "2026-03-04T09:15:02+01:00";
    r.finished = "2026-03-04T09:21:40+01:00";
    for (auto& row : r.rows) {
        // "word" has four letters and so five possible sequences, all of them found. The totals
        // below, 10 right and 100 percent, must stay in step with these rows.
        row = {"word", "word", true, {}, {5, 5}};
    }
    r.right = 10;
    r.percent = 100;
    return r;
}

// Every name in a folder, "." ones too.
std::set<std::string> namesIn(const fs::path& folder)
{
    std::set<std::string> names;
    // Lists one level, without descending. This form of the iterator throws when the folder can't
    // be opened, so a caller that may meet a missing folder or a plain file has to test for it
    // first.
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

struct NamePartCase {
    const char* name;
    std::string text;
    // A limit in bytes, not letters: a letter beyond ASCII uses up two or more.
    std::size_t maxBytes;
    std::string expected;
};

class FileNamePart : public ::testing::TestWithParam<NamePartCase> {};

TEST_P(FileNamePart, HoldsOnlyWhatEveryShareTakes)
{
    EXPECT_EQ(fileNamePart(GetParam().text, GetParam().maxBytes), GetParam().expected);
}

// A forbidden character or bad byte becomes one underscore, so the two bytes of the overlong slash
// give "__". The cut respects letters: three two-byte letters are 6 bytes, and a limit of 5 keeps
// two of them, 4 bytes, rather than half a letter. Trimming comes after the cut: "ab cd" cut to 3
// bytes is "ab ", which ends as "ab". A text of dots alone comes out empty, so a caller needs a
// substitute.
INSTANTIATE_TEST_SUITE_P(
    Texts, FileNamePart,
    ::testing::Values(NamePartCase{"Plain", "Ana Lopez", 64, "Ana Lopez"},
                      NamePartCase{"Letters", "Zo\u00eb \u0143owak", 64, "Zo\u00eb \u0143owak"},
                      NamePartCase{"SlashesAndWindowsReserved", "a/b\\c:d*e?f\"g<h>i|j", 64,
                                   "a_b_c_d_e_f_g_h_i_j"},
                      NamePartCase{"ControlCharacters", "a\tb\nc\x7f", 64, "a_b_c_"},
                      NamePartCase{"UpALevel", "..", 64, ""},
                      NamePartCase{"DotsAndSpacesAtTheEnds", " .hidden. ", 64, "hidden"},
                      NamePartCase{"NotUtf8", "a\xff\xc3", 64, "a__"},
                      NamePartCase{"Overlong", "\xc0\xaf", 64, "__"},
                      NamePartCase{"CutAtAWholeLetter", "\u00e9\u00e9\u00e9", 5, "\u00e9\u00e9"},
                      NamePartCase{"CutThenTrimmed", "ab cd", 3, "ab"}),
    CaseName{});

TEST(ResultNames, SubfolderIsTheListsNameWithoutItsEnding)
{
    // The folders before the name are dropped and the ending is matched in either case, while
    // ".txt" is kept as part of the name. For ".tst" nothing would be left without the ending, so
    // it gives "tst". A name with no usable character at all falls back to "list".
    EXPECT_EQ(resultsSubfolderName("week 3.tst"), "week 3");
    EXPECT_EQ(resultsSubfolderName("/home/t/lists/Week 3.TST"), "Week 3");
    EXPECT_EQ(resultsSubfolderName("spring: 1.txt"), "spring_ 1.txt");
    EXPECT_EQ(resultsSubfolderName(".tst"), "tst");
    EXPECT_EQ(resultsSubfolderName("...."), "list");
}

TEST(ResultNames, SortByTimeAndNameThePupilHostAndId)
{
    const ResultRecord named = recordOf("Ana/Lopez", "0123456789abcdef0123456789abcdef");
    // The finish time 09:21:40 becomes 092140, as written in the record and with its offset left
    // out. The slash in the name becomes an underscore, and the first eight digits of the id close
    // the name.
    EXPECT_EQ(resultFileName(named), "2026-03-04 092140 Ana_Lopez pc-12 01234567.json");
    EXPECT_EQ(resultFileNameWithWholeId(named),
              "2026-03-04 092140 Ana_Lopez pc-12 0123456789abcdef0123456789abcdef.json");
    // No name given: the account stands for the pupil.
    EXPECT_EQ(resultFileName(recordOf("", "fedcba9876543210fedcba9876543210")),
              "2026-03-04 092140 zoe pc-12 fedcba98.json");
    // Two pupils of one name on two machines of one name in the same second.
    EXPECT_NE(resultFileName(recordOf("Ana", newResultId())),
              resultFileName(recordOf("Ana", newResultId())));
}

// The fields are filled by position: results folder, list subfolder, first file name, and the name
// to fall back on if the first is taken. Both names come from the same record, so a repeated
// delivery looks for its file in the same places.
ResultDestination destinationIn(const fs::path& folder, const ResultRecord& r)
{
    return {folder.string(), resultsSubfolderName(r.listName), resultFileName(r),
            resultFileNameWithWholeId(r)};
}

TEST(ResultWriter, WritesTheWholeResultUnderItsNameAndNothingElse)
{
    const fs::path folder = freshFolder("results-written");
    fs::create_directory(folder / "week 3");
    testing_support::writeTemp("results-written/week 3/someone else.json", "theirs");
    const ResultRecord r = recordOf("Ana", newResultId());
    const std::string bytes = resultJson(r);

    const ResultWriteOutcome outcome = writeResult(destinationIn(folder, r), bytes);
    ASSERT_TRUE(outcome.written) << outcome.errorNumber;
    EXPECT_EQ(outcome.fileName, resultFileName(r));
    // An exact comparison, and namesIn includes names that start with a dot, so a temporary file
    // left behind would fail it.
    EXPECT_EQ(namesIn(folder / "week 3"),
              (std::set<std::string>{"someone else.json", resultFileName(r)}));
    EXPECT_EQ(contentOf(folder / "week 3" / resultFileName(r)), bytes);
    EXPECT_EQ(contentOf(folder / "week 3/someone else.json"), "theirs");

    // The same result again (a delivery repeated after a crash) is there already: one file.
    EXPECT_TRUE(writeResult(destinationIn(folder, r), bytes).written);
    // The other person's file and this result: the repeat succeeded without adding a second copy
    // under the longer name.
    EXPECT_EQ(namesIn(folder / "week 3").size(), 2u);
}

TEST(ResultWriter, MakesTheListsSubfolderButNeverTheResultsFolder)
{
    const fs::path folder = freshFolder("results-made");
    const ResultRecord r = recordOf("Ana", newResultId());
    // The results folder exists but "week 3" does not, so this write has to create the subfolder.
    ASSERT_TRUE(writeResult(destinationIn(folder, r), resultJson(r)).written);
    EXPECT_TRUE(fs::is_directory(folder / "week 3"));

    // A share that is not mounted leaves its mount point empty: nothing may be made there.
    const ResultWriteOutcome missing =
        writeResult(destinationIn(folder / "not mounted", r), resultJson(r));
    EXPECT_FALSE(missing.written);
    EXPECT_EQ(missing.cause, WriteFailure::Missing);
    EXPECT_FALSE(fs::exists(folder / "not mounted"));
}

// What someone in the class may have put in the results folder, and what must come of it.
struct PlantedCase {
    const char* name;
    // Sets the folder up; `outside` is a folder elsewhere a link may point into.
    std::function<void(const fs::path& results, const fs::path& outside, const ResultRecord&)>
        plant;
    // Whether writeResult should report success in spite of what was planted.
    bool written;
    // Where the result is then, relative to the results folder; empty for nowhere.
    std::string at;
};

class PlantedInTheFolder : public ::testing::TestWithParam<PlantedCase> {};

// Runs one write against a folder that was tampered with beforehand. Besides the outcome, it
// checks that the listing of the results folder is unchanged and that the folder outside still
// holds its one file with its old content.
TEST_P(PlantedInTheFolder, IsRefusedOrPassedByWithoutHarm)
{
    const PlantedCase& c = GetParam();
    const fs::path root = freshFolder(std::string("planted-") + c.name);
    const fs::path results = root / "results";
    const fs::path outside = root / "outside";
    fs::create_directories(results);
    fs::create_directories(outside);
    std::ofstream(outside / "precious") << "precious";
    const ResultRecord r = recordOf("Ana", "0123456789abcdef0123456789abcdef");
    c.plant(results, outside, r);
    // Taken after planting, so the planted entries count as expected. The successful cases create
    // "week 3" themselves, so a write into it adds nothing at this level. In the case where the
    // results path is a file there is nothing to list, and the set stays empty.
    const auto before = fs::is_directory(results) ? namesIn(results) : std::set<std::string>{};

    const ResultWriteOutcome outcome = writeResult(destinationIn(results, r), resultJson(r));
    EXPECT_EQ(outcome.written, c.written) << outcome.errorNumber;
    if (!c.at.empty()) {
        EXPECT_EQ(contentOf(results / c.at), resultJson(r));
    }
    // Nothing outside was touched or added to, and no temporary file is left anywhere.
    EXPECT_EQ(namesIn(outside), std::set<std::string>{"precious"});
    EXPECT_EQ(contentOf(outside / "precious"), "precious");
    // Without the option to follow directory links, the walk lists a link but does not enter it.
    // Calling rfind with position 0 tests the start of the name alone, so 0 would mean the name
    // begins with the temporary prefix.
    for (const auto& entry : fs::recursive_directory_iterator(root, fs::directory_options::none)) {
        EXPECT_NE(entry.path().filename().string().rfind(".orthavel-", 0), 0u) << entry.path();
    }
    if (fs::is_directory(results)) {
        EXPECT_EQ(namesIn(results), before);
    }
}

// A bad results folder or subfolder refuses the write, while a taken file name makes it fall back
// to the name with the whole id. When that is taken too, the write fails. The expected paths
// rebuild the record with the same fixed id as the test, since they are worked out before the
// test's own record exists. The FIFO case also guards against waiting: an ordinary open of a FIFO
// for reading blocks until a writer comes, and the test would hang.
INSTANTIATE_TEST_SUITE_P(
    Refusals, PlantedInTheFolder,
    ::testing::Values(
        PlantedCase{"ResultsFolderIsAFile",
                    [](const fs::path& results, const fs::path&, const ResultRecord&) {
                        // The test has already made this folder; it is still empty, so it can be
                        // removed to free its name for a file.
                        fs::remove(results);
                        std::ofstream(results) << "a file";
                    },
                    false, ""},
        PlantedCase{"SubfolderIsALinkOut",
                    [](const fs::path& results, const fs::path& outside, const ResultRecord&) {
                        // The link leads to a real, writable folder, so a write that followed it
                        // would succeed and show up in the listing of the outside folder.
                        fs::create_directory_symlink(outside, results / "week 3");
                    },
                    false, ""},
        PlantedCase{"SubfolderIsAFile",
                    [](const fs::path& results, const fs::path&, const ResultRecord&) {
                        std::ofstream(results / "week 3") << "a file";
                    },
                    false, ""},
        PlantedCase{
            "LinkAtTheResultsName",
            [](const fs::path& results, const fs::path& outside, const ResultRecord& r) {
                fs::create_directory(results / "week 3");
                // Following this link would overwrite "precious" or take it for the result; its
                // content is compared afterwards.
                fs::create_symlink(outside / "precious", results / "week 3" / resultFileName(r));
            },
            true,
            "week 3/" +
                resultFileNameWithWholeId(recordOf("Ana", "0123456789abcdef0123456789abcdef"))},
        PlantedCase{"DanglingLinkAtTheResultsName",
                    [](const fs::path& results, const fs::path& outside, const ResultRecord& r) {
                        fs::create_directory(results / "week 3");
                        // The target does not exist, so a check that follows links would call the
                        // name free, and creating the file through the link would make "new"
                        // outside.
                        fs::create_symlink(outside / "new", results / "week 3" / resultFileName(r));
                    },
                    true,
                    "week 3/" + resultFileNameWithWholeId(
                                    recordOf("Ana", "0123456789abcdef0123456789abcdef"))},
        PlantedCase{"BothNamesTaken",
                    [](const fs::path& results, const fs::path&, const ResultRecord& r) {
                        fs::create_directory(results / "week 3");
                        // Both files differ from the result's bytes, so neither can pass for an
                        // earlier delivery of it.
                        std::ofstream(results / "week 3" / resultFileName(r)) << "taken";
                        std::ofstream(results / "week 3" / resultFileNameWithWholeId(r))
                            << "taken too";
                    },
                    false, ""},
        PlantedCase{"FifoAtTheResultsName",
                    [](const fs::path& results, const fs::path&, const ResultRecord& r) {
                        fs::create_directory(results / "week 3");
                        ::mkfifo((results / "week 3" / resultFileName(r)).c_str(), 0666);
                    },
                    true,
                    "week 3/" + resultFileNameWithWholeId(
                                    recordOf("Ana", "0123456789abcdef0123456789abcdef"))}),
    CaseName{});

TEST(ResultWriter, NameTakenByAnotherFileIsNeverReplaced)
{
    const fs::path folder = freshFolder("results-taken");
    const ResultRecord r = recordOf("Ana", newResultId());
    fs::create_directory(folder / "week 3");
    std::ofstream(folder / "week 3" / resultFileName(r)) << "another result";
    ResultDestination to = destinationIn(folder, r);
    // With no second name to fall back on, the collision itself is reported, as EEXIST.
    to.otherName.clear();

    const ResultWriteOutcome outcome = writeResult(to, resultJson(r));
    EXPECT_FALSE(outcome.written);
    EXPECT_EQ(outcome.errorNumber, EEXIST);
    EXPECT_EQ(contentOf(folder / "week 3" / resultFileName(r)), "another result");
    EXPECT_EQ(namesIn(folder / "week 3").size(), 1u);
}

TEST(ResultWriter, AFullDiskLeavesNoHalfResult)
{
    const fs::path folder = freshFolder("results-full");
    const ResultRecord r = recordOf("Ana", newResultId());
    fs::create_directory(folder / "week 3");
    ResultWriteOutcome outcome;
    {
        // The inner block ends the life of the limit before the checks run, and the outcome is
        // declared outside it to survive. The JSON can't fit in 100 bytes: the list digest and the
        // id alone take 71 and 32.
        const testing_support::FileSizeLimit full(100);
        outcome = writeResult(destinationIn(folder, r), resultJson(r));
    }
    EXPECT_FALSE(outcome.written);
    EXPECT_EQ(outcome.cause, WriteFailure::NoSpace);
    // Neither a cut-off result nor a temporary file may remain once the write has failed.
    EXPECT_TRUE(namesIn(folder / "week 3").empty());
}

// Uses the record's own id for the pending result; the outbox names its file after it, as the id
// followed by ".result".
PendingResult pendingIn(const fs::path& folder, const ResultRecord& r)
{
    return {r.id, destinationIn(folder, r), resultJson(r)};
}

TEST(ResultOutbox, KeepsEachResultUntilItsFolderHasIt)
{
    const fs::path root = freshFolder("outbox-waits");
    // The folders "data" and "orthavel" don't exist yet, so keeping the first result has to create
    // the whole path.
    const std::string outbox = (root / "data/orthavel/outbox").string();
    // Named but not created, which is what makes the first delivery fail as Missing.
    const fs::path share = root / "share";
    const ResultRecord first = recordOf("Ana", newResultId());
    const ResultRecord second = recordOf("Ben", newResultId());
    ASSERT_EQ(keepInOutbox(outbox, pendingIn(share, first)), 0);
    ASSERT_EQ(keepInOutbox(outbox, pendingIn(share, second)), 0);
    // Mode 0700: the owner may read, write and enter, and nobody else has access.
    EXPECT_EQ(fs::status(outbox).permissions(), fs::perms::owner_all);
    EXPECT_EQ(namesIn(outbox).size(), 2u);

    // The share is away: both wait, the cause told once for its folder.
    const OutboxDelivery away = deliverOutbox(outbox);
    EXPECT_EQ(away.delivered, 0);
    EXPECT_EQ(away.waiting, 2);
    EXPECT_EQ(away.cause, WriteFailure::Missing);
    EXPECT_EQ(away.folder, share.string());
    // A failed delivery leaves both files in place, so a later call can try them again.
    EXPECT_EQ(namesIn(outbox).size(), 2u);

    fs::create_directory(share);
    const OutboxDelivery back = deliverOutbox(outbox);
    EXPECT_EQ(back.delivered, 2);
    EXPECT_EQ(back.waiting, 0);
    // A result leaves the outbox once it has been delivered, so the next call would find nothing
    // to do.
    EXPECT_TRUE(namesIn(outbox).empty());
    EXPECT_EQ(contentOf(share / "week 3" / resultFileName(first)), resultJson(first));
    EXPECT_EQ(contentOf(share / "week 3" / resultFileName(second)), resultJson(second));
}

TEST(ResultOutbox, AResultDeliveredBeforeACrashIsDeliveredOnceAndLeaves)
{
    const fs::path root = freshFolder("outbox-crash");
    const std::string outbox = (root / "outbox").string();
    const fs::path share = freshFolder("outbox-crash/share");
    const ResultRecord r = recordOf("Ana", newResultId());
    ASSERT_EQ(keepInOutbox(outbox, pendingIn(share, r)), 0);
    // Written to the share, then killed before the outbox let it go.
    ASSERT_TRUE(writeResult(destinationIn(share, r), resultJson(r)).written);

    // The share already has the same bytes under this name, and that counts as a delivery. Without
    // it the result would wait in the outbox for good.
    EXPECT_EQ(deliverOutbox(outbox).delivered, 1);
    EXPECT_TRUE(namesIn(outbox).empty());
    // One name in the set also shows that no copy was made under the name with the whole id.
    EXPECT_EQ(namesIn(share / "week 3"), std::set<std::string>{resultFileName(r)});
}

TEST(ResultOutbox, IsThePupilsAloneAndNeverALink)
{
    const fs::path root = freshFolder("outbox-mode");
    const fs::path outbox = root / "outbox";
    fs::create_directory(outbox);
    // Opens the existing folder to everyone, mode 0777, so prepareOutbox has to narrow it and not
    // merely give new folders the right mode.
    fs::permissions(outbox, fs::perms::all);
    EXPECT_EQ(prepareOutbox(outbox.string()), 0);
    EXPECT_EQ(fs::status(outbox).permissions(), fs::perms::owner_all);

    const fs::path elsewhere = freshFolder("outbox-mode/elsewhere");
    fs::create_directory_symlink(elsewhere, root / "linked");
    const ResultRecord r = recordOf("Ana", newResultId());
    // The linked folder exists and is writable, so the refusal is due to the link; the empty
    // listing afterwards shows that nothing was written through it.
    EXPECT_NE(keepInOutbox((root / "linked").string(), pendingIn(root, r)), 0);
    EXPECT_TRUE(namesIn(elsewhere).empty());
}

TEST(ResultOutbox, ReadsBackWhatItKeptAndNothingElse)
{
    const fs::path root = freshFolder("outbox-read");
    const std::string outbox = (root / "outbox").string();
    const ResultRecord r = recordOf("Ana", newResultId());
    // The fields in the file end with a zero byte, not a line break, so a folder name with a new
    // line in it must come back unchanged.
    const PendingResult kept = pendingIn(root / "share\nwith a new line", r);
    ASSERT_EQ(keepInOutbox(outbox, kept), 0);
    const std::string bytes = contentOf(fs::path(outbox) / (r.id + ".result"));
    EXPECT_EQ(readPendingResult(bytes), kept);

    const std::string header = "orthavel-outbox 1\n";
    const std::string record = resultJson(r);
    // After the header come folder, subfolder, file name, second name and record, each closed by a
    // zero byte. The bad inputs are, in order: nothing at all, the last byte missing, one byte too
    // many, a subfolder that climbs a level, a file name with a slash, a hidden file name, JSON
    // that is not a result, and an empty folder. The zero bytes are added as single characters
    // because one inside a string literal would end the text there.
    for (const std::string& bad : {
             std::string(),
             bytes.substr(0, bytes.size() - 1),
             bytes + "x",
             header + "/s" + '\0' + ".." + '\0' + "a.json" + '\0' + '\0' + record + '\0',
             header + "/s" + '\0' + "w" + '\0' + "../a.json" + '\0' + '\0' + record + '\0',
             header + "/s" + '\0' + "w" + '\0' + ".hidden.json" + '\0' + '\0' + record + '\0',
             header + "/s" + '\0' + "w" + '\0' + "a.json" + '\0' + '\0' + "{}" + '\0',
             header + '\0' + "w" + '\0' + "a.json" + '\0' + '\0' + record + '\0',
         }) {
        EXPECT_FALSE(readPendingResult(bad).has_value()) << bad;
    }
}

TEST(ResultOutbox, APutResultIsWholeAtItsNameBeforeItsFlush)
{
    const fs::path root = freshFolder("outbox-put");
    const std::string outbox = (root / "data/orthavel/outbox").string();
    const fs::path share = root / "share";
    const ResultRecord r = recordOf("Ana", newResultId());
    const PendingResult pending = pendingIn(share, r);
    // Puts the result without the separate flush, so the checks that follow describe its state
    // before flushOutboxResult is called.
    ASSERT_EQ(putInOutbox(outbox, pending), 0);
    // At its name and nothing else: no temporary left for a kill to strand.
    const std::string name = r.id + ".result";
    EXPECT_EQ(namesIn(outbox), std::set<std::string>{name});
    EXPECT_EQ(fs::status(outbox).permissions(), fs::perms::owner_all);
    // Mode 0600: the file is closed to others in its own right, besides the folder around it.
    EXPECT_EQ(fs::status(fs::path(outbox) / name).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(readPendingResult(contentOf(fs::path(outbox) / name)), pending);
    EXPECT_EQ(flushOutboxResult(outbox, r.id), 0);

    // Delivered: gone from the outbox, and so nothing left to flush.
    fs::create_directory(share);
    EXPECT_EQ(deliverOutbox(outbox).delivered, 1);
    EXPECT_EQ(contentOf(share / "week 3" / resultFileName(r)), resultJson(r));
    // A caller that flushes after a delivery has to expect ENOENT, which here means the result has
    // already left and not that it was lost.
    EXPECT_EQ(flushOutboxResult(outbox, r.id), ENOENT);
}

TEST(ResultOutbox, PutAndFlushRefuseWhatIsNotTheirs)
{
    const fs::path root = freshFolder("outbox-put-refused");
    const std::string outbox = (root / "outbox").string();
    const fs::path elsewhere = freshFolder("outbox-put-refused/elsewhere");
    const ResultRecord r = recordOf("Ana", newResultId());

    // An outbox that is a link, or that a file stands in the way of.
    fs::create_directory_symlink(elsewhere, root / "linked");
    EXPECT_NE(putInOutbox((root / "linked").string(), pendingIn(root, r)), 0);
    std::ofstream((root / "in the way").string()) << "a file";
    // A plain file stands where a parent folder is needed, so the path can't be created. The test
    // asks for some error and does not fix which one.
    EXPECT_NE(putInOutbox((root / "in the way/outbox").string(), pendingIn(root, r)), 0);
    EXPECT_TRUE(namesIn(elsewhere).empty());

    // A link planted at a result's name is not followed by the flush, and an id that is
    // not one names no file.
    ASSERT_EQ(prepareOutbox(outbox), 0);
    const fs::path target = elsewhere / "target";
    std::ofstream(target.string()) << "not a result";
    fs::create_symlink(target, fs::path(outbox) / (r.id + ".result"));
    // ELOOP is what opening a symbolic link gives when links are not to be followed.
    EXPECT_EQ(flushOutboxResult(outbox, r.id), ELOOP);
    // EINVAL shows that the id was refused for its form; had it been used as a path, the missing
    // ".result" file would have given ENOENT.
    EXPECT_EQ(flushOutboxResult(outbox, "../elsewhere/target"), EINVAL);
    EXPECT_EQ(contentOf(target), "not a result");
}

TEST(ListDigest, IsSha256OverTheFieldsAndTheLanguage)
{
    // FIPS 180-2's examples, the second two blocks long.
    EXPECT_EQ(sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // This text is 56 bytes long. SHA-256 adds at least one byte of padding and an 8-byte length,
    // 65 in all, which no longer fits in one 64-byte block.
    EXPECT_EQ(sha256Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    EXPECT_EQ(sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");

    WordEntries entries;
    entries[0] = {"friend", "friend.wav"};
    const std::string digest = listDigest(entries, "en");
    // Seven characters for "sha256:" and 64 hex digits make 71.
    EXPECT_EQ(digest.size(), 71u);
    EXPECT_EQ(digest.rfind("sha256:", 0), 0u);
    // A field moved from the word to its sound, another language: another list.
    WordEntries moved = entries;
    // Joined together, both versions read "friendfriend.wav". The digests can differ only if the
    // boundary between the fields is part of what is hashed.
    moved[0] = {"friendf", "riend.wav"};
    EXPECT_NE(listDigest(moved, "en"), digest);
    EXPECT_NE(listDigest(entries, "fr"), digest);
    // The same input after other calls gives the same digest, so nothing carries over from one
    // call to the next.
    EXPECT_EQ(listDigest(entries, "en"), digest);
}

} // namespace
} // namespace orthavel
