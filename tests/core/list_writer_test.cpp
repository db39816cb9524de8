/*
 * Builds ten-entry word lists, turns them into text with listText or into files with
 * writeWordList, and checks what comes back through readBack or from the raw bytes. A result is
 * either the text (or no error) or a ListWriteError naming the kind of fault and, where a field is
 * to blame, its entry and column. Tables of cases drive the round trips, the refused fields and
 * the faults of the file system, and a seeded random run then mixes fields, languages and results
 * folders. The file tests work in a folder from freshFolder, so that a snapshot of it shows
 * anything left over.
 */
#include "file_size_limit.h"
#include "list_language.h"
#include "list_writer.h"
#include "test_support.h"
#include "word_list.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orthavel {
namespace {

using testing_support::contentOf;
using testing_support::freshFolder;

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing_support::CaseName;
using testing_support::scratchFolder;
using testing_support::writeTemp;

// Ten ordinary entries, each different, so that a field read into the wrong place shows.
WordEntries plainList(const std::string& tag = "word")
{
    // The container has its full size from the start: the loop fills it by index and adds nothing,
    // so its bound follows the list size by itself.
    WordEntries entries;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        entries[i] = {tag + std::to_string(i), tag + std::to_string(i) + ".wav"};
    }
    return entries;
}

// Starts from plainList and overwrites one field, so a refusal can only come from the text passed
// in. The entry is counted from 0 and must lie inside the list; any field other than Word goes to
// the sound.
WordEntries withField(int entry, ListField field, const std::string& text)
{
    WordEntries entries = plainList();
    WordEntry& row = entries[static_cast<std::size_t>(entry)];
    (field == ListField::Word ? row.word : row.sound) = text;
    return entries;
}

// An empty folder of the test's own, inside this process's scratch folder.
// What a folder holds: each name with its bytes, or what kind of thing it is.
std::map<std::string, std::string> snapshot(const fs::path& folder)
{
    // A map keeps the names sorted, so two snapshots compare equal whatever order the directory
    // iterator delivers them in.
    std::map<std::string, std::string> held;
    for (const auto& item : fs::directory_iterator(folder)) {
        const std::string name = item.path().filename().string();
        // The link test has to come first, because is_regular_file follows links: a link to a list
        // would otherwise be recorded as a second ordinary file, and a link replaced by a file
        // would go unnoticed.
        if (item.is_symlink()) {
            held[name] = "<link to " + fs::read_symlink(item.path()).string() + ">";
        } else if (item.is_regular_file()) {
            held[name] = contentOf(item.path());
        } else {
            // Folders and special files are recorded by kind and not opened. Reading a FIFO that
            // has no writer would block the test.
            held[name] = item.is_directory() ? "<folder>" : "<other>";
        }
    }
    return held;
}

// Reports a failed load without stopping the caller, since gtest's ASSERT macros cannot be used in
// a function that returns a value. The default entries returned then differ from any list the
// callers expect, so their comparison fails as well.
WordEntries readBack(const std::string& path)
{
    auto loaded = readWordList(path);
    if (const auto* failed = std::get_if<LoadError>(&loaded)) {
        ADD_FAILURE() << "the written list did not load, kind " << static_cast<int>(failed->kind);
        return {};
    }
    return std::get<WordEntries>(loaded);
}

TEST(ListText, OneQuotedEntryALineWithoutByteOrderMark)
{
    WordEntries entries = plainList();
    entries[0] = {"ice cream", "/home/teacher/Lists, week 3/ice cream.wav"};
    entries[1] = {"say \"hi\"", ""};
    const auto text = listText(entries);
    ASSERT_TRUE(std::holds_alternative<std::string>(text));
    // A field that holds a quote is written bare, with its quotes neither doubled nor escaped,
    // while the empty sound beside it still gets its pair of quotes. The comma in the first path
    // is harmless because that field is quoted.
    std::string expected = "\"ice cream\",\"/home/teacher/Lists, week 3/ice cream.wav\"\r\n"
                           "say \"hi\",\"\"\r\n";
    // Starts at 2 because the lines of entries 0 and 1 are spelt out above.
    for (int i = 2; i < kListEntries; ++i) {
        expected += "\"word" + std::to_string(i) + "\",\"word" + std::to_string(i) + ".wav\"\r\n";
    }
    EXPECT_EQ(std::get<std::string>(text), expected);
}

// A hostile text, written into several places of an otherwise plain list: the first field
// (where a byte order mark would be skipped), a line's end, the next line's start, and the
// last field (where the file ends).
struct RoundTripCase {
    // Serves as the name of the scratch folder too, so it must be unique in its table and fit for
    // a file name.
    const char* name;
    // gtest finds this overload when it prints a parameter; without it a failing case would be
    // shown as a dump of the object's bytes.
    friend void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }
    std::string text;
};

class ListRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

// Entries 4 and 5 put the text on both sides of one line end, so a reader that loses its place
// there spoils the entries after it. Comparing the whole list, not just the four changed fields,
// brings that to light.
TEST_P(ListRoundTrip, ReadsBackTheSameEntries)
{
    const RoundTripCase& c = GetParam();
    WordEntries entries = plainList();
    entries[0].word = c.text;
    entries[4].sound = c.text;
    entries[5].word = c.text;
    entries[9].sound = c.text;
    const std::string path = (freshFolder(c.name) / "list.tst").string();
    ASSERT_EQ(writeWordList(path, entries), std::nullopt);
    EXPECT_EQ(readBack(path), entries);
}

// Texts with a NUL use the s suffix, since a plain literal would be cut at its first zero byte.
// Literals such as the one before abc are split because a hex escape takes in every hex digit that
// follows, and a, b and c are hex digits. The long text with a quote has 5 bytes of 5'11" and
// kMaxFieldBytes - 5 of x, exactly the bound. The quotes here stand inside or at the end of texts
// without commas, line ends or edge blanks, which is what lets them be written bare.
INSTANTIATE_TEST_SUITE_P(
    Table, ListRoundTrip,
    ::testing::Values(
        RoundTripCase{"plain", "castle"}, RoundTripCase{"empty", ""},
        RoundTripCase{"commas", ",ice cream, vanilla,"}, RoundTripCase{"lf_inside", "two\nlines"},
        RoundTripCase{"cr_inside", "two\rlines"}, RoundTripCase{"crlf_inside", "two\r\nlines"},
        RoundTripCase{"only_line_ends", "\r\n\n\r"}, RoundTripCase{"leading_blanks", " \tword"},
        RoundTripCase{"trailing_blanks", "word\t "}, RoundTripCase{"only_blanks", " \t "},
        RoundTripCase{"inner_tab", "a\tb"},
        RoundTripCase{"exactly_4096_bytes", std::string(kMaxFieldBytes, 'x')},
        RoundTripCase{"exactly_4096_bytes_with_a_quote",
                      "5'11\"" + std::string(kMaxFieldBytes - 5, 'x')},
        RoundTripCase{"composed_accent", "caf\xC3\xA9"},
        RoundTripCase{"decomposed_accent", "cafe\xCC\x81"},
        RoundTripCase{"starts_with_byte_order_mark", "\xEF\xBB\xBFword"},
        RoundTripCase{"byte_order_mark_and_quote", "\xEF\xBB\xBFsay \"hi\""},
        RoundTripCase{"only_byte_order_mark", "\xEF\xBB\xBF"},
        RoundTripCase{"quote_in_middle", "say \"hi\" twice"},
        RoundTripCase{"quote_at_end", "5'11\""}, RoundTripCase{"nul_bytes", "a\0b\0"s},
        RoundTripCase{"nul_and_quote", "\0\"\0"s},
        RoundTripCase{"mojibake_valid_utf8", "\xC3\x83\xC2\xA9t\xC3\x83\xC2\xA9"},
        RoundTripCase{"c1_controls", "\xC2\x80\xC2\x9F"},
        RoundTripCase{"emoji", "\xF0\x9F\x8D\xA6"},
        RoundTripCase{"emoji_sequence", "\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x8F\xAB"},
        RoundTripCase{"hebrew", "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D"},
        RoundTripCase{"arabic_with_comma",
                      "\xD9\x83\xD8\xAA\xD8\xA7\xD8\xA8, \xD9\x82\xD9\x84\xD9\x85"},
        RoundTripCase{"right_to_left_mark_at_edges", "\xE2\x80\x8F"
                                                     "abc"
                                                     "\xE2\x80\x8F"},
        RoundTripCase{"unicode_line_separator", "a\xE2\x80\xA8"
                                                "b"}),
    CaseName{});

// One field that must be refused, and the error expected for it. The entry is counted from 0, both
// when the text is placed and in the error that comes back.
struct RefusalCase {
    const char* name;
    friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }
    int entry;
    ListField field;
    std::string text;
    ListWriteErrorKind kind;
};

class ListRefusal : public ::testing::TestWithParam<RefusalCase> {};

// Asks twice for the same refusal, from listText and from writeWordList, so the two cannot drift
// apart. The empty folder afterwards shows that the text is checked before a file is created, or
// that nothing of it remains.
TEST_P(ListRefusal, NamesTheFieldAndWritesNothing)
{
    const RefusalCase& c = GetParam();
    const WordEntries entries = withField(c.entry, c.field, c.text);
    const ListWriteError expected{c.kind, c.entry, c.field};
    const auto text = listText(entries);
    ASSERT_TRUE(std::holds_alternative<ListWriteError>(text));
    EXPECT_EQ(std::get<ListWriteError>(text), expected);

    const fs::path folder = freshFolder(c.name);
    EXPECT_EQ(writeWordList((folder / "list.tst").string(), entries), expected);
    EXPECT_TRUE(fs::is_empty(folder));
}

// A field with a quote has to go out bare, so it is refused when it also needs quoting: for a
// comma, a line end, a blank at either edge, or a quote as its first character. The long field is
// one byte past the bound. The last four are not UTF-8: a lone 0xE9, a two-byte form of a
// character that fits in one, an encoded surrogate, and a three-byte sequence cut after two.
INSTANTIATE_TEST_SUITE_P(
    Table, ListRefusal,
    ::testing::Values(
        RefusalCase{"quote_at_start", 2, ListField::Word, "\"quoted",
                    ListWriteErrorKind::QuoteNotWritten},
        RefusalCase{"only_a_quote", 0, ListField::Word, "\"", ListWriteErrorKind::QuoteNotWritten},
        RefusalCase{"quote_and_comma", 7, ListField::Sound, "a\"b,c.wav",
                    ListWriteErrorKind::QuoteNotWritten},
        RefusalCase{"quote_and_line_end", 3, ListField::Word, "a\"b\nc",
                    ListWriteErrorKind::QuoteNotWritten},
        RefusalCase{"quote_and_trailing_space", 1, ListField::Sound, "say \"hi\" ",
                    ListWriteErrorKind::QuoteNotWritten},
        RefusalCase{"quote_and_leading_tab", 5, ListField::Word, "\tsay \"hi\"",
                    ListWriteErrorKind::QuoteNotWritten},
        RefusalCase{"over_long", 9, ListField::Sound, std::string(kMaxFieldBytes + 1, 'x'),
                    ListWriteErrorKind::FieldTooLong},
        RefusalCase{"windows_1252_accent", 0, ListField::Word, "caf\xE9",
                    ListWriteErrorKind::NotUtf8},
        RefusalCase{"overlong_encoding", 4, ListField::Sound, "\xC0\xAF",
                    ListWriteErrorKind::NotUtf8},
        RefusalCase{"surrogate", 6, ListField::Word, "\xED\xA0\x80", ListWriteErrorKind::NotUtf8},
        RefusalCase{"truncated_sequence", 8, ListField::Sound, "\xE2\x82",
                    ListWriteErrorKind::NotUtf8}),
    CaseName{});

// Entry 3 comes before entry 6, so its sound is the fault to report, even though the bad quote is
// set first here and sits in a word. Checking all words before all sounds, or one kind of fault
// before another, would name entry 6 instead.
TEST(ListText, ReportsTheFirstFaultInFileOrder)
{
    WordEntries entries = plainList();
    entries[6].word = "\"six";
    // 0xEE opens a three-byte sequence, and the text ends before the other two bytes.
    entries[3].sound = "thr\xEE";
    const ListWriteError expected{ListWriteErrorKind::NotUtf8, 3, ListField::Sound};
    const auto text = listText(entries);
    ASSERT_TRUE(std::holds_alternative<ListWriteError>(text));
    EXPECT_EQ(std::get<ListWriteError>(text), expected);
}

TEST(WriteWordList, ReplacesAnExistingListAndKeepsItsPermissions)
{
    const fs::path folder = freshFolder("replace");
    const fs::path file = folder / "week 3.tst";
    // The old list is longer than the new one: none of its tail may survive.
    ASSERT_EQ(writeWordList(file.string(), plainList("a much longer old word ")), std::nullopt);
    // 0640 differs from the 0644 that a new file gets under the common mask of 022, so the check
    // below can tell kept permissions from fresh ones.
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);

    const WordEntries fresh = plainList("new");
    ASSERT_EQ(writeWordList(file.string(), fresh), std::nullopt);
    EXPECT_EQ(readBack(file.string()), fresh);
    // Comparing the raw bytes catches an old tail that readBack could miss, since a reader that
    // stops after ten entries would not see it.
    EXPECT_EQ(contentOf(file), std::get<std::string>(listText(fresh)));
    EXPECT_EQ(fs::status(file).permissions(), fs::perms(0640));
    EXPECT_EQ(snapshot(folder).size(), 1u) << "a temporary file was left beside the list";
}

TEST(WriteWordList, ANewListGetsTheUsualPermissions)
{
    const fs::path file = freshFolder("new") / "list.tst";
    // umask can only be read by setting it, so a value is put in for a moment and the old one
    // restored on the next line. With a mask of 022, the file is expected to have 0666 & ~022 =
    // 0644.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    ASSERT_EQ(writeWordList(file.string(), plainList()), std::nullopt);
    EXPECT_EQ(fs::status(file).permissions(), fs::perms(0666 & ~mask));
}

TEST(WriteWordList, ThroughALinkReplacesTheListItPointsTo)
{
    const fs::path folder = freshFolder("link");
    ASSERT_EQ(writeWordList((folder / "real.tst").string(), plainList("old")), std::nullopt);
    fs::create_symlink("real.tst", folder / "link.tst");

    const WordEntries fresh = plainList("new");
    ASSERT_EQ(writeWordList((folder / "link.tst").string(), fresh), std::nullopt);
    // Renaming a new file over the path as given would put a plain file where the link was, and
    // leave real.tst with the old words.
    EXPECT_TRUE(fs::is_symlink(folder / "link.tst"));
    EXPECT_EQ(readBack((folder / "real.tst").string()), fresh);
    // Two names, the list and the link: no temporary file is left over.
    EXPECT_EQ(snapshot(folder).size(), 2u);
}

using testing_support::FileSizeLimit;

struct FailureCase {
    const char* name;
    friend void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }
    // Prepares the folder and returns the path to write.
    std::function<fs::path(const fs::path& folder)> prepare;
    ListWriteError expected;
    bool limitFileSize = false;
    bool needsPermissionBits = false; // root writes whatever the bits say
};

class ListWriteFailure : public ::testing::TestWithParam<FailureCase> {};

// The snapshot is taken after prepare has run, so it holds the old list or odd target of the case.
// Names, kinds and contents must all match again after the failed write.
TEST_P(ListWriteFailure, LeavesTheFolderAsItWas)
{
    const FailureCase& c = GetParam();
    if (c.needsPermissionBits && ::geteuid() == 0) {
        GTEST_SKIP() << "running as root, which writes into a read-only folder regardless";
    }
    const fs::path folder = freshFolder(c.name);
    const fs::path target = c.prepare(folder);
    const auto before = snapshot(folder);

    std::optional<ListWriteError> result;
    {
        // The limit lives only inside the inner block, so it is gone before the checks run and
        // cannot disturb what they or gtest write.
        std::optional<FileSizeLimit> limit;
        if (c.limitFileSize) {
            limit.emplace(8);
        }
        result = writeWordList(target.string(), plainList("new"));
    }
    EXPECT_EQ(result, c.expected);
    EXPECT_EQ(snapshot(folder), before);
    // Gives the owner back the write bit that the read-only case took away; without it the
    // contents of the folder could not be deleted later.
    fs::permissions(folder, fs::perms::owner_all);
}

// Writes the file directly and not through writeWordList, so a fault in replacing files cannot
// spoil the preparation. The stream is a temporary, closed at the end of its statement, so the
// bytes are on their way to the file before the path is returned.
fs::path withOldList(const fs::path& folder)
{
    const fs::path file = folder / "list.tst";
    std::ofstream(file, std::ios::binary) << std::get<std::string>(listText(plainList("old")));
    return file;
}

// An entry of -1 marks a fault of the file as a whole, so the Word beside it points at no field.
ListWriteError fileFault(ListWriteErrorKind kind, WriteFailure cause, int errorNumber)
{
    return {kind, -1, ListField::Word, cause, errorNumber};
}

// A full disk is imitated by a file size limit, which is why the error number is EFBIG while the
// cause is still NoSpace. The flags at the end of a case are limitFileSize and then
// needsPermissionBits.
INSTANTIATE_TEST_SUITE_P(
    Table, ListWriteFailure,
    ::testing::Values(
        FailureCase{"folder_missing",
                    [](const fs::path& folder) { return folder / "no such folder" / "list.tst"; },
                    fileFault(ListWriteErrorKind::CannotCreate, WriteFailure::Missing, ENOENT)},
        FailureCase{"target_is_a_folder",
                    [](const fs::path& folder) {
                        fs::create_directory(folder / "list.tst");
                        return folder / "list.tst";
                    },
                    ListWriteError{ListWriteErrorKind::NotAFile}},
        FailureCase{"target_is_a_fifo",
                    [](const fs::path& folder) {
                        ::mkfifo((folder / "list.tst").c_str(), 0600);
                        return folder / "list.tst";
                    },
                    ListWriteError{ListWriteErrorKind::NotAFile}},
        FailureCase{"disk_full_over_an_old_list", withOldList,
                    fileFault(ListWriteErrorKind::CannotWrite, WriteFailure::NoSpace, EFBIG), true},
        FailureCase{"read_only_folder",
                    [](const fs::path& folder) {
                        // The old list must be made first: mode 0555 lets the folder be read and
                        // searched but no longer takes new files.
                        const fs::path file = withOldList(folder);
                        fs::permissions(folder, fs::perms(0555));
                        return file;
                    },
                    fileFault(ListWriteErrorKind::CannotCreate, WriteFailure::NotPermitted, EACCES),
                    false, true}),
    CaseName{});

// Random lists built from the pieces that trouble a list file, with and without a
// language: every one the writer accepts reads back exactly, language included, and every
// refusal names a field that holds a quote, a byte that is never UTF-8, or more bytes
// than a field may have.
TEST(ListRoundTrip, RandomListsReadBackOrNameTheirFault)
{
    // The long run of w is there to pass the bound by repetition: with the 4096 bytes that the
    // case names above give, one run of 2100 fits and two, 4200, do not.
    static const std::vector<std::string> pieces = {
        "a",
        "Zebra",
        " ",
        "\t",
        ",",
        "\r",
        "\n",
        "\r\n",
        "\0"s,
        "\xC3\xA9",
        "e\xCC\x81",
        "\xEF\xBB\xBF",
        "\xE2\x80\xA8",
        "\xF0\x9F\x8D\xA6",
        "\xC2\x85",
        "\xD7\xA9\xD7\x9C",
        "\xD8\xB9\xD8\xB1\xD8\xA8\xD9\x8A",
        "\xE2\x80\x8F",
        ".wav",
        "/",
        "'",
        std::string(2100, 'w'),
    };
    static const std::vector<std::string> languages = {"", "fr", "en-gb", "pt-br", "cmn"};
    // A fixed seed repeats the same lists on each run with the same standard library, so a round
    // number in a failure message can be looked up again.
    std::mt19937 random(20240611);
    // Draws from 0 to n - 1, so n must be at least 1; 0 would wrap around to the largest unsigned
    // value.
    const auto pick = [&random](unsigned n) {
        return std::uniform_int_distribution<unsigned>(0, n - 1)(random);
    };
    // Joins 0 to 6 pieces, so about one field in seven is empty.
    const auto field = [&]() {
        std::string text;
        const unsigned count = pick(7);
        for (unsigned i = 0; i < count; ++i) {
            // Quotes and invalid bytes are rarer, so that most lists can be written at all.
            const unsigned roll = pick(200);
            // Two rolls in 200 add a quote and one adds 0xFF. A list has 20 fields of 3 pieces on
            // average, 60 in all, which makes about 0.6 quotes and 0.3 bad bytes a list.
            if (roll < 2) {
                text += '"';
            } else if (roll == 2) {
                text += '\xFF';
            } else {
                text += pieces[pick(static_cast<unsigned>(pieces.size()))];
            }
        }
        return text;
    };

    int written = 0;
    int refused = 0;
    int withQuotes = 0; // written lists with a quote in some field
    int tooLong = 0;    // refusals of a field past the bound
    for (int round = 0; round < 1000; ++round) {
        WordEntries entries;
        for (WordEntry& entry : entries) {
            // Braces fix the order of evaluation from left to right, so the word is drawn before
            // the sound and the seeded sequence keeps its meaning.
            entry = {field(), field()};
        }
        const std::string& language = languages[pick(static_cast<unsigned>(languages.size()))];
        // Half the lists keep their results, in a folder of any text a field may hold.
        const std::string results = pick(2) == 0 ? std::string() : field();
        const auto text = listText(entries, language, results);
        if (const auto* fault = std::get_if<ListWriteError>(&text)) {
            ++refused;
            // A negative entry here means the results folder was refused. It must be dealt with
            // before the lookup below, where -1 would turn into a huge index.
            if (fault->entry < 0) {
                EXPECT_TRUE(results.find_first_of("\"\xFF") != std::string::npos ||
                            results.size() > kMaxFieldBytes)
                    << "round " << round << " refused a results folder it could have written";
                continue;
            }
            const WordEntry& row = entries[static_cast<std::size_t>(fault->entry)];
            const std::string& named = fault->field == ListField::Word ? row.word : row.sound;
            tooLong += fault->kind == ListWriteErrorKind::FieldTooLong;
            EXPECT_TRUE(named.find_first_of("\"\xFF") != std::string::npos ||
                        named.size() > kMaxFieldBytes)
                << "round " << round << " refused a field it could have written";
            continue;
        }
        ++written;
        if (std::any_of(entries.begin(), entries.end(), [](const WordEntry& e) {
                return e.word.find('"') != std::string::npos ||
                       e.sound.find('"') != std::string::npos;
            })) {
            ++withQuotes;
        }
        const std::string path = writeTemp("random.tst", std::get<std::string>(text));
        EXPECT_EQ(readBack(path), entries) << "round " << round;
        // The parentheses keep the comma inside the braces from splitting the macro's arguments.
        EXPECT_EQ(readListExtras(path), (ListExtras{language, results})) << "round " << round;
    }
    fs::remove(scratchFolder() / "random.tst");
    // Every path must have been taken often enough to mean something.
    EXPECT_GT(written, 300);
    EXPECT_GT(refused, 300);
    EXPECT_GT(withQuotes, 40);
    EXPECT_GT(tooLong, 40);
}

} // namespace
} // namespace orthavel
