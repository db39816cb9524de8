// The class's workbook read back as a teacher's spreadsheet program reads it: LibreOffice
// Calc, headless, converting each sheet to UTF-8 CSV.

#include "export_file.h"
#include "result_records.h"
#include "spawn_logged.h"
#include "test_support.h"
#include "workbook.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace orthavel {
namespace {

namespace fs = std::filesystem;
using testing_support::answersWith;
using testing_support::contentOf;
using testing_support::freshFolder;
using testing_support::resultOf;

// Sheet `sheet` (from 1) of the workbook as LibreOffice's CSV: comma, double quotes, UTF-8
// (character set 76), cells as shown (so a time comes back formatted, a number as a number).
std::string sheetAsCsv(const fs::path& workbook, int sheet, const fs::path& folder)
{
    const fs::path out = folder / ("out" + std::to_string(sheet));
    fs::create_directories(out);
    const int status = testing_support::runLogged(
        {"soffice", "--headless", "--norestore",
         "-env:UserInstallation=file://" + (folder / "profile").string(), "--convert-to",
         "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,true,false,false," +
             std::to_string(sheet),
         "--outdir", out.string(), workbook.string()},
        folder / "soffice.log");
    EXPECT_EQ(status, 0) << contentOf(folder / "soffice.log");
    // One sheet asked for, one file made (LibreOffice adds the sheet's name to its name).
    std::vector<fs::path> made(fs::directory_iterator(out), {});
    EXPECT_EQ(made.size(), 1u);
    return made.empty() ? std::string() : contentOf(made[0]);
}

TEST(Workbook, ReadsBackThroughLibreOfficeWithTypedCellsAndNamesWhole)
{
    const fs::path folder = freshFolder("workbook");
    ResultRecord zoe = resultOf("Zo\u00eb \u0143owak \u5f20\u4f1f", "zoe", "week 1.tst",
                                "2026-03-02T09:05:07+01:00", 1,
                                answersWith({{0, "seperate"}, {1, "=1+1"}, {2, ""}}), 1);
    zoe.started = "2026-03-02T09:01:00+01:00";
    const std::vector<ResultRecord> records{zoe};
    std::array<std::string, kResultColumns> resultHeader{
        "Pupil", "Account", "Computer", "List",  "Started",     "Finished",
        "Try",   "Began",   "Right",    "Score", "Still wrong", "Id"};
    const ExportTable results = resultsTable(records, resultHeader, {"whole list", "again"});
    std::array<std::string, kAnswerColumns> answerHeader;
    answerHeader.fill("h");
    const ExportTable answers = answersTable(records, answerHeader, {"yes", "no"},
                                             {"letter %1: %2 for %3", "%1", "%1", "%1"});

    const fs::path path = folder / "class.xlsx";
    ASSERT_EQ(
        replaceFile(
            path.string(),
            [&](const std::string& temporary) {
                return writeWorkbook(temporary, {{"Results", &results}, {"Answers", &answers}});
            }),
        WriteFailure::None);
    // Only the workbook, no temporary file beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);

    EXPECT_EQ(sheetAsCsv(path, 1, folder),
              "Pupil,Account,Computer,List,Started,Finished,Try,Began,Right,Score,Still wrong,Id\n"
              "Zo\u00eb \u0143owak \u5f20\u4f1f,zoe,pc-1,week 1.tst,2026-03-02 09:01:00,"
              "2026-03-02 09:05:07,1,whole list,7,70,\"separate, friend, because\"," +
                  zoe.id + "\n");
    const std::string answerSheet = sheetAsCsv(path, 2, folder);
    // The typed formula stays the text it was; the share is a number with its two places.
    EXPECT_NE(answerSheet.find(",friend,=1+1,no,"), std::string::npos) << answerSheet;
    EXPECT_NE(answerSheet.find(",separate,seperate,no,letter 4: e for a,7,9,0.78,"),
              std::string::npos)
        << answerSheet;
    EXPECT_EQ(std::count(answerSheet.begin(), answerSheet.end(), '\n'), 11);
}

} // namespace
} // namespace orthavel
