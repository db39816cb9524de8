/*
 * Checks the reading of word lists at two levels: FieldReader opens a file and hands out one field
 * after another, and readWordList gathers word and sound pairs or tells why it could not. Both
 * take a path, so list texts are written to scratch files first. Tables cover the field syntax,
 * lists that cross a refill of the buffer and lists that stop short; the tests after them cover
 * the length limit, files that cannot be opened or read, and reopening and closing.
 */
#include "test_support.h"
#include "word_list.h"

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace orthavel {
namespace {

using testing_support::fixture;
using testing_support::scratchFolder;
using testing_support::writeTemp;

// Every field of a file, up to the first failure, and that failure's kind.
struct ReadResult {
    std::vector<std::string> fields;
    // Stays empty only if readAll gives up before an error arrives.
    std::optional<LoadErrorKind> failure;
};

// Reading has no separate sign for a normal end: running out of input is itself an error,
// EndsEarly, so a failure is set even for a well-formed file.
ReadResult readAll(const std::string& path)
{
    ReadResult result;
    FieldReader reader;
    if (auto failed = reader.open(path)) {
        result.failure = failed->kind;
        return result;
    }
    // Keeps a reader that never reports an error from looping for ever. It also limits the inputs:
    // 100 fields or more would come back without a failure.
    for (int guard = 0; guard < 100; ++guard) {
        auto field = reader.nextField();
        // Looked at before the text, so that a failed read adds no field.
        if (field.error) {
            result.failure = field.error->kind;
            break;
        }
        result.fields.push_back(field.text);
    }
    return result;
}

struct SyntaxCase {
    // Also names the scratch file, so it must suit a file name as well as a test name.
    const char* name;
    friend void PrintTo(const SyntaxCase& c, std::ostream* os) { *os << c.name; }
    std::string input;
    std::vector<std::string> fields;
};

class FieldSyntax : public ::testing::TestWithParam<SyntaxCase> {};

TEST_P(FieldSyntax, ReadsFieldsThenEndsEarly)
{
    const SyntaxCase& c = GetParam();
    const ReadResult result = readAll(writeTemp(std::string(c.name) + ".tst", c.input));
    EXPECT_EQ(result.fields, c.fields);
    EXPECT_EQ(result.failure, LoadErrorKind::EndsEarly);
}

// A comma promises another field, a line end does not. So a,,b and a comma before a line end both
// give an empty field, while blank lines give none; a comma at the very end of the file gives none
// either. Text that is not valid UTF-8 is taken as Windows-1252 and turned into UTF-8: E9 becomes
// C3 A9. The overlong pair C0 AF therefore comes out as two characters, not as a slash.
INSTANTIATE_TEST_SUITE_P(
    Table, FieldSyntax,
    ::testing::Values(
        SyntaxCase{
            "quoted_crlf", "\"necessary\",\"necessary.wav\"\r\n", {"necessary", "necessary.wav"}},
        SyntaxCase{"unquoted_crlf", "necessary,necessary.wav\r\n", {"necessary", "necessary.wav"}},
        SyntaxCase{"lone_lf", "a,a.wav\nb,b.wav\n", {"a", "a.wav", "b", "b.wav"}},
        SyntaxCase{"lone_cr", "a,a.wav\rb,b.wav\r", {"a", "a.wav", "b", "b.wav"}},
        SyntaxCase{"line_end_separates", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        SyntaxCase{"no_final_line_end", "a,a.wav", {"a", "a.wav"}},
        SyntaxCase{"leading_spaces_and_tabs", "  \tword, \t sound.wav", {"word", "sound.wav"}},
        SyntaxCase{"trailing_blanks_dropped",
                   "necessary \t,necessary.wav  \r\n",
                   {"necessary", "necessary.wav"}},
        SyntaxCase{"inner_space_kept", "ice cream,ice cream.wav", {"ice cream", "ice cream.wav"}},
        SyntaxCase{"spaces_in_quotes_kept", "\" ice cream \",x", {" ice cream ", "x"}},
        SyntaxCase{"quoted_comma", "\"a,b\",\"c, d.wav\"", {"a,b", "c, d.wav"}},
        SyntaxCase{"line_end_in_quotes", "\"a\r\nb\",c", {"a\r\nb", "c"}},
        SyntaxCase{"unclosed_quote_runs_to_end", "a,\"b,c\r\nd", {"a", "b,c\r\nd"}},
        SyntaxCase{"after_closing_quote_ignored",
                   "\"word\" junk,\"s.wav\"x\r\nnext",
                   {"word", "s.wav", "next"}},
        SyntaxCase{"quote_inside_unquoted_kept", "it\"s,x", {"it\"s", "x"}},
        SyntaxCase{"blank_lines_skipped", "\r\n\r\na\r\n  \r\n\n\rb\r\n\r\n", {"a", "b"}},
        SyntaxCase{"empty_quoted_field", "\"\",b", {"", "b"}},
        SyntaxCase{"empty_between_commas", "a,,b", {"a", "", "b"}},
        SyntaxCase{"empty_after_comma_at_line_end", "a,\r\nb", {"a", "", "b"}},
        SyntaxCase{"utf8_bom_skipped", "\xEF\xBB\xBFword,w.wav", {"word", "w.wav"}},
        SyntaxCase{"utf8_kept",
                   "caf\xC3\xA9,\xC3\xA9t\xC3\xA9.wav",
                   {"caf\xC3\xA9", "\xC3\xA9t\xC3\xA9.wav"}},
        SyntaxCase{"windows_1252_decoded",
                   "caf\xE9,\x93quoted\x94 \x80",
                   {"caf\xC3\xA9", "\xE2\x80\x9Cquoted\xE2\x80\x9D \xE2\x82\xAC"}},
        SyntaxCase{"overlong_utf8_is_not_utf8", "\xC0\xAF", {"\xC3\x80\xC2\xAF"}},
        SyntaxCase{"empty_file", "", {}}, SyntaxCase{"only_blank_lines", "\r\n  \r\n\t\n", {}},
        SyntaxCase{"comma_then_end", "a,", {"a"}}),
    testing_support::CaseName());

// Lists far longer than the reader's buffer: what lies across a refill must read as it
// would anywhere else.
std::string tenEntries(const std::string& separator = "\n")
{
    // With the default separator an entry is 20 bytes long: 7 for the quoted word, 1 for the
    // comma, 11 for the quoted sound and 1 for the line end. The rows below that cut this text
    // rely on it.
    std::string text;
    for (int i = 0; i < kListEntries; ++i) {
        const std::string word = "word" + std::to_string(i);
        text += "\"" + word + "\",\"" + word + ".wav\"" + separator;
    }
    return text;
}

// The counterpart of tenEntries: the words and sounds must be formed the same way in both.
WordEntries expectedEntries()
{
    WordEntries entries;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string word = "word" + std::to_string(i);
        entries[i] = {word, word + ".wav"};
    }
    return entries;
}

struct LongListCase {
    const char* name;
    friend void PrintTo(const LongListCase& c, std::ostream* os) { *os << c.name; }
    std::string text;
};

// Blank lines enough to put the next `head` bytes at `offset` in the file.
std::string padTo(std::size_t offset, const std::string& head)
{
    // Each blank line is one byte, so head starts exactly at offset, counted from 0. Blank lines
    // give no fields and leave the expected entries as they are.
    return std::string(offset, '\n') + head;
}

class LongLists : public ::testing::TestWithParam<LongListCase> {};

TEST_P(LongLists, ReadAcrossTheBufferRefill)
{
    const auto read =
        readWordList(writeTemp(std::string(GetParam().name) + ".tst", GetParam().text));
    // Must stop the test here, since std::get throws when the other alternative is held.
    ASSERT_TRUE(std::holds_alternative<WordEntries>(read));
    EXPECT_EQ(std::get<WordEntries>(read), expectedEntries());
}

// The split rows place their text around this offset, 65536. They exercise a split only while it
// matches the size of the reader's buffer.
constexpr std::size_t kChunk = 64 * 1024;

// In the first split row word0 fills bytes 65531 to 65535 and its blanks begin at 65536;
// substr(20) then leaves out the first entry, which is already written. In the second, the opening
// quote, w and o are the last three bytes before the boundary, and substr(3) goes on with rd0 and
// the closing quote.
INSTANTIATE_TEST_SUITE_P(
    Table, LongLists,
    ::testing::Values(
        LongListCase{"seventy_thousand_blank_lines_first", padTo(70000, tenEntries())},
        // An unquoted word in one buffer and the blanks dropped after it in the next.
        LongListCase{"unquoted_field_split_by_the_refill",
                     padTo(kChunk - 5, "word0 \t ,word0.wav\n") + tenEntries().substr(20)},
        // The first word's quotes in one buffer and its letters in the next.
        LongListCase{"quoted_field_split_by_the_refill",
                     padTo(kChunk - 3, "\"wo") + tenEntries().substr(3)},
        LongListCase{"entries_every_few_kilobytes",
                     [] {
                         std::string text;
                         for (int i = 0; i < kListEntries; ++i) {
                             const std::string word = "word" + std::to_string(i);
                             // An entry has no line end of its own; the blank lines before the
                             // next one close it, and the end of the file closes the last. Seven
                             // entries take 7 times 9017, or 63119 bytes, so offset 65536 falls
                             // among the blank lines before word7.
                             text += std::string(9000, '\n') + word + " ,\t" + word + ".wav";
                         }
                         return text;
                     }()}),
    testing_support::CaseName());

struct ShortListCase {
    const char* name;
    friend void PrintTo(const ShortListCase& c, std::ostream* os) { *os << c.name; }
    std::string text;
    // Counts pairs, so a word without its sound adds nothing: alone gives 0.
    int entriesRead;
};

class ShortLists : public ::testing::TestWithParam<ShortListCase> {};

// A list that ends early says how far it got: the whole entries before its end.
TEST_P(ShortLists, SayHowManyWholeEntriesTheyHold)
{
    const std::string path = writeTemp(std::string(GetParam().name) + ".tst", GetParam().text);
    const auto read = readWordList(path);
    ASSERT_TRUE(std::holds_alternative<LoadError>(read));
    EXPECT_EQ(std::get<LoadError>(read), (LoadError{LoadErrorKind::EndsEarly, path,
                                                    OpenFailure::None, GetParam().entriesRead}));
}

// The cut for five falls just before the quote that opens word5, leaving entries 0 to 4. The
// search for word9.wav passes over the word itself, which has a closing quote where .wav would be,
// so the text ends after the tenth word and its comma.
INSTANTIATE_TEST_SUITE_P(
    Table, ShortLists,
    ::testing::Values(ShortListCase{"empty", "", 0}, ShortListCase{"one_word", "alone\r\n", 0},
                      ShortListCase{"five", tenEntries().substr(0, tenEntries().find("\"word5")),
                                    5},
                      // The tenth word is there, its sound is not.
                      ShortListCase{"nine_and_a_word",
                                    tenEntries().substr(0, tenEntries().find("\"word9.wav")), 9}),
    testing_support::CaseName());

TEST(FieldReader, FieldAtTheBoundIsReadAndOneByteMoreFails)
{
    const std::string longest(kMaxFieldBytes, 'a');
    // The x after the long field shows that reading goes on normally behind it.
    EXPECT_EQ(readAll(writeTemp("at_bound.tst", longest + ",x")).fields,
              (std::vector<std::string>{longest, "x"}));

    // The limit must hold for both ways of writing a field, and the field before the long one is
    // still delivered.
    for (const std::string& quote : {std::string(), std::string("\"")}) {
        const ReadResult over =
            readAll(writeTemp("over_bound.tst", "ok," + quote + longest + "a" + quote));
        EXPECT_EQ(over.fields, std::vector<std::string>{"ok"}) << "quote: " << quote;
        EXPECT_EQ(over.failure, LoadErrorKind::FieldTooLong) << "quote: " << quote;
    }
}

TEST(FieldReader, OpensOnlyRegularFiles)
{
    const std::filesystem::path& dir = scratchFolder();
    const std::string fifo = (dir / "list-fifo.tst").string();
    // mkfifo fails if the name already exists, so a leftover has to go first.
    std::filesystem::remove(fifo);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

    // A FIFO with no writer would block an ordinary open() for ever.
    const std::pair<std::string, OpenFailure> cases[] = {
        {fifo, OpenFailure::NotAFile},
        {dir.string(), OpenFailure::Folder},
        {"/dev/zero", OpenFailure::NotAFile},
        {"/dev/null", OpenFailure::NotAFile},
        {fixture("does-not-exist.tst"), OpenFailure::Missing},
        {fixture("ten.tst/inside"), OpenFailure::Missing},
        {"*.tst", OpenFailure::Missing},
        {"", OpenFailure::Missing},
    };
    // The path below ten.tst treats a regular file as a folder, and *.tst is taken as a plain
    // name, not a pattern; both count as Missing. The error must carry the path just as it was
    // passed in, even when empty.
    for (const auto& [path, cause] : cases) {
        FieldReader reader;
        const auto failure = reader.open(path);
        ASSERT_TRUE(failure.has_value()) << path;
        EXPECT_EQ(*failure, (LoadError{LoadErrorKind::CannotOpen, path, cause})) << path;
        // A refused open must not leave the reader half open.
        EXPECT_FALSE(reader.isOpen());
    }
    std::filesystem::remove(fifo);
}

TEST(FieldReader, AFileThePupilMayNotReadIsRefusedAsSuch)
{
    const std::string locked = writeTemp("locked.tst", "a,b\r\n");
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    const LoadError refused{LoadErrorKind::CannotOpen, locked, OpenFailure::NotPermitted};
    // Permission bits bind an ordinary user, so the check can run in this very process.
    if (::geteuid() != 0) {
        FieldReader reader;
        EXPECT_EQ(reader.open(locked), refused);
        return;
    }
    // Root reads any file, so the open is tried by a child that has become nobody.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child reports through its exit status alone and leaves by _exit, so it neither goes on
    // with the remaining tests nor runs the parent's exit handlers.
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        // The group goes first: once setuid has given up root, changing the group is no longer
        // allowed.
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
            ::_exit(2);
        }
        FieldReader reader;
        ::_exit(reader.open(locked) == refused ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child ended by a signal has no exit status to compare.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0)
        << "1: not refused as not permitted; 2: could not become nobody";
}

TEST(FieldReader, ReadFailureIsItsOwnKind)
{
    // /proc/self/mem is a regular file whose first page cannot be read.
    EXPECT_EQ(readAll("/proc/self/mem").failure, LoadErrorKind::CannotRead);
}

TEST(FieldReader, ReopeningStartsAfresh)
{
    FieldReader reader;
    // open returns an empty optional on success, so false is the good result.
    ASSERT_FALSE(reader.open(fixture("ten.tst")));
    EXPECT_EQ(reader.nextField().text, "necessary");
    ASSERT_FALSE(reader.open(fixture("ten.tst")));
    // Getting the first word again, not the second field, shows that nothing of the earlier
    // position or buffer is left.
    EXPECT_EQ(reader.nextField().text, "necessary");
    reader.close();
    EXPECT_FALSE(reader.isOpen());
    // After close a read has to return an error, and one other than EndsEarly, so that a closed
    // reader is not mistaken for a finished list.
    EXPECT_EQ(reader.nextField().error->kind, LoadErrorKind::CannotRead);
}

} // namespace
} // namespace orthavel
