// The class results window over a folder of results made with the core's own writer: the
// tables as the teacher reads them, sorted by value, a pupil's tries, a hostile file named
// and never fatal, a result delivered twice counted once, a new result shown as it
// arrives, and the export written whole.

#include "class_results/class_charts.h"
#include "class_results/class_results_window.h"
#include "class_results/results_models.h"
#include "harness.h"
#include "list_editor/list_editor.h"
#include "page_text.h"
#include "result_records.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <fstream>

using namespace orthavel;
using namespace orthavel::testing_support;

namespace {

void put(const QString& path, const std::string& bytes)
{
    // The stream is a temporary, closed at the end of this statement, so the bytes are in the file
    // before the caller goes on to build a window or wait for a change. Binary mode keeps the CR
    // LF of a word list as given.
    std::ofstream(QFile::encodeName(path).toStdString(), std::ios::binary) << bytes;
}

// Reads without the Text flag, so CR LF stays two bytes for the CSV checks, and a std::string can
// carry the zero bytes of a workbook.
std::string contentsOf(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll().toStdString();
}

// Ann right at once, Ben right at his second try, Cy and Di with "seperate"; Ben's first
// try delivered twice, one hostile file, one a link.
void writeClass(const QTemporaryDir& folder)
{
    // The subfolder must be there first: opening a file for writing does not make the folders
    // above it. Eight entries end up in it, a number the removal test counts on.
    QDir(folder.path()).mkdir(QStringLiteral("week 1"));
    const QString week = folder.filePath(QStringLiteral("week 1/"));
    const std::string list = "week 1.tst";
    put(week + "ann.json",
        resultJson(resultOf("Ann", "ann", list, "2026-03-02T09:00:00+01:00", 1, weekWords(), 1)));
    // Kept in a variable because the same bytes go out under two file names; that is what makes
    // the second a repeat delivery and not another try. Ben so has three files but two results.
    const std::string ben1 = resultJson(resultOf("Ben", "ben", list, "2026-03-02T09:01:00+01:00", 1,
                                                 answersWith({{0, "seperate"}}), 2));
    put(week + "ben 1.json", ben1);
    put(week + "ben 1 again.json", ben1);
    put(week + "ben 2.json",
        resultJson(resultOf("Ben", "ben", list, "2026-03-02T09:04:00+01:00", 2, weekWords(), 3)));
    put(week + "cy.json", resultJson(resultOf("Cy", "cy", list, "2026-03-02T09:02:00+01:00", 1,
                                              answersWith({{0, "seperate"}, {1, "frend"}}), 4)));
    // The pupil in di.json goes by Zoë in the tables, so a letter beyond ASCII travels through
    // reading, the tables, the CSV and the printed sheet.
    put(week + "di.json", resultJson(resultOf("Zo\u00eb", "zoe", list, "2026-03-02T09:03:00+01:00",
                                              1, answersWith({{0, "seperate"}}), 5)));
    // A thousand arrays opened and none closed: deep nesting that a parser must give up on without
    // taking the window down. It is the one file in the "could not be read" count.
    put(week + "hostile.json", std::string(1000, '['));
    QFile::link(week + "ann.json", week + "link.json");
}

// Asks the table's own model, which sortByColumn reorders, so the row is the one the teacher sees
// at that place and changes with the sorting.
QString cell(QTableView* table, int row, int column)
{
    return table->model()->index(row, column).data().toString();
}

// Top to bottom in the order now shown, so comparing the whole list checks the row count, the
// values and the sorting together.
QStringList columnOf(QTableView* table, int column)
{
    QStringList texts;
    for (int row = 0; row < table->model()->rowCount(); ++row) {
        texts << cell(table, row, column);
    }
    return texts;
}

} // namespace

// Qt Test runs the private slots in the order declared, except that a slot ending in _data only
// feeds rows to the test of the same name. There is no shared fixture: a test that needs a folder
// makes its own, so one that deletes or adds files leaves the others untouched.
class ClassResultsTest : public QObject {
    Q_OBJECT
private slots:
    void modelsPassQtsOwnChecks_data();
    void modelsPassQtsOwnChecks();
    void showsTheClassAsTheTeacherReadsIt();
    void showsANewResultAsItArrives();
    void exportsTheWorkbookAndTheCsvWhole();
    void aFolderThatCannotBeReadIsSaidSo();
    void removesAPupilsResultsAfterAsking();
    void makesANewListOfTheHardestWords();
    void printsTheClassSheetAsTheTablesAreSorted();
    void theClassSheetRunsOnOverPagesWithItsHeader();
    void aScreenReaderHearsTheCountsAndTheChartsAndTabLeavesTheTables();
};

// Forty is chosen against the thirteen names the test deals out: 0 results give 0 pupils, 1 gives
// 1, and 40 give 13, so the last row has several results falling on one pupil.
void ClassResultsTest::modelsPassQtsOwnChecks_data()
{
    QTest::addColumn<int>("results");
    QTest::newRow("empty") << 0;
    QTest::newRow("one") << 1;
    QTest::newRow("a class") << 40;
}

void ClassResultsTest::modelsPassQtsOwnChecks()
{
    QFETCH(int, results);
    // Shared, since the same loaded class is handed to both models below.
    auto loaded = std::make_shared<LoadedClass>();
    for (int i = 0; i < results; ++i) {
        // The account is "p" throughout, so it is the name that tells the thirteen pupils apart.
        // Odd and even results go to two different lists, with tries 1 to 3 and the wrong answer
        // moving through the ten rows.
        loaded->records.push_back(resultOf("P" + std::to_string(i % 13), "p",
                                           i % 2 ? "week 1.tst" : "week 2.tst",
                                           "2026-03-02T09:00:00Z", 1 + i % 3,
                                           answersWith({{std::size_t(i % 10), "x"}}), unsigned(i)));
    }
    // The summary is worked out from the records, so it has to come after the loop and before
    // either model is given the class.
    loaded->summary = summarise(loaded->records);
    PupilsModel pupils;
    WordsModel words;
    // The testers are attached while the models are still empty, so they watch the change to a
    // full model and, for the pupils, back to an empty one. In QtTest mode a broken model rule
    // fails the test.
    QAbstractItemModelTester pupilsTester(&pupils,
                                          QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester wordsTester(&words,
                                         QAbstractItemModelTester::FailureReportingMode::QtTest);
    pupils.setClass(loaded);
    words.setClass(loaded);
    QCOMPARE(pupils.rowCount(), results == 0 ? 0 : std::min(results, 13));
    // Ten rows, not twenty, although there are two lists: a word that is in both is one row.
    QCOMPARE(words.rowCount(), results == 0 ? 0 : 10);
    // A null class is allowed and empties the model; the tester is still watching as the rows go.
    pupils.setClass(nullptr);
    QCOMPARE(pupils.rowCount(), 0);
}

void ClassResultsTest::showsTheClassAsTheTeacherReadsIt()
{
    // Declared before the window and so destroyed after it: the folder is still there for as long
    // as the window may read or watch it.
    QTemporaryDir folder;
    writeClass(folder);
    MessageLog messages;
    RecordingMessageBoxes boxes(messages);
    ClassResultsWindow window({boxes}, QFile::encodeName(folder.path()).toStdString());
    // The spy can only be set once the window exists, so these tests rely on shown being sent
    // later from the event loop, not from within the constructor. QTRY_COMPARE runs that loop
    // while it waits.
    QSignalSpy shown(&window, &ClassResultsWindow::shown);
    window.show();
    QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 1, 20000);

    // Eight files come to five results: the repeat of Ben's first try, the damaged file and the
    // link each add none. Ben's two tries are one pupil, which leaves four.
    QCOMPARE(window.statusLabel()->text(), QStringLiteral("Results: 5. Pupils: 4."));
    QCOMPARE(window.unreadLabel()->text(), QStringLiteral("Files that could not be read: 1."));
    QCOMPARE(window.loadedClass()->duplicates, 1);

    QTableView* pupils = window.pupilsTable();
    QCOMPARE(columnOf(pupils, PupilsModel::Name),
             (QStringList{"Ann (ann)", "Ben (ben)", "Cy (cy)", "Zo\u00eb (zoe)"}));
    QCOMPARE(columnOf(pupils, PupilsModel::Tries), (QStringList{"1", "2", "1", "1"}));
    // Ben stays at 90% here although his second try was all right: one wrong answer in ten at the
    // first try is what counts. Cy's two wrong give 80%.
    QCOMPARE(columnOf(pupils, PupilsModel::FirstTry), (QStringList{"100%", "90%", "80%", "90%"}));
    // The number of the try at which nothing was wrong any more; Cy and Zoë never got there, and
    // their cells are empty, not 0.
    QCOMPARE(columnOf(pupils, PupilsModel::AllRightAt), (QStringList{"1", "2", "", ""}));
    QCOMPARE(cell(pupils, 2, PupilsModel::StillWrong), QStringLiteral("separate, friend"));

    // Sorted by the number, not its text; the lowest first.
    pupils->sortByColumn(PupilsModel::FirstTry, Qt::AscendingOrder);
    // Compared as text, "100%" comes before "80%" and Ann would be first; by value Cy's 80 leads
    // and Ann's 100 is last.
    QCOMPARE(columnOf(pupils, PupilsModel::Name).constFirst(), QStringLiteral("Cy (cy)"));
    QCOMPARE(columnOf(pupils, PupilsModel::FirstTry).constLast(), QStringLiteral("100%"));

    QTableView* words = window.wordsTable();
    QCOMPARE(cell(words, 0, WordsModel::Word), QStringLiteral("separate"));
    // One of four pupils, Ann, had it right at the first try. Ben's later right answer does not
    // raise this to two.
    QCOMPARE(cell(words, 0, WordsModel::FirstTryRight), QStringLiteral("25%"));
    // One each from Ben, Cy and Zoë. Were Ben's repeated file counted, this would say 4.
    QCOMPARE(cell(words, 0, WordsModel::Misspellings), QStringLiteral("seperate \u00d73"));
    // Letters are counted from 1: s, e, p, and the fourth should be a. In "frend" below, the third
    // letter, i, is missing.
    QCOMPARE(cell(words, 0, WordsModel::CommonestSlip), QStringLiteral("letter 4: e for a"));
    QCOMPARE(cell(words, 0, WordsModel::SlipPupils), QStringLiteral("3"));
    QCOMPARE(cell(words, 1, WordsModel::Misspellings), QStringLiteral("frend \u00d71"));
    QCOMPARE(cell(words, 1, WordsModel::CommonestSlip), QStringLiteral("letter 3: i left out"));

    // The charts: out of the Tab order, each with its one sentence; one list makes no weeks.
    QChartView* wordsChart = window.charts()->wordsChart();
    QCOMPARE(wordsChart->focusPolicy(), Qt::NoFocus);
    // Only "separate" and "friend" were ever misspelt, so eight words stand at 100%; the sentence
    // names a single one of them as the easiest.
    QCOMPARE(wordsChart->accessibleDescription(),
             QStringLiteral("week 1.tst: hardest separate (25% right at the first try), easiest "
                            "wednesday (100%)."));
    QCOMPARE(wordsChart->chart()->series().size(), 1);
    QVERIFY(window.charts()->weeksChart()->accessibleDescription().startsWith("One list only"));

    // Ben's tries, in the order he made them, his wrong letter marked.
    pupils->sortByColumn(PupilsModel::Name, Qt::AscendingOrder);
    // Row 1 is Ben only in the order by name, which is why the table is sorted back first: by
    // score, Cy leads and Ben and Zoë share 90%.
    pupils->setCurrentIndex(pupils->model()->index(1, 0));
    const QString answers = window.answersView()->toPlainText();
    QVERIFY2(answers.indexOf("week 1.tst, try 1") < answers.indexOf("week 1.tst, try 2"),
             qPrintable(answers));
    QVERIFY(window.answersView()->toHtml().contains("text-decoration: underline"));

    // The file that is no result, named; a link is passed over, not counted.
    QPushButton* which = nullptr;
    // The button is found by its label, the ampersand of its keyboard shortcut included, so a
    // change to that text breaks this search and the one in the screen reader test.
    for (QPushButton* b : window.findChildren<QPushButton*>()) {
        if (b->text() == QStringLiteral("Which F&iles?")) {
            which = b;
        }
    }
    QVERIFY(which != nullptr && which->isVisible());
    // Emptied so that the comparison of the whole vector shows that the click brought up exactly
    // one box.
    messages.texts.clear();
    which->click();
    QCOMPARE(messages.texts, (std::vector<QString>{"Files that could not be read: 1."}));
    // The path is given from the results folder down, so the teacher can tell in which week's
    // subfolder the file lies.
    QCOMPARE(messages.details.back(),
             QStringLiteral("week 1/hostile.json: it is not a result, or it is damaged"));
}

void ClassResultsTest::showsANewResultAsItArrives()
{
    QTemporaryDir folder;
    writeClass(folder);
    MessageLog messages;
    RecordingMessageBoxes boxes(messages);
    ClassResultsWindow window({boxes}, QFile::encodeName(folder.path()).toStdString());
    QSignalSpy shown(&window, &ClassResultsWindow::shown);
    // The window is never shown in this test: reading the folder starts without it being on
    // screen.
    QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 1, 20000);
    // A local folder is watched, not polled.
    QVERIFY(window.watching());
    QVERIFY(!window.polling());
    // A new list's subfolder, then a result in it: both seen without a Refresh.
    QDir(folder.path()).mkdir(QStringLiteral("week 2"));
    // At least two, not exactly: making one folder may reach the watcher as more than one change.
    // The wait also makes sure the new subfolder was noticed before a file is put in it.
    QTRY_VERIFY_WITH_TIMEOUT(shown.count() >= 2, 20000);
    // Half a file under a hidden .part name, as a writer leaves while it is still busy. It adds no
    // pupil: the four become five through eve.json alone.
    put(folder.filePath(QStringLiteral("week 2/.eve.json.part")), "half");
    put(folder.filePath(QStringLiteral("week 2/eve.json")),
        resultJson(
            resultOf("Eve", "eve", "week 2.tst", "2026-03-09T09:00:00Z", 1, weekWords(), 9)));
    QTRY_COMPARE_WITH_TIMEOUT(window.pupilsTable()->model()->rowCount(), 5, 20000);
    QCOMPARE(window.statusLabel()->text(), QStringLiteral("Results: 6. Pupils: 5."));
    // Two lists now: each pupil's line and the median's, week by week.
    QCOMPARE(window.charts()->weeksChart()->chart()->series().size(), 6);
    // The first week's scores are 80, 90, 90 and 100, with 90 in the middle; the second week has
    // Eve's 100 alone. The six lines counted above are the five pupils and the median.
    QCOMPARE(window.charts()->weeksChart()->accessibleDescription(),
             QStringLiteral("The class median at the first try went from 90% in week 1.tst to "
                            "100% in week 2.tst."));
}

void ClassResultsTest::exportsTheWorkbookAndTheCsvWhole()
{
    QTemporaryDir folder;
    writeClass(folder);
    MessageLog messages;
    RecordingMessageBoxes boxes(messages);
    ClassResultsWindow window({boxes}, QFile::encodeName(folder.path()).toStdString());
    QSignalSpy shown(&window, &ClassResultsWindow::shown);
    QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 1, 20000);
    QVERIFY(window.exportButton()->isEnabled());

    QTemporaryDir out;
    const QString csv = out.filePath(QStringLiteral("class.csv"));
    QVERIFY(window.exportTo(csv));
    // Five results of ten answers each and the header make 51 lines. The repeated file must add
    // none, or there would be 61.
    const std::string bytes = contentsOf(csv);
    // One row an answer after the header, CR LF after each.
    QCOMPARE(std::count(bytes.begin(), bytes.end(), '\n'), 51);
    QVERIFY(bytes.starts_with("Pupil,Account,List,Finished,Try,Row,Word,Answer,Right,Slips,"));
    // The leading CR LF ties the match to the start of a row. The time is the pupil's own clock
    // time, 09:03 as in the file with its offset dropped, and the first answer is row 1, not 0.
    QVERIFY(bytes.find("\r\nZo\u00eb,zoe,week 1.tst,2026-03-02 09:03:00,1,1,separate,seperate,no,"
                       "letter 4: e for a,7,9,") != std::string::npos);

    const QString xlsx = out.filePath(QStringLiteral("class.xlsx"));
    QVERIFY(window.exportTo(xlsx));
    // A workbook is a zip archive, and those begin with the letters PK.
    QVERIFY(contentsOf(xlsx).starts_with("PK"));
    // Hidden files are listed too, so a temporary file left beside the two exports would show up
    // as a third.
    QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);

    // A folder that is not there: said, with why, and nothing written.
    QVERIFY(!window.exportTo(out.filePath(QStringLiteral("gone/class.xlsx"))));
    // The text names the file without its folder; the reason goes into the details.
    QCOMPARE(messages.texts.back(),
             QStringLiteral("The class results could not be exported to class.xlsx."));
    QCOMPARE(messages.details.back(), QStringLiteral("the folder is not there"));
}

void ClassResultsTest::aFolderThatCannotBeReadIsSaidSo()
{
    QTemporaryDir folder;
    MessageLog messages;
    RecordingMessageBoxes boxes(messages);
    ClassResultsWindow window({boxes}, QFile::encodeName(folder.filePath("no such")).toStdString());
    QSignalSpy shown(&window, &ClassResultsWindow::shown);
    // The signal comes after a failed read as well, so waiting for it works the same way here as
    // for a folder that can be read.
    QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 1, 20000);
    QCOMPARE(window.statusLabel()->text(),
             QStringLiteral("The folder could not be read: it is not there."));
    QVERIFY(!window.exportButton()->isEnabled());
}

void ClassResultsTest::removesAPupilsResultsAfterAsking()
{
    QTemporaryDir folder;
    writeClass(folder);
    MessageLog messages;
    RecordingMessageBoxes boxes(messages);
    ClassResultsWindow window({boxes}, QFile::encodeName(folder.path()).toStdString());
    QSignalSpy shown(&window, &ClassResultsWindow::shown);
    QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 1, 20000);
    // Nobody is selected yet, so there is nobody whose results could be deleted.
    QVERIFY(!window.removeButton()->isEnabled());
    QTableView* pupils = window.pupilsTable();
    pupils->setCurrentIndex(pupils->model()->index(1, 0)); // Ben
    QVERIFY(window.removeButton()->isEnabled());

    // Cancelled: nothing deleted.
    window.removeButton()->click();
    QCOMPARE(messages.questions.back(),
             QStringLiteral("Delete all of Ben (ben)'s results from the results folder?"));
    // Three files for two results: the question counts what will go from the disk, the repeat
    // delivery included.
    QCOMPARE(messages.questionDetails.back(),
             QStringLiteral("Files to delete: 3. They cannot be got back."));
    QCOMPARE(messages.offered.back(),
             (std::vector<MessageBoxes::Choice>{MessageBoxes::Choice::Cancel,
                                                MessageBoxes::Choice::Delete}));
    // All eight entries are still there. The link is one of them, since QDir::Files lists a link
    // whose target, ann.json, exists.
    QCOMPARE(QDir(folder.filePath("week 1")).entryList(QDir::Files).size(), 8);

    // Deleted: his two results in three files (one delivered twice), nobody else's.
    messages.answers = {MessageBoxes::Choice::Delete};
    window.removeButton()->click();
    // Compared at once, because the files are deleted within the click itself. The table follows
    // only when the folder has been read again, hence the wait on the next line.
    QCOMPARE(messages.texts.back(), QStringLiteral("Files deleted: 3."));
    QTRY_COMPARE_WITH_TIMEOUT(pupils->model()->rowCount(), 3, 20000);
    QCOMPARE(columnOf(pupils, PupilsModel::Name),
             (QStringList{"Ann (ann)", "Cy (cy)", "Zo\u00eb (zoe)"}));
    // Left are Ann's, Cy's and Zoë's files, the damaged one and the link.
    QCOMPARE(QDir(folder.filePath("week 1")).entryList(QDir::Files).size(), 5);
    QCOMPARE(window.loadedClass()->records.size(), std::size_t{3});
}

void ClassResultsTest::makesANewListOfTheHardestWords()
{
    QTemporaryDir folder;
    writeClass(folder);
    // The week's list beside the results, "separate" with a recording, "friend" with a
    // sound that is not there.
    QTemporaryDir lists;
    std::string text;
    for (std::size_t i = 0; i < kListEntries; ++i) {
        const std::string& w = weekWords()[i];
        // One line a word, the word and its sound file both in quotes. Every word names a sound,
        // but only one such file is put in the folder below.
        text += "\"" + w + "\",\"" + w + ".wav\"\r\n";
    }
    // The name must be that of the list in the results, "week 1.tst": that is how the words lead
    // back to their sounds.
    put(lists.filePath("week 1.tst"), text);
    put(lists.filePath("separate.wav"), "RIFF");
    MessageLog messages;
    RecordingMessageBoxes boxes(messages);
    ClassResultsWindow window({boxes}, QFile::encodeName(folder.path()).toStdString(), nullptr,
                              QFile::encodeName(lists.path()).toStdString() + "/");
    QSignalSpy shown(&window, &ClassResultsWindow::shown);
    QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 1, 20000);
    QVERIFY(window.newListButton()->isEnabled());
    // Set before the click, as the signal is sent during it and a later spy would count 0.
    QSignalSpy asked(&window, &ClassResultsWindow::newListRequested);
    window.newListButton()->click();
    QCOMPARE(asked.count(), 1);
    const EditorList list = window.hardestWordsList();
    // The words most often wrong at the first try, the hardest first; nobody got the rest
    // wrong, so the new list holds two.
    QCOMPARE(list.entries[0].word, std::string("separate"));
    QCOMPARE(list.entries[1].word, std::string("friend"));
    QVERIFY(list.entries[2].word.empty());
    // No path yet: the list is new and must not be taken for the week's own file.
    QVERIFY(list.path.empty());
    // Its own recording, to be copied at the save; none where the sound is missing.
    QCOMPARE(QString::fromStdString(list.chosenSounds[0]), lists.filePath("separate.wav"));
    QVERIFY(list.chosenSounds[1].empty());
}

// The lines of a sheet's page from `from` on, each its words with one space between.
QStringList linesFrom(const PageText& page, const QString& from)
{
    // The result starts with the heading itself, so [0] is the heading, [1] the column titles and
    // [2] the first row. A heading that is not on the page gives an empty list, so callers check
    // the size before they index.
    const QStringList lines = page.lineTexts();
    const qsizetype at = lines.indexOf(from);
    return at < 0 ? QStringList{} : lines.mid(at);
}

void ClassResultsTest::printsTheClassSheetAsTheTablesAreSorted()
{
    QTemporaryDir folder;
    writeClass(folder);
    MessageLog messages;
    RecordingMessageBoxes boxes(messages);
    PrintLog prints;
    RecordingPrinter printer(prints);
    // Built on the subfolder this time, and its name, "week 1", is what the print title, the
    // sheet's first line and the footer carry. The printer is passed by pointer and so is declared
    // before the window, to outlive it.
    ClassResultsWindow window({boxes, nullptr, &printer},
                              QFile::encodeName(folder.filePath("week 1")).toStdString());
    QSignalSpy shown(&window, &ClassResultsWindow::shown);
    QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 1, 20000);
    window.pupilsTable()->sortByColumn(PupilsModel::FirstTry, Qt::AscendingOrder);

    QVERIFY(window.printButton()->isEnabled());
    window.printButton()->click();
    QCOMPARE(prints.titles, (std::vector<QString>{"Orthavel - week 1"}));
    QVERIFY(messages.texts.empty());
    const PageText page = readPage(prints.documents.at(0));
    QVERIFY2(page.read, qPrintable(page.error));
    // A4, the name and the date of printing first.
    QCOMPARE(qRound(std::max(page.size.width(), page.size.height())), 842);
    const QStringList lines = page.lineTexts();
    QCOMPARE(lines.value(0), QStringLiteral("week 1"));
    QVERIFY2(lines.value(1).startsWith("Printed: "), qPrintable(lines.join('\n')));
    QVERIFY(lines.contains("Results: 5. Pupils: 4."));
    QVERIFY(lines.contains("Files that could not be read: 1."));
    // The pupils in the window's order (the lowest first-try score first), each cell whole.
    const QStringList pupils = linesFrom(page, QStringLiteral("Pupils"));
    // The heading, the column titles and four pupils are six lines, which makes the indexes used
    // below valid.
    QVERIFY2(pupils.size() > 5, qPrintable(lines.join('\n')));
    QVERIFY2(pupils[1].startsWith("Pupil Tries First try"), qPrintable(pupils[1]));
    QVERIFY2(pupils[2].startsWith("Cy (cy) 1 80% 80%"), qPrintable(pupils[2]));
    QVERIFY2(pupils[2].endsWith("separate, friend"), qPrintable(pupils[2]));
    // A missing row gives -1, which cannot slip through below: Cy is known to be at 2, so a lost
    // Ben or Zoë fails "Cy before", and a lost Ann fails "before Ann". The cast keeps both returns
    // of one type, as the lambda's deduced return type requires.
    auto rowOf = [&pupils](const QString& start) {
        for (qsizetype i = 0; i < pupils.size(); ++i) {
            if (pupils[i].startsWith(start)) {
                return i;
            }
        }
        return qsizetype(-1);
    };
    // Ben and Zoë both have 90%, so only their places after Cy and before Ann are checked, not
    // which of the two comes first.
    QVERIFY(rowOf("Cy (cy) 1 80% 80%") < rowOf("Ben (ben) 2 90%"));
    QVERIFY(rowOf("Cy (cy) 1 80% 80%") < rowOf("Zo\u00eb (zoe) 1 90%"));
    QVERIFY2(rowOf("Ben (ben) 2 90%") < rowOf("Ann (ann) 1 100% 100% 1"),
             qPrintable(pupils.join(QLatin1Char('\n'))));
    QVERIFY(rowOf("Zo\u00eb (zoe) 1 90%") < rowOf("Ann (ann) 1 100% 100% 1"));
    const QStringList words = linesFrom(page, QStringLiteral("Words"));
    QVERIFY2(words.size() > 2, qPrintable(lines.join('\n')));
    QVERIFY2(words[1].startsWith("Word Right at the first try"), qPrintable(words[1]));
    QVERIFY2(words[2].startsWith("separate 25% seperate \u00d73 letter 4: e for a 3"),
             qPrintable(words[2]));
    QCOMPARE(page.lineTexts().constLast(), QStringLiteral("week 1 Page 1 of 1"));

    // A refusal is told with the service's reason; one print at a time.
    prints.accept = false;
    // With the answer held back, the first print is still under way at the second click, which
    // must be passed over: one document from before and one from now make two.
    prints.answerLater = true;
    window.printButton()->click();
    window.printButton()->click();
    QCOMPARE(prints.documents.size(), std::size_t(2));
    prints.answer();
    QCOMPARE(messages.texts, (std::vector<QString>{"The class sheet could not be printed."}));
    QCOMPARE(messages.details.back(), QStringLiteral("No default printer is set up."));
    // Once the refusal has been delivered, the button works again, so a failed print does not
    // block the next.
    window.printButton()->click();
    QCOMPARE(prints.documents.size(), std::size_t(3));
}

void ClassResultsTest::theClassSheetRunsOnOverPagesWithItsHeader()
{
    // Ninety pupils, their names beyond Latin-1, one too long for its column.
    QTemporaryDir folder;
    const std::vector<std::string> names = {"\u0141ukasz \u017b\u00f3\u0142w", "\u0396\u03c9\u03ae",
                                            "\u0414\u043c\u0438\u0442\u0440\u0438\u0439",
                                            "\u00c6sa \u0160\u0165astn\u00e1"};
    std::vector<QString> expected;
    for (unsigned i = 0; i < 90; ++i) {
        // The numbers 100 to 189 make the ninety names different, though only four are used in
        // turn. The eighth gets 120 letters without a space, which can only be fitted by breaking
        // inside the word.
        const std::string name = names[i % names.size()] + " " + std::to_string(100 + i) +
                                 (i == 7 ? std::string(120, 'w') : std::string());
        put(folder.filePath(QString::number(i) + ".json"),
            resultJson(resultOf(name, "p" + std::to_string(i), "week 1.tst", "2026-03-02T09:00:00Z",
                                1, answersWith({{i % 10, "x"}}), i)));
        expected.push_back(QString::fromStdString(name));
    }
    MessageLog messages;
    RecordingMessageBoxes boxes(messages);
    PrintLog prints;
    RecordingPrinter printer(prints);
    ClassResultsWindow window({boxes, nullptr, &printer},
                              QFile::encodeName(folder.path()).toStdString());
    QSignalSpy shown(&window, &ClassResultsWindow::shown);
    QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 1, 20000);

    QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("class.pdf"));
    QVERIFY(window.saveSheetAs(path));
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray pdf = saved.readAll();

    // Every page after the first starts with the table's header row; every pupil is on a
    // page once, whole, the long name on as many lines as it takes.
    QString everything;
    QString namesColumn;
    int pages = 0;
    // There is no page count to go by: the loop ends at the first number that cannot be read, and
    // pages keeps the last one that could.
    for (int number = 1;; ++number) {
        const PageText page = readPage(pdf, number);
        if (!page.read) {
            break;
        }
        pages = number;
        const QStringList lines = page.lineTexts();
        if (number > 1) {
            QVERIFY2(lines.value(0).startsWith("Pupil Tries First try") ||
                         lines.value(0) == QStringLiteral("Words"),
                     qPrintable(lines.value(0)));
        }
        // The total is taken from the footer itself, since it is not known until the loop is over;
        // it is compared with the real number of pages afterwards.
        QVERIFY2(lines.constLast().endsWith(QStringLiteral("Page %1 of").arg(number) + ' ' +
                                            lines.constLast().section(' ', -1)),
                 qPrintable(lines.constLast()));
        everything += page.lineTexts().join('\n') + '\n';
        // The pupils' column: the words left of the header's "Tries".
        qreal tries = -1;
        // On a page without this column title the edge stays at -1, no word lies left of it, and
        // the page adds nothing to the names.
        for (const PageWord& word : page.words) {
            if (word.text == QStringLiteral("Tries")) {
                tries = word.box.left();
            }
        }
        for (const auto& line : page.lines()) {
            for (const PageWord& word : line) {
                if (word.box.left() < tries) {
                    // Joined with no space, line after line, so the pieces of a name broken over
                    // several lines come together again. Other text at the left edge gets in as
                    // well, which does no harm to a search for whole names.
                    namesColumn += word.text;
                }
            }
        }
    }
    QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));
    // arg replaces both places of %1, so this looks for "Page 3 of 3" if there are three pages.
    QVERIFY(everything.contains(QStringLiteral("Page %1 of %1").arg(pages)));
    for (const QString& name : expected) {
        // Works on a copy, as remove changes the string it is called on, and takes out the spaces
        // because the collected column has none.
        const QString whole = QString(name).remove(' ');
        // The "(p" is the start of the account in brackets, so a match means the name ran to its
        // very end. Exactly one means it was neither lost at a page break nor printed on both
        // sides of it.
        QVERIFY2(namesColumn.count(whole + "(p") == 1, qPrintable(name + '\n' + namesColumn));
    }

    // A folder that is not there: said, with why, and nothing written.
    QVERIFY(!window.saveSheetAs(out.filePath(QStringLiteral("gone/class.pdf"))));
    QCOMPARE(messages.texts.back(), QStringLiteral("The class sheet could not be saved."));
    QVERIFY2(messages.details.back().startsWith("There is no folder"),
             qPrintable(messages.details.back()));
    // The one file is class.pdf from the first save.
    QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// Asks the accessibility interface, the way a screen reader gets it, and not the widget's
// property. A control without one, or no control at all, gives "(none)", which fails the
// comparison with a readable text.
QString descriptionOf(QWidget* control)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
    return face != nullptr ? face->text(QAccessible::Description) : QStringLiteral("(none)");
}

void ClassResultsTest::aScreenReaderHearsTheCountsAndTheChartsAndTabLeavesTheTables()
{
    QTemporaryDir folder;
    writeClass(folder);
    MessageLog messages;
    RecordingMessageBoxes boxes(messages);
    ClassResultsWindow window({boxes}, QFile::encodeName(folder.path()).toStdString());
    QSignalSpy shown(&window, &ClassResultsWindow::shown);
    window.show();
    window.activateWindow();
    // Without an active window QApplication::focusWidget() is null, and each check of the focus
    // below would fail.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 1, 20000);

    // The labels take no focus: what was read is told with the control that has it, and
    // the count of files not read with the button that lists them.
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused != nullptr && window.isAncestorOf(focused));
    QCOMPARE(descriptionOf(focused),
             QStringLiteral("Results: 5. Pupils: 4. Files that could not be read: 1."));
    QPushButton* which = nullptr;
    for (QPushButton* b : window.findChildren<QPushButton*>()) {
        if (b->text() == QStringLiteral("Which F&iles?")) {
            which = b;
        }
    }
    QVERIFY(which != nullptr);
    QCOMPARE(descriptionOf(which), QStringLiteral("Files that could not be read: 1."));

    // Tab goes on from a table, never from cell to cell.
    for (QTableView* table : {window.pupilsTable(), window.wordsTable()}) {
        auto* tabs = window.findChild<QTabWidget*>();
        // The table's tab has to be in front first: a widget on a hidden page does not get the
        // focus.
        tabs->setCurrentIndex(table == window.pupilsTable() ? 0 : 1);
        table->setFocus();
        table->setCurrentIndex(table->model()->index(0, 0));
        QTRY_COMPARE(QApplication::focusWidget(), table);
        QTest::keyClick(table, Qt::Key_Tab);
        QVERIFY2(QApplication::focusWidget() != table, qPrintable(table->accessibleName()));
        // Had Tab moved within the table, the current cell would now be in column 1.
        QCOMPARE(table->currentIndex().column(), 0);
    }

    // The charts take no focus: their sentences are told as their tab is chosen.
    window.findChild<QTabWidget*>()->setCurrentWidget(window.charts());
    // Asked right after the tab change and of whichever control has the focus then. The words'
    // sentence must come first and the weeks' last, both taken from the charts so that the texts
    // cannot drift apart.
    const QString heard = descriptionOf(QApplication::focusWidget());
    QVERIFY2(heard.startsWith(window.charts()->wordsChart()->accessibleDescription()),
             qPrintable(heard));
    QVERIFY2(heard.endsWith(window.charts()->weeksChart()->accessibleDescription()),
             qPrintable(heard));
}

// Makes a full QApplication, which widgets, focus and charts need.
QTEST_MAIN(ClassResultsTest)
#include "class_results_test.moc"
