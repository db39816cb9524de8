// Practising through the Test menu (the wrong words again, starting again, another order,
// the pupil's name) and File > Save as PDF, through the window's menu items with recorders
// for the dialogs; and the real name and save dialogs, answered as a user would.

#include "dialogs/qt_file_dialog.h"
#include "dialogs/qt_name_prompt.h"
#include "harness.h"
#include "page_text.h"
#include "test_window/flat_line_edit.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <set>

#include <sys/resource.h>

using namespace orthavel;
using namespace orthavel::testing_support;

namespace {

// The cast gives null for an edit of another class, so this is only for fields that are
// FlatLineEdits, such as Text1 and Text3 of a row.
FlatLineEdit* flat(QLineEdit* edit)
{
    return qobject_cast<FlatLineEdit*>(edit);
}

// The words come in row order, so entry i is the word that row i is marked against. The list is a
// copy and keeps the old order after the form has taken a new one.
QStringList wordsOf(const Form1& form)
{
    QStringList words;
    for (const std::string& word : form.board().Words()) {
        words << QString::fromStdString(word);
    }
    return words;
}

// A finished test on ten.tst with the rows in `wrong` misspelt (a letter doubled) and
// the rest right.
void finishWith(Harness& h, const QList<int>& wrong)
{
    // The answers follow the order of ten.tst, so the rest are right only while the rows still
    // stand in that order, not after Start Again in Another Order.
    for (int i = 0; i < kRowCount; ++i) {
        // It is the last letter that is doubled: row 3's "beautiful" becomes "beautifull", which
        // the saved page is later searched for.
        h.typeAnswer(i, wrong.contains(i) ? kTenWords[i] + kTenWords[i].right(1) : kTenWords[i]);
    }
    h.finish();
}

// A file that cannot be opened gives a text of its own rather than an empty array, so a missing
// file is not taken for an empty one in a comparison.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// A file's size past this many bytes fails to be written (as a full disk would fail it),
// for as long as this lives.
class ScopedFileSizeLimit {
public:
    // The limit holds for the whole process, not for one file, so keep the object's life down to
    // the one action that is to fail. With the signal ignored, a write past the limit returns an
    // error to the code that made it.
    explicit ScopedFileSizeLimit(rlim_t bytes)
    {
        // The signal the kernel sends with the failure would end the test.
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_previous);
        rlimit limit = m_previous;
        // Only the soft limit is lowered. The hard one stays, which is what lets the destructor
        // raise the soft limit again without special rights.
        limit.rlim_cur = bytes;
        set = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    // The limit is lifted before the signal's old handling returns. The other way round, a write
    // in between could still end the process.
    ~ScopedFileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_signal);
    }
    // A copy would put the limit and the signal handling back a second time, and possibly too
    // early.
    ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
    ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;
    // False when the limit could not be set; check it before relying on a write to fail.
    bool set = false;

private:
    rlimit m_previous{};
    void (*m_signal)(int) = nullptr;
};

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// one it is named after. The tests build their own forms with HARNESS, so answers, names and tries
// do not pass from one to the next.
class PracticeTest : public QObject {
    Q_OBJECT

private slots:
    void tryingTheWrongWordsAgain_data();
    void tryingTheWrongWordsAgain();
    void theWrongWordsAreTriedUntilAllAreRight();
    void tryAgainIsOfferedOnlyWhenThereIsSomethingToTry();
    void startAgainIsFileOpenOfTheSameList();
    void anotherOrderKeepsEachWordWithItsSound();
    void yourNameGoesOnThePageForThisRunOnly();
    void saveAsPdfWritesThePageWithItsHeader();
    void saveAsPdfCancelledWritesNothing();
    void aFailedSaveSaysWhyAndLeavesTheFileAsItWas_data();
    void aFailedSaveSaysWhyAndLeavesTheFileAsItWas();
    void theSaveDialogStartsInItsFolderAndAddsTheExtension();
    void theNameDialogTakesSixtyCharacters();
};

void PracticeTest::tryingTheWrongWordsAgain_data()
{
    // Rows count from 0, so {2, 5, 7} are the ones captioned Read 3, Read 6 and Read 8. Keep each
    // list in rising order: the test takes its first entry as the row where the focus must land.
    QTest::addColumn<QList<int>>("wrong");
    QTest::newRow("three wrong") << QList<int>{2, 5, 7};
    QTest::newRow("the first") << QList<int>{0};
    QTest::newRow("the last") << QList<int>{9};
    QTest::newRow("all") << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
}

void PracticeTest::tryingTheWrongWordsAgain()
{
    QFETCH(QList<int>, wrong);
    HARNESS(h);
    finishWith(h, wrong);
    const Seen finished = seen(*h.form);
    QVERIFY(h.form->TestTryAgain()->isEnabled());

    h.form->TestTryAgain()->trigger();

    const Seen now = seen(*h.form);
    for (int i = 0; i < kRowCount; ++i) {
        if (wrong.contains(i)) {
            // Emptied, face, correction and letter marks hidden; the caption as ever.
            QCOMPARE(now.rows[i], QStringLiteral("Read  %1|||0||0").arg(i + 1));
            QVERIFY(!flat(h.form->Text1(i))->showsLetterMarks());
            QVERIFY(!flat(h.form->Text3(i))->showsLetterMarks());
        } else {
            // The right rows as they were: the answer and its smiling face.
            QCOMPARE(now.rows[i], finished.rows[i]);
            QVERIFY(h.form->Text2(i)->isVisible());
        }
    }
    QVERIFY(!now.scoreShown);
    QCOMPARE(now.focus, QStringLiteral("Command1_%1").arg(wrong.front()));
    QVERIFY(!h.form->TestTryAgain()->isEnabled());
    // Told once how many, with the first Read button the focus comes to.
    QCOMPARE(h.form->Command1(wrong.front())->accessibleDescription(),
             wrong.size() == 1 ? QStringLiteral("1 word to try again")
                               : QStringLiteral("%1 words to try again").arg(wrong.size()));

    // The pupil answers them again by Enter alone, from one emptied row to the next past
    // the rows already right, and from the last to "I'm Done!"; then finishes: marked as
    // always, the score of all ten.
    for (qsizetype k = 0; k < wrong.size(); ++k) {
        const int i = wrong[k];
        QCOMPARE(focusName(), QStringLiteral("Command1_%1").arg(i));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("Text1_%1").arg(i));
        if (k == 0) {
            QCOMPARE(h.form->Command1(i)->accessibleDescription(), QString());
        }
        QTest::keyClicks(h.form->Text1(i), kTenWords[i]);
        QTest::keyClick(h.form->Text1(i), Qt::Key_Return);
    }
    QCOMPARE(focusName(), QStringLiteral("Command2"));
    QTest::keyClick(h.form->Command2(), Qt::Key_Return);
    // Finished, Enter keeps its usual order again.
    QTest::keyClick(h.form->Text1(wrong.front()), Qt::Key_Return);
    if (wrong.front() < kRowCount - 1) {
        QCOMPARE(focusName(), QStringLiteral("Command1_%1").arg(wrong.front() + 1));
    }
    QCOMPARE(h.form->Text4()->text(), QStringLiteral("Your Score is  100%"));
    for (int i = 0; i < kRowCount; ++i) {
        QVERIFY(h.form->Text2(i)->isVisible());
        QVERIFY(!h.form->Text3(i)->isVisible());
    }
    QVERIFY(!h.form->TestTryAgain()->isEnabled());
}

void PracticeTest::theWrongWordsAreTriedUntilAllAreRight()
{
    HARNESS(h);
    // Three wrong leaves 7 of 10 for the first try. The second puts rows 2 and 5 right but not row
    // 7, giving 9 of 10, and the third completes the ten.
    finishWith(h, {2, 5, 7});
    h.form->TestTryAgain()->trigger();
    h.typeAnswer(2, "friend");
    h.typeAnswer(5, "different");
    h.typeAnswer(7, "seperate");
    h.finish();
    QCOMPARE(h.form->Text4()->text(), QStringLiteral("Your Score is  90%"));
    QVERIFY(h.form->Text3(7)->isVisible());
    h.form->TestTryAgain()->trigger();
    QCOMPARE(focusName(), QStringLiteral("Command1_7"));
    // What is emptied depends on the latest finish, not the first: row 2 was wrong then but right
    // on the second try, so it keeps its answer while row 7 loses its own.
    QCOMPARE(h.form->Text1(2)->text(), QStringLiteral("friend"));
    QCOMPARE(h.form->Text1(7)->text(), QString());
    h.typeAnswer(7, "separate");
    h.finish();
    // Each finish was a try; the page has them all.
    h.form->FilePrint()->trigger();
    // Each count is of all ten words, not of the words tried again, so the second try reads 9 of
    // 10 and not 2 of 3.
    QCOMPARE(h.prints.jobs.back().tries,
             QStringLiteral("First try: 7 of 10 spelt as in the list. Second try: 9 of 10. Third "
                            "try: 10 of 10."));
}

void PracticeTest::tryAgainIsOfferedOnlyWhenThereIsSomethingToTry()
{
    HARNESS(h);
    QAction* tryAgain = h.form->TestTryAgain();
    QVERIFY(!tryAgain->isEnabled()); // nothing finished
    // A wrong answer alone is not enough: the item needs a finish as well.
    h.typeAnswer(0, "wrong");
    QVERIFY(!tryAgain->isEnabled());
    h.finish();
    QVERIFY(tryAgain->isEnabled());
    // Every answer put right after the finish: nothing left to try again.
    for (int i = 0; i < kRowCount; ++i) {
        h.form->Text1(i)->setFocus();
        // Selecting first makes the typing replace what the field holds; row 0 still has "wrong"
        // in it.
        h.form->Text1(i)->selectAll();
        QTest::keyClicks(h.form->Text1(i), kTenWords[i]);
    }
    // There was no second finish here. Once a test is finished, the item follows the answers as
    // they are edited, going off when the last one is right and on again when row 4 is spoilt
    // below.
    QVERIFY(!tryAgain->isEnabled());
    h.typeAnswer(4, "x");
    QVERIFY(tryAgain->isEnabled());
    h.form->TestStartAgain()->trigger();
    QVERIFY(!tryAgain->isEnabled());
    // The others are always there.
    for (QAction* item : {h.form->TestStartAgain(), h.form->TestAnotherOrder(),
                          h.form->TestYourName(), h.form->FileSavePdf()}) {
        QVERIFY(item->isEnabled());
    }
}

// The same as File > Open of the list the test is on, but nothing is read: the file may
// have gone meanwhile.
void PracticeTest::startAgainIsFileOpenOfTheSameList()
{
    QTemporaryDir dir;
    const QString list = dir.filePath(QStringLiteral("ten.tst"));
    QVERIFY(QFile::copy(kFixtures + "/ten.tst", list));
    HARNESS(opened, list);
    HARNESS(restarted, list);
    for (Harness* h : {&opened, &restarted}) {
        finishWith(*h, {1, 3});
        h->form->TestTryAgain()->trigger();
        h->typeAnswer(3, "beautiful");
        h->form->Text1(6)->setFocus();
    }
    opened.dialog.answer = list;
    opened.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(opened.form.get()));
    opened.form->FileOpen()->trigger();
    const Seen afterOpen = seen(*opened.form);
    QCOMPARE(afterOpen.focus, QStringLiteral("Command1_0"));
    QVERIFY(QFile::remove(list));
    restarted.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(restarted.form.get()));

    restarted.form->TestStartAgain()->trigger();

    QCOMPARE(seen(*restarted.form), afterOpen);
    // Said once, with the first Read button: gone as the focus moves on.
    QCOMPARE(restarted.form->Command1(0)->accessibleDescription(), QStringLiteral("Started again"));
    QCOMPARE(opened.form->Command1(0)->accessibleDescription(), QString());
    QTest::keyClick(restarted.form->Command1(0), Qt::Key_Tab);
    QCOMPARE(restarted.form->Command1(0)->accessibleDescription(), QString());
    QVERIFY(restarted.messages.texts.empty());
    restarted.form->FilePrint()->trigger();
    QCOMPARE(restarted.prints.jobs.back().tries,
             QStringLiteral("Not finished yet: 0 of 10 spelt as in the list so far."));
}

void PracticeTest::anotherOrderKeepsEachWordWithItsSound()
{
    HARNESS(h);
    QStringList before = wordsOf(*h.form);
    std::set<QStringList> orders;
    for (int round = 0; round < 20; ++round) {
        finishWith(h, {round % kRowCount});
        h.form->TestAnotherOrder()->trigger();
        const QStringList after = wordsOf(*h.form);
        QVERIFY(after != before);
        QStringList sortedBefore = before;
        QStringList sortedAfter = after;
        sortedBefore.sort();
        sortedAfter.sort();
        QCOMPARE(sortedAfter, sortedBefore);
        orders.insert(after);
        QCOMPARE(focusName(), QStringLiteral("Command1_0"));
        QCOMPARE(h.form->Command1(0)->accessibleDescription(),
                 QStringLiteral("Started again in another order"));
        QVERIFY(!h.form->Text4()->isVisible());
        for (int i = 0; i < kRowCount; ++i) {
            QCOMPARE(h.form->Command1(i)->text(), QStringLiteral("Read  %1").arg(i + 1));
            QCOMPARE(h.form->Text1(i)->text(), QString());
            QVERIFY(!h.form->Text2(i)->isVisible());
            QVERIFY(!h.form->Text3(i)->isVisible());
        }
        before = after;
    }
    QVERIFY(orders.size() > 15);
    // Each Read plays its own word's sound, and each row is marked against its own word.
    for (int i = 0; i < kRowCount; ++i) {
        QTest::mouseClick(h.form->Command1(i), Qt::LeftButton);
        QCOMPARE(QString::fromStdString(h.sounds.played.back()),
                 QStringLiteral("sounds/%1.wav").arg(before[i]));
        QCOMPARE(QString::fromStdString(h.sounds.words.back()), before[i]);
    }
    h.typeAnswer(0, before[0]);
    h.finish();
    QCOMPARE(h.form->Text4()->text(), QStringLiteral("Your Score is  10%"));
    QVERIFY(!h.form->Text3(0)->isVisible());
    QCOMPARE(h.form->Text3(9)->text(), before[9]);
}

void PracticeTest::yourNameGoesOnThePageForThisRunOnly()
{
    HARNESS(h);
    h.names.answer = QStringLiteral("  Anna\nSmith ");
    h.form->TestYourName()->trigger();
    QCOMPARE(h.names.givenNames, std::vector<QString>{QString()});
    QCOMPARE(h.names.parents, std::vector<QWidget*>{h.form.get()});
    h.form->FilePrint()->trigger();
    // The spaces at the ends are dropped and the line break becomes a single space, so the name
    // fits on one line of the page.
    QCOMPARE(h.prints.jobs.back().pupilName, QStringLiteral("Anna Smith"));

    // Cancelled, the name stays; given afresh, it is asked with the one before.
    h.names.answer.reset();
    // An optional without a value stands for a cancelled prompt. The empty string further down is
    // an answer, and that one clears the name.
    h.form->TestYourName()->trigger();
    h.form->FilePrint()->trigger();
    QCOMPARE(h.prints.jobs.back().pupilName, QStringLiteral("Anna Smith"));
    // Kept through another list and a new start.
    h.dialog.answer = kFixtures + "/second.tst";
    h.form->FileOpen()->trigger();
    h.form->TestStartAgain()->trigger();
    h.names.answer = QString(70, QLatin1Char('x'));
    h.form->TestYourName()->trigger();
    QCOMPARE(h.names.givenNames.back(), QStringLiteral("Anna Smith"));
    h.form->FilePrint()->trigger();
    // The prompt here is a recorder that passes on all 70 characters, so the cut to 60 is made
    // outside the dialog as well.
    QCOMPARE(h.prints.jobs.back().pupilName, QString(60, QLatin1Char('x')));
    // An empty name gives the page its line to write one on.
    h.names.answer = QString();
    h.form->TestYourName()->trigger();
    h.form->FilePrint()->trigger();
    QCOMPARE(h.prints.jobs.back().pupilName, QString());
    // Nothing was written anywhere, and nothing was said.
    QVERIFY(h.messages.texts.empty());
    QVERIFY(h.dialog.saveNames.empty());
}

void PracticeTest::saveAsPdfWritesThePageWithItsHeader()
{
    QTemporaryDir dir;
    HARNESS(h);
    finishWith(h, {3});
    h.names.answer = QStringLiteral("Anna Smith");
    h.form->TestYourName()->trigger();
    const QString path = dir.filePath(QStringLiteral("Anna's page.pdf"));
    h.dialog.saveAnswer = path;
    const QString dayBefore =
        QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);

    h.form->FileSavePdf()->trigger();

    QVERIFY(h.messages.texts.empty());
    // Offered in the working folder, under the list's name and the pupil's.
    QCOMPARE(h.dialog.saveFolders, std::vector<QString>{QDir::currentPath()});
    QCOMPARE(h.dialog.saveNames, std::vector<QString>{"ten - Anna Smith.pdf"});
    QCOMPARE(h.dialog.parents.back(), h.form.get());
    const PageText page = readPage(contents(path));
    QVERIFY2(page.read, qPrintable(page.error));
    // value() gives an empty string past the end of the list, so a page with too few lines fails
    // its comparison instead of stopping the program.
    const QStringList lines = page.lineTexts();
    QCOMPARE(lines.value(0), QStringLiteral("Name: Anna Smith"));
    QCOMPARE(lines.value(1), QStringLiteral("ten.tst"));
    QVERIFY2(lines.value(2).contains(dayBefore), qPrintable(lines.value(2)));
    QCOMPARE(lines.value(3), QStringLiteral("First try: 9 of 10 spelt as in the list."));
    // The window below it, with the misspelt answer and its correction.
    QVERIFY2(lines.contains(QStringLiteral("Read 4 beautifull beautiful")),
             qPrintable(lines.join(" | ")));
    // Nothing else in the folder: no temporary file left beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"Anna's page.pdf"});

    // The next save starts where this one went, and replaces the file whole.
    const QByteArray first = contents(path);
    // One more try changes the header, so the second page cannot have the same bytes as the first.
    // The recorder still answers with the same path, which makes the save replace the file.
    h.form->TestTryAgain()->trigger();
    h.typeAnswer(3, "beautiful");
    h.finish();
    h.form->FileSavePdf()->trigger();
    QCOMPARE(h.dialog.saveFolders.back(), dir.path());
    QVERIFY(contents(path) != first);
    QCOMPARE(readPage(contents(path)).lineTexts().value(3),
             QStringLiteral("First try: 9 of 10 spelt as in the list. Second try: 10 of 10."));
}

void PracticeTest::saveAsPdfCancelledWritesNothing()
{
    QTemporaryDir dir;
    // Declared after dir and so destroyed before it, while the folder still exists.
    const ScopedWorkingFolder folder(dir.path());
    QVERIFY(folder.entered);
    HARNESS(h);
    h.dialog.saveAnswer = QString();
    h.form->FileSavePdf()->trigger();
    // The second save shows where the dialog starts after a cancelled one: a cancelled save must
    // not be remembered as the last folder used.
    h.form->FileSavePdf()->trigger();
    QCOMPARE(h.dialog.saveNames.size(), std::size_t{2});
    // Still the working folder: no folder was used.
    QCOMPARE(h.dialog.saveFolders.back(), dir.path());
    QVERIFY(h.messages.texts.empty());
    QVERIFY(QDir(dir.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

// NoFolder needs nothing set up, and FolderIsAFile uses the notes.txt that every case gets.
// TargetIsAFolder has a folder made at the target, and DiskFull has an earlier page there and a
// size limit during the save.
enum class Failure { NoFolder, FolderIsAFile, TargetIsAFolder, DiskFull };
// Qt needs this to carry the enum through addColumn and QFETCH. It has to stand outside any
// namespace or function, and before the first use.
Q_DECLARE_METATYPE(Failure)

void PracticeTest::aFailedSaveSaysWhyAndLeavesTheFileAsItWas_data()
{
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<QString>("target"); // under the scratch folder
    QTest::addColumn<QString>("reason"); // %1: the scratch folder
    QTest::newRow("no such folder") << Failure::NoFolder << "gone/page.pdf"
                                    << "There is no folder %1/gone.";
    QTest::newRow("the folder is a file") << Failure::FolderIsAFile << "notes.txt/page.pdf"
                                          << "%1/notes.txt is not a folder.";
    QTest::newRow("the file is a folder") << Failure::TargetIsAFolder << "page.pdf"
                                          << "%1/page.pdf is a folder.";
    // A file that cannot grow past a limit, as on a full disk.
    QTest::newRow("no room to write")
        << Failure::DiskFull << "page.pdf"
        << "Only part of the page could be written: the disk may be full.";
}

void PracticeTest::aFailedSaveSaysWhyAndLeavesTheFileAsItWas()
{
    QFETCH(Failure, failure);
    QFETCH(QString, target);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QByteArray kept = "%PDF-1.4 an earlier page, to be left as it is";
    {
        // The block closes the file, so its bytes are on disk before the save is tried and the
        // folder is listed.
        QFile notes(dir.filePath(QStringLiteral("notes.txt")));
        QVERIFY(notes.open(QIODevice::WriteOnly) && notes.write(kept) == kept.size());
    }
    if (failure == Failure::TargetIsAFolder) {
        QVERIFY(QDir(dir.path()).mkdir(target));
    }
    if (failure == Failure::DiskFull) {
        QFile page(dir.filePath(target));
        QVERIFY(page.open(QIODevice::WriteOnly) && page.write(kept) == kept.size());
    }
    // Listed after the case's own files and folders are in place, so any difference afterwards
    // comes from the save. For NoFolder it also shows that "gone" was not created.
    const QStringList before =
        QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    HARNESS(h);
    h.dialog.saveAnswer = dir.filePath(target);
    {
        // The optional sets the limit for one case only, and the block lifts it again before the
        // checks run.
        std::optional<ScopedFileSizeLimit> limit;
        if (failure == Failure::DiskFull) {
            // The page must come to more than 2000 bytes for this case to fail. The earlier page
            // is far shorter and was written before the limit, so it is whole at the start.
            limit.emplace(2000);
            QVERIFY(limit->set);
        }
        h.form->FileSavePdf()->trigger();
    }
    QCOMPARE(h.messages.texts, std::vector<QString>{"The page could not be saved."});
    // The disk-full reason has no %1, and arg() on a text without one would log a warning, so it
    // is used as it stands.
    QCOMPARE(h.messages.details,
             std::vector<QString>{reason.contains("%1") ? reason.arg(dir.path()) : reason});
    QCOMPARE(h.messages.parentShown, std::vector<bool>{true});
    // Everything as it was: no temporary file, the earlier page byte for byte.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             before);
    QCOMPARE(contents(dir.filePath(QStringLiteral("notes.txt"))), kept);
    if (failure == Failure::DiskFull) {
        QCOMPARE(contents(dir.filePath(target)), kept);
    }
}

void PracticeTest::theSaveDialogStartsInItsFolderAndAddsTheExtension()
{
    HARNESS(h);
    QTemporaryDir dir;
    QString title;
    QString shownFolder;
    QString nameBox;
    bool asksBeforeReplacing = false;
    // showSavePdf() does not return until the dialog closes, so the timer is set first and fires
    // inside the dialog's own event loop. What it finds goes into the locals above and is checked
    // after the call.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            return;
        }
        title = dialog->windowTitle();
        shownFolder = dialog->directory().absolutePath();
        asksBeforeReplacing = dialog->acceptMode() == QFileDialog::AcceptSave &&
                              !dialog->testOption(QFileDialog::DontConfirmOverwrite);
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (name == nullptr) {
            // Without the name box the dialog is closed at once, so the call returns and the
            // comparisons below fail instead of the test hanging.
            dialog->reject();
            return;
        }
        // Read before the typing replaces it, as this is the name the dialog offered.
        nameBox = name->text();
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("week 3 page"));
        QTest::keyClick(name, Qt::Key_Return);
    });
    QtFileDialog files;
    const QString answer = files.showSavePdf(h.form.get(), dir.path(), "ten - Anna.pdf");

    QCOMPARE(title, QStringLiteral("Save as PDF"));
    QCOMPARE(shownFolder, dir.path());
    QCOMPARE(nameBox, QStringLiteral("ten - Anna.pdf"));
    QVERIFY(asksBeforeReplacing);
    // The name was typed without an extension, so "week 3 page" must come back as "week 3
    // page.pdf" in the folder shown.
    QCOMPARE(answer, dir.filePath(QStringLiteral("week 3 page.pdf")));

    // Cancelled: nothing.
    QTimer::singleShot(0, [] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            dialog->reject();
        }
    });
    QCOMPARE(files.showSavePdf(h.form.get(), dir.path(), "x.pdf"), QString());
}

void PracticeTest::theNameDialogTakesSixtyCharacters()
{
    HARNESS(h);
    // An e followed by a combining accent: two QChars that read as one character. It tells a limit
    // on characters from one on QChars.
    const QString accented = QStringLiteral("e\u0301");
    QString title;
    QString shown;
    QString typed;
    QString pasted;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        auto* field = dialog != nullptr ? dialog->findChild<QLineEdit*>() : nullptr;
        if (field == nullptr) {
            if (dialog != nullptr) {
                dialog->reject();
            }
            return;
        }
        title = dialog->windowTitle();
        shown = field->text();
        field->selectAll();
        QTest::keyClicks(field, QString(70, QLatin1Char('a')));
        typed = field->text();
        field->clear();
        // Put in with one call, so the limit must cut a whole text and not just refuse further
        // keys. The 65 pairs are 130 QChars, of which 60 pairs, 120 QChars, must stay; a limit of
        // 60 QChars would keep only 30.
        field->insert(accented.repeated(65)); // as a paste does
        pasted = field->text();
        dialog->accept();
    });
    QtNamePrompt prompt;
    const std::optional<QString> answer = prompt.askName(h.form.get(), QStringLiteral("Anna"));

    QCOMPARE(title, QStringLiteral("Your Name"));
    QCOMPARE(shown, QStringLiteral("Anna"));
    QCOMPARE(typed, QString(60, QLatin1Char('a')));
    QCOMPARE(pasted, accented.repeated(60));
    QCOMPARE(answer, std::optional<QString>(accented.repeated(60)));

    QTimer::singleShot(0, [] {
        if (auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
            dialog->reject();
        }
    });
    // Cancelling gives no value, neither an empty name nor the one shown, and this is how the form
    // can tell that the name is to stay.
    QCOMPARE(prompt.askName(h.form.get(), QStringLiteral("Anna")), std::nullopt);
}

// Supplies a main() with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(PracticeTest)
#include "practice_test.moc"
