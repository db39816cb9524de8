// The test window on a list that keeps its pupils' results: the name asked before the first
// Read, one result written at each finish from the test's own state, and a result that
// waits on this computer while its folder cannot be reached, with the pupil told so.
#include "harness.h"
#include "list_language.h"
#include "list_writer.h"
#include "result_outbox.h"
#include "result_record.h"
#include "test_window/kept_results.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <variant>

using namespace orthavel;
using namespace orthavel::testing_support;
namespace fs = std::filesystem;

namespace {

// ten.tst's words beside their sounds, in a new list that keeps results in `results`.
std::string listKeepingResults(const QString& folder, const std::string& results)
{
    WordEntries entries;
    for (int i = 0; i < kListEntries; ++i) {
        entries[static_cast<std::size_t>(i)] = {kTenWords[i].toStdString(),
                                                "sounds/" + kTenWords[i].toStdString() + ".wav"};
    }
    const std::string path = (folder + "/week 3.tst").toStdString();
    if (writeWordList(path, entries, {}, results)) {
        return {};
    }
    return path;
}

std::vector<fs::path> resultFiles(const fs::path& folder)
{
    std::vector<fs::path> files;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder, ignored)) {
        if (entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    return files;
}

std::optional<ResultRecord> recordIn(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto read = readResultRecord(bytes);
    if (const auto* record = std::get_if<ResultRecord>(&read)) {
        return *record;
    }
    return std::nullopt;
}

KeptResults* kept(Harness& h)
{
    return h.form->findChild<KeptResults*>();
}

std::size_t outboxCount()
{
    std::error_code ignored;
    std::size_t count = 0;
    for (const auto& entry : fs::directory_iterator(outboxFolder(), ignored)) {
        count += entry.path().extension() == ".result" ? 1u : 0u;
    }
    return count;
}

} // namespace

class ResultsTest : public QObject {
    Q_OBJECT
private slots:
    void nameIsAskedOnceBeforeTheFirstRead();
    void eachFinishWritesOneResultAsTyped();
    void aListWithoutAFolderWritesNothing();
    void aResultWaitsOnThisComputerUntilItsFolderIsThere();
    void theEditorKeepsTheFolderBesideTheListOrNone();
    void aResultNeitherPlaceTakesIsSaidToBeLost();
    void aResultIsOnThisComputerBeforeTheScoreIsShown();
    void aResultTheOutboxCannotTakeGoesStraightToItsFolder();
};

void ResultsTest::nameIsAskedOnceBeforeTheFirstRead()
{
    QTemporaryDir here;
    const std::string list = listKeepingResults(here.path(), "results");
    QVERIFY(!list.empty());
    HARNESS(h, QString::fromStdString(list), true);
    QVERIFY(h.form->windowTitle().startsWith(QStringLiteral("Orthavel \u2013 ")));
    h.names.answer = QStringLiteral("Zo\u00eb");
    QVERIFY(h.names.givenNames.empty());
    h.form->Command1(0)->click();
    QCOMPARE(h.names.givenNames.size(), 1u);
    QCOMPARE(h.sounds.played.size(), 1u);
    h.form->Command1(1)->click();
    QCOMPARE(h.names.givenNames.size(), 1u);
    // A list opened again asks again, offering the name given.
    QVERIFY(h.form->loadAtStart(list));
    h.form->Command1(0)->click();
    QCOMPARE(h.names.givenNames.size(), 2u);
    QCOMPARE(h.names.givenNames.back(), QStringLiteral("Zo\u00eb"));
}

void ResultsTest::eachFinishWritesOneResultAsTyped()
{
    QTemporaryDir here;
    QVERIFY(QDir(here.path()).mkdir(QStringLiteral("results")));
    const std::string list = listKeepingResults(here.path(), "results");
    HARNESS(h, QString::fromStdString(list), true);
    h.names.answer = QStringLiteral("Ana Lopez");
    h.form->Command1(0)->click();
    for (int i = 0; i < kRowCount; ++i) {
        h.form->Text1(i)->setText(i == 2 ? QStringLiteral("freind") : kTenWords[i]);
    }
    h.form->Text1(9)->clear(); // left empty: "?" on the window, nothing in the result
    h.form->Command2()->click();
    const fs::path folder = fs::path(here.path().toStdString()) / "results" / "week 3";
    QTRY_COMPARE_WITH_TIMEOUT(resultFiles(folder).size(), 1u, 20000);
    const auto first = recordIn(resultFiles(folder).front());
    QVERIFY(first.has_value());
    QCOMPARE(first->pupilName, std::string("Ana Lopez"));
    QCOMPARE(first->listName, std::string("week 3.tst"));
    QCOMPARE(first->rows[2].answer, std::string("freind"));
    QCOMPARE(first->rows[9].answer, std::string());
    QCOMPARE(h.form->Text1(9)->text(), QStringLiteral("?"));
    QCOMPARE(first->right, 8);
    QCOMPARE(first->tryNumber, 1);
    QVERIFY(first->tryStart == TryStart::WholeList);
    QVERIFY(!first->account.empty());
    QVERIFY(resultFiles(folder).front().filename().string().find(" Ana Lopez ") !=
            std::string::npos);

    // The wrong words again: a second result, the first one untouched.
    h.form->TestTryAgain()->trigger();
    h.form->Command1(2)->click();
    h.form->Text1(2)->setText(QStringLiteral("friend"));
    h.form->Command2()->click();
    QTRY_COMPARE_WITH_TIMEOUT(resultFiles(folder).size(), 2u, 20000);
    std::optional<ResultRecord> second;
    for (const fs::path& file : resultFiles(folder)) {
        if (auto r = recordIn(file); r && r->id != first->id) {
            second = r;
        }
    }
    QVERIFY(second.has_value());
    QCOMPARE(second->tryNumber, 2);
    QVERIFY(second->tryStart == TryStart::WrongWordsAgain);
    QCOMPARE(second->rows[2].answer, std::string("friend"));
    QCOMPARE(outboxCount(), 0u);
}

void ResultsTest::aListWithoutAFolderWritesNothing()
{
    QTemporaryDir here;
    const std::string list = listKeepingResults(here.path(), "");
    HARNESS(h, QString::fromStdString(list), true);
    QCOMPARE(h.form->windowTitle(), QStringLiteral("Orthavel"));
    h.form->Command1(0)->click();
    QVERIFY(h.names.givenNames.empty());
    h.form->Command2()->click();
    auto* kept = h.form->findChild<KeptResults*>();
    QVERIFY(kept != nullptr);
    QSignalSpy delivered(&kept->keeper(), &ResultKeeper::delivered);
    kept->keeper().startDelivering();
    QVERIFY(delivered.wait(20000));
    QCOMPARE(outboxCount(), 0u);
    QCOMPARE(QDir(here.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("week 3.tst")});
}

void ResultsTest::aResultWaitsOnThisComputerUntilItsFolderIsThere()
{
    QTemporaryDir here;
    // The share is not mounted: its folder is not there.
    const std::string list = listKeepingResults(here.path(), "share/results");
    HARNESS(h, QString::fromStdString(list), true);
    const QString keeping = h.form->windowTitle();
    auto* kept = h.form->findChild<KeptResults*>();
    h.form->Command1(0)->click();
    h.form->Command2()->click();
    // Told once the delivery after the finish found no folder.
    QTRY_VERIFY_WITH_TIMEOUT(h.form->windowTitle() != keeping, 20000);
    QCOMPARE(outboxCount(), 1u);
    const QString waiting = h.form->windowTitle();
    QVERIFY(waiting != keeping);
    QVERIFY(waiting.startsWith(QStringLiteral("Orthavel \u2013 ")));
    QVERIFY(!fs::exists(here.path().toStdString() + "/share"));

    // Mounted again: the next delivery takes it there and the title says so no more.
    QVERIFY(QDir(here.path()).mkpath(QStringLiteral("share/results")));
    kept->keeper().startDelivering();
    QTRY_COMPARE_WITH_TIMEOUT(h.form->windowTitle(), keeping, 20000);
    QCOMPARE(outboxCount(), 0u);
    QCOMPARE(resultFiles(here.path().toStdString() + "/share/results/week 3").size(), 1u);
    QCOMPARE(h.form->windowTitle(), keeping);
}

void ResultsTest::theEditorKeepsTheFolderBesideTheListOrNone()
{
    QTemporaryDir here;
    const std::string list = listKeepingResults(here.path(), "");
    HARNESS(h, QString::fromStdString(list), true);
    ListEditor* editor = openEditor(h, h.form->FileEditList());
    QVERIFY(editor != nullptr);
    QCOMPARE(editor->resultsFolderShown()->text(), QStringLiteral("None"));
    QVERIFY(!editor->noResultsButton()->isEnabled());

    // Chosen beside the list, in a folder of the same share: named relative to the list.
    h.dialog.folderAnswers = {here.path() + "/class results"};
    editor->chooseResultsButton()->click();
    QCOMPARE(h.dialog.folderStarts, std::vector<QString>{here.path()});
    QCOMPARE(editor->resultsFolderShown()->text(), here.path() + "/class results");
    editor->saveButton()->click();
    QCOMPARE(readListExtras(list).resultsFolder, std::string("class results"));
    // The test takes the list as saved: its results are kept from now on.
    QCOMPARE(h.form->board().listResultsFolder(), std::string("class results"));
    QVERIFY(h.form->windowTitle() != QStringLiteral("Orthavel"));

    // A cancelled choice changes nothing; None keeps no results again.
    editor->chooseResultsButton()->click();
    QCOMPARE(editor->resultsFolderShown()->text(), here.path() + "/class results");
    editor->noResultsButton()->click();
    QCOMPARE(editor->resultsFolderShown()->text(), QStringLiteral("None"));
    editor->saveButton()->click();
    QCOMPARE(readListExtras(list).resultsFolder, std::string());
    QCOMPARE(h.form->windowTitle(), QStringLiteral("Orthavel"));
}

void ResultsTest::aResultNeitherPlaceTakesIsSaidToBeLost()
{
    QTemporaryDir here;
    const std::string list = listKeepingResults(here.path(), "share/results");
    // The pupil's own data folder cannot hold the outbox (a file where its folder goes),
    // and the share is not there either.
    const fs::path blocker = fs::path(outboxFolder()).parent_path();
    fs::remove_all(blocker);
    fs::create_directories(blocker.parent_path());
    std::ofstream(blocker) << "in the way";
    QVERIFY(fs::is_regular_file(blocker));
    HARNESS(h, QString::fromStdString(list), true);
    const QString keeping = h.form->windowTitle();
    h.form->Command1(0)->click();
    h.form->Command2()->click();
    QTRY_VERIFY_WITH_TIMEOUT(h.form->windowTitle() != keeping, 20000);
    const QString lost = h.form->windowTitle();
    // Not the calm "later": nothing waits anywhere.
    kept(h)->keeper().startDelivering();
    QTest::qWait(200);
    QCOMPARE(h.form->windowTitle(), lost);
    fs::remove(blocker);
    QVERIFY(!fs::exists(here.path().toStdString() + "/share"));
    // The next list opened starts afresh.
    QVERIFY(h.form->loadAtStart(list));
    QCOMPARE(h.form->windowTitle(), keeping);
}

void ResultsTest::aResultIsOnThisComputerBeforeTheScoreIsShown()
{
    QTemporaryDir here;
    // The share is not mounted: each result waits in the outbox.
    const std::string list = listKeepingResults(here.path(), "share/results");
    HARNESS(h, QString::fromStdString(list), true);
    const std::size_t before = outboxCount();
    constexpr std::size_t kFinishes = 5;
    for (std::size_t finish = 1; finish <= kFinishes; ++finish) {
        h.form->Command1(0)->click();
        h.form->Command2()->click();
        // Before any event is handled, so before the score can be drawn, and without
        // waiting for a thread: a kill from here on finds the result on this computer.
        QCOMPARE(outboxCount(), before + finish);
        h.form->TestStartAgain()->trigger();
    }
    // Mounted: each goes to the folder once, and the outbox is as it was.
    QVERIFY(QDir(here.path()).mkpath(QStringLiteral("share/results")));
    kept(h)->keeper().startDelivering();
    QTRY_COMPARE_WITH_TIMEOUT(outboxCount(), before, 20000);
    QCOMPARE(resultFiles(here.path().toStdString() + "/share/results/week 3").size(), kFinishes);
}

void ResultsTest::aResultTheOutboxCannotTakeGoesStraightToItsFolder()
{
    QTemporaryDir here;
    QVERIFY(QDir(here.path()).mkdir(QStringLiteral("results")));
    const std::string list = listKeepingResults(here.path(), "results");
    // A file where the outbox's folder goes: neither the window nor the thread can put it
    // there.
    const fs::path blocker = fs::path(outboxFolder()).parent_path();
    fs::remove_all(blocker);
    fs::create_directories(blocker.parent_path());
    std::ofstream(blocker) << "in the way";
    HARNESS(h, QString::fromStdString(list), true);
    const QString keeping = h.form->windowTitle();
    h.form->Command1(0)->click();
    h.form->Command2()->click();
    const fs::path folder = fs::path(here.path().toStdString()) / "results" / "week 3";
    QTRY_COMPARE_WITH_TIMEOUT(resultFiles(folder).size(), 1u, 20000);
    QVERIFY(recordIn(resultFiles(folder).front()).has_value());
    // Nothing waits and nothing is lost: the title says only that results are kept.
    QTest::qWait(200);
    QCOMPARE(h.form->windowTitle(), keeping);
    fs::remove(blocker);
}

QTEST_MAIN(ResultsTest)
#include "results_test.moc"
