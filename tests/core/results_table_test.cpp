/*
 * Checks the three stages of an export: records become tables of typed cells, tables become CSV
 * text, and bytes become a file on disk. One suite fixes how a single field is quoted. Another
 * test follows one record through resultsTable and answersTable into csvText, comparing text as
 * well as cells. The last one checks that replacing a file either succeeds whole or leaves what
 * was there before.
 */
#include "export_file.h"
#include "result_records.h"
#include "results_table.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <cerrno>
#include <sys/stat.h>

namespace orthavel {
namespace {

using testing_support::answersWith;
using testing_support::contentOf;
using testing_support::freshFolder;
using testing_support::resultOf;

struct CsvCase {
    const char* name;
    std::string text;
    std::string field; // as it must stand in the file
};
class CsvField : public ::testing::TestWithParam<CsvCase> {};

TEST_P(CsvField, IsWrittenExactly)
{
    ExportTable table;
    table.header = {"h"};
    // The number after the field pins down where the field ends: an empty text must still give the
    // row ",7".
    table.rows = {{ExportCell::ofText(GetParam().text), ExportCell::ofNumber(7)}};
    EXPECT_EQ(csvText(table), "h\r\n" + GetParam().field + ",7\r\n");
}

// Two rules combine. Text that starts with =, +, -, @ or a tab gets a leading apostrophe, so that
// a spreadsheet does not take it for a formula. A field with a comma, a quote or a line end is
// wrapped in quotes, with inner quotes doubled. The HYPERLINK case needs both, and its apostrophe
// goes inside the quotes. An = further in, as in a=b, changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, CsvField,
    ::testing::Values(CsvCase{"plain", "friend", "friend"}, CsvCase{"empty", "", ""},
                      CsvCase{"beyond_latin1", "Zo\u00eb \u0143owak", "Zo\u00eb \u0143owak"},
                      CsvCase{"comma", "a,b", "\"a,b\""},
                      CsvCase{"quote", "say \"hi\"", "\"say \"\"hi\"\"\""},
                      CsvCase{"line_end", "a\r\nb", "\"a\r\nb\""},
                      CsvCase{"lone_newline", "a\nb", "\"a\nb\""},
                      CsvCase{"formula", "=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\""},
                      CsvCase{"plus", "+1", "'+1"}, CsvCase{"minus", "-ing", "'-ing"},
                      CsvCase{"at", "@SUM(A1)", "'@SUM(A1)"}, CsvCase{"tab", "\tx", "'\tx"},
                      CsvCase{"equals_inside", "a=b", "a=b"}),
    testing_support::CaseName{});

TEST(ResultsTable, AResultAndItsAnswersAsRowsOfTypedCells)
{
    ResultRecord r = resultOf("Zo\u00eb", "zoe", "week 1.tst", "2026-03-02T09:05:07+01:00", 2,
                              answersWith({{0, "seperate"}, {1, "=1+1"}}), 9);
    r.started = "2026-03-02T09:01:00+01:00";
    std::array<std::string, kResultColumns> resultHeader;
    // The same letter for each heading makes the expected line count the columns: twelve here,
    // fourteen in the answers table.
    resultHeader.fill("r");
    const ExportTable results = resultsTable({r}, resultHeader, {"whole list", "again"});
    // Two of the ten answers are wrong, which gives 8 and 8 * 100 / 10 = 80. The missed words
    // share one field, and the comma between them is why it is quoted.
    EXPECT_EQ(csvText(results),
              "r,r,r,r,r,r,r,r,r,r,r,r\r\n"
              "Zo\u00eb,zoe,pc-1,week 1.tst,2026-03-02 09:01:00,2026-03-02 09:05:07,2,again,8,80,"
              "\"separate, friend\"," +
                  r.id + "\r\n");
    // CSV text cannot show the type of a cell, so a time and a number are also compared as cells.
    // The written time drops the +01:00 offset and keeps the clock reading.
    EXPECT_EQ(results.rows[0][5], ExportCell::ofTime("2026-03-02T09:05:07+01:00"));
    EXPECT_EQ(results.rows[0][9], ExportCell::ofNumber(80));

    std::array<std::string, kAnswerColumns> answerHeader;
    answerHeader.fill("a");
    // %1 is the position counted from 1, %2 the letter typed and %3 the letter wanted: "seperate"
    // for "separate" gives "letter 4: e for a".
    const SlipTexts slips{"letter %1: %2 for %3", "letter %1: %2 added", "letters %1: %2 for %3",
                          "letter %1: %3 missing"};
    const ExportTable answers = answersTable({r}, answerHeader, {"yes", "no"}, slips);
    ASSERT_EQ(answers.rows.size(), 10u);
    EXPECT_EQ(csvText({answers.header, {answers.rows[0]}}),
              "a,a,a,a,a,a,a,a,a,a,a,a,a,a\r\n"
              "Zo\u00eb,zoe,week 1.tst,2026-03-02 09:05:07,2,1,separate,seperate,no,"
              "letter 4: e for a,7,9,0.7778," +
                  r.id + "\r\n");
    // A formula typed as an answer stays text.
    EXPECT_EQ(answers.rows[1][7], ExportCell::ofText("=1+1"));
    // The apostrophe is added when the CSV is written; the cell itself keeps the bare answer.
    EXPECT_NE(csvText({{}, {answers.rows[1]}}).find(",friend,'=1+1,no,"), std::string::npos);
    EXPECT_EQ(answers.rows[2][8], ExportCell::ofText("yes"));
}

TEST(ExportFile, ReplacesTheFileWholeAndLeavesNothingBeside)
{
    const std::filesystem::path folder = freshFolder("export");
    const std::string path = (folder / "class.csv").string();
    EXPECT_EQ(replaceFileWithBytes(path, "old"), WriteFailure::None);
    EXPECT_EQ(replaceFileWithBytes(path, "new\r\n"), WriteFailure::None);
    EXPECT_EQ(contentOf(path), "new\r\n");
    // A writer that fails leaves the old file and no temporary one.
    EXPECT_EQ(replaceFile(path, [](const std::string&) { return ENOSPC; }), WriteFailure::NoSpace);
    EXPECT_EQ(contentOf(path), "new\r\n");
    // Counting the entries of the folder finds a leftover temporary file whatever its name.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
    // A FIFO is not replaced by a file.
    const std::string fifo = (folder / "fifo.csv").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A rename onto this path would succeed and take the FIFO away, so the refusal has to come
    // from looking at what sits there first.
    EXPECT_EQ(replaceFileWithBytes(fifo, "x"), WriteFailure::Other);
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
    EXPECT_EQ(replaceFileWithBytes((folder / "no such" / "x.csv").string(), "x"),
              WriteFailure::Missing);
}

} // namespace
} // namespace orthavel
