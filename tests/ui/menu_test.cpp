#include "build_info.h"
#include "dialogs/qt_file_dialog.h"
#include "harness.h"
#include "page/printed_page.h"
#include "page_text.h"
#include "seams/printer.h"
#include "test_window/load_failure_text.h"
#include "test_window/marker_field.h"
#include "test_window/menu_commands.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QImage>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

using namespace orthavel;
using namespace orthavel::testing_support;

namespace {

const QStringList kSecondWords = {"castle", "whistle", "knight",  "answer", "listen",
                                  "column", "rhythm",  "science", "muscle", "scissors"};

enum class Outcome { Unchanged, Loaded };

} // namespace

Q_DECLARE_METATYPE(Outcome)

class MenuTest : public QObject {
    Q_OBJECT

private slots:
    void fileOpen_data();
    void fileOpen();
    void fileOpenFindsAListInANonAsciiFolder();
    void menusAndAccessKeys();
    void aboutShowsOneLine();
    void printFailureShowsItsOneMessage();
    void printSuccessSaysNothing();
    void printIsNotStartedTwiceWhileOneIsUnderWay();
    void printedNamesAreNeverReadAsPlaceholders_data();
    void printedNamesAreNeverReadAsPlaceholders();
    void exitClosesTheWindow();
    void theOpenDialogIsCentredAndReadsInFull();
    void thePrintedHeaderCountsWhatWasSpeltNotWhatWasEdited();
    void thePrintedPageHasNoCursorAndTheFocusComesBack();
    void thePageTurnsToLandscapeOnA4AndLetter_data();
    void thePageTurnsToLandscapeOnA4AndLetter();
};

void MenuTest::fileOpen_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<Outcome>("outcome");
    // What the message says of a list that failed, as start-up would say it; none when the
    // dialog was cancelled or the list loaded.
    QTest::addColumn<QString>("message");
    auto failure = [](const QString& path, LoadErrorKind kind, OpenFailure cause,
                      int entriesRead = 0) {
        return loadFailureText({kind, QFile::encodeName(path).toStdString(), cause, entriesRead});
    };
    using K = LoadErrorKind;
    using C = OpenFailure;
    QTest::newRow("cancel") << QString() << Outcome::Unchanged << QString();
    QTest::newRow("missing file") << kFixtures + "/missing.tst" << Outcome::Unchanged
                                  << failure(kFixtures + "/missing.tst", K::CannotOpen, C::Missing);
    QTest::newRow("a folder") << kFixtures << Outcome::Unchanged
                              << failure(kFixtures, K::CannotOpen, C::Folder);
    QTest::newRow("nine entries") << kFixtures + "/second_nine.tst" << Outcome::Unchanged
                                  << failure(kFixtures + "/second_nine.tst", K::EndsEarly, C::None,
                                             9);
    QTest::newRow("valid list") << kFixtures + "/second.tst" << Outcome::Loaded << QString();
}

void MenuTest::fileOpen()
{
    QFETCH(QString, answer);
    QFETCH(Outcome, outcome);
    QFETCH(QString, message);
    HARNESS(h);
    h.finishTenWithRow3Wrong();
    // The pupil was in the middle of row 3's answer.
    h.form->Text1(2)->setFocus();
    const Seen before = seen(*h.form);
    h.dialog.answer = answer;

    h.form->FileOpen()->trigger();

    QCOMPARE(h.dialog.givenNames, std::vector<QString>{"*.tst"});
    QCOMPARE(h.dialog.parents, std::vector<QWidget*>{h.form.get()});
    if (message.isEmpty()) {
        QVERIFY(h.messages.texts.empty());
    } else {
        // Over the window, and nothing beside the message.
        QCOMPARE(h.messages.texts, std::vector<QString>{message});
        QCOMPARE(h.messages.details, std::vector<QString>{QString()});
        QCOMPARE(h.messages.parentShown, std::vector<bool>{true});
    }
    const Seen after = seen(*h.form);
    const auto& words = h.form->board().Words();
    switch (outcome) {
    case Outcome::Unchanged:
        // Everything as it was, down to what Read 1 plays and what the print job is called.
        QCOMPARE(after, before);
        for (int i = 0; i < kRowCount; ++i) {
            QCOMPARE(QString::fromStdString(words[static_cast<std::size_t>(i)]), kTenWords[i]);
        }
        QTest::mouseClick(h.form->Command1(0), Qt::LeftButton);
        QCOMPARE(QString::fromStdString(h.sounds.played.back()),
                 QStringLiteral("sounds/necessary.wav")); // ten.tst's, not the new list's
        h.form->FilePrint()->trigger();
        QCOMPARE(h.prints.titles.back(), QStringLiteral("Orthavel - ten.tst"));
        break;
    case Outcome::Loaded:
        QVERIFY(!after.scoreShown);
        QCOMPARE(after.focus, QStringLiteral("Command1_0"));
        for (int i = 0; i < kRowCount; ++i) {
            QCOMPARE(h.form->Command1(i)->text(), QStringLiteral("Read  %1").arg(i + 1));
            QCOMPARE(h.form->Text1(i)->text(), QString());
            QCOMPARE(h.form->Text2(i)->text(), QString());
            QVERIFY(!h.form->Text2(i)->isVisible());
            QCOMPARE(h.form->board().row(i).correctSpelling, kSecondWords[i].toStdString());
            QVERIFY(!h.form->Text3(i)->isVisible());
        }
        break;
    }
}

void MenuTest::fileOpenFindsAListInANonAsciiFolder()
{
    QTemporaryDir scratch;
    const QString folder = scratch.filePath(QStringLiteral("Wörter für Klasse 4"));
    QVERIFY(QDir().mkpath(folder));
    const QString list = folder + QStringLiteral("/Woche 3.tst");
    QVERIFY(QFile::copy(kFixtures + "/second.tst", list));

    HARNESS(h);
    h.dialog.answer = list;
    h.form->FileOpen()->trigger();
    QCOMPARE(h.form->board().row(0).correctSpelling, std::string("castle"));
    QCOMPARE(focusName(), QStringLiteral("Command1_0"));
}

void MenuTest::menusAndAccessKeys()
{
    HARNESS(h);
    QMenuBar* bar = h.form->menuBar();
    QStringList titles;
    for (QAction* menu : bar->actions()) {
        titles << menu->text();
    }
    QCOMPARE(titles, (QStringList{"&File", "&Test", "&Help"}));
    QStringList items;
    for (QMenu* menu : {h.form->File(), h.form->Test(), h.form->Help()}) {
        for (QAction* item : menu->actions()) {
            QVERIFY(!item->isSeparator());
            QVERIFY(!item->isCheckable());
            QVERIFY(item->shortcut().isEmpty());
            items << item->text();
        }
    }
    QCOMPARE(items, (QStringList{"&Open", "&New List...", "Edit &List...", "Class &Results...",
                                 "&Print...", "Save as P&DF...", "&Exit",
                                 "&Try the Wrong Words Again", "&Start Again",
                                 "Start Again in Another &Order", "Your &Name...", "&About"}));
    // Each item of a menu has an access key of its own.
    for (QMenu* menu : {h.form->File(), h.form->Test(), h.form->Help()}) {
        QSet<QChar> keys;
        for (QAction* item : menu->actions()) {
            const qsizetype amp = item->text().indexOf(QLatin1Char('&'));
            QVERIFY2(amp >= 0, qPrintable(item->text()));
            const QChar key = item->text().at(amp + 1).toLower();
            QVERIFY2(!keys.contains(key), qPrintable(item->text()));
            keys.insert(key);
        }
    }

    // Alt+F opens File, then O chooses Open.
    QTest::keyClick(h.form.get(), Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(h.form->File()->isVisible());
    QTest::keyClick(h.form->File(), Qt::Key_O);
    QTRY_COMPARE(h.dialog.givenNames.size(), std::size_t{1});
    // Alt+T opens Test, then N chooses Your Name.
    QTest::keyClick(h.form.get(), Qt::Key_T, Qt::AltModifier);
    QTRY_VERIFY(h.form->Test()->isVisible());
    QTest::keyClick(h.form->Test(), Qt::Key_N);
    QTRY_COMPARE(h.names.givenNames.size(), std::size_t{1});
    // And F then D saves the page.
    QTest::keyClick(h.form.get(), Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(h.form->File()->isVisible());
    QTest::keyClick(h.form->File(), Qt::Key_D);
    QTRY_COMPARE(h.dialog.saveNames.size(), std::size_t{1});
}

void MenuTest::aboutShowsOneLine()
{
    HARNESS(h);
    h.form->About()->trigger();
    QCOMPARE(h.messages.texts.size(), std::size_t{1});
    const QString& text = h.messages.texts.front();
    // The version is the project's; the contact address, when the build was given one,
    // follows in brackets.
    const QString contact = QString::fromUtf8(build::kContactEmail);
    QVERIFY2(text.startsWith(QStringLiteral("Orthavel %1, made by the Orthavel developers")
                                 .arg(QString::fromLatin1(build::kVersion))),
             qPrintable(text));
    QVERIFY(QRegularExpression(QStringLiteral("^Orthavel \\d+\\.\\d+\\.\\d+, "))
                .match(text)
                .hasMatch());
    if (contact.isEmpty()) {
        QVERIFY2(!text.contains(QLatin1Char('(')), qPrintable(text));
    } else {
        QVERIFY2(text.contains(QStringLiteral("(%1)").arg(contact)), qPrintable(text));
    }
    QVERIFY(text.endsWith(QLatin1Char('.')));
    QVERIFY(!text.contains(QLatin1Char('\n')));
    QCOMPARE(h.messages.parentShown, std::vector<bool>{true});
}

void MenuTest::printFailureShowsItsOneMessage()
{
    HARNESS(h);
    h.finishTenWithRow3Wrong();
    const Seen before = seen(*h.form);
    h.prints.accept = false;
    h.form->FilePrint()->trigger();
    QCOMPARE(h.prints.titles.size(), std::size_t{1});
    QCOMPARE(h.messages.texts, std::vector<QString>{"The form could not be printed."});
    // The reason goes with it, below the message.
    QCOMPARE(h.messages.details, std::vector<QString>{"No default printer is set up."});
    QCOMPARE(seen(*h.form), before);
}

void MenuTest::printSuccessSaysNothing()
{
    HARNESS(h);
    h.form->FilePrint()->trigger();
    QCOMPARE(h.prints.titles, std::vector<QString>{"Orthavel - ten.tst"});
    QVERIFY(h.messages.texts.empty());
}

// The print service may take its time: the outcome comes when it answers, and until then
// File > Print does not start a second print.
void MenuTest::printIsNotStartedTwiceWhileOneIsUnderWay()
{
    HARNESS(h);
    h.prints.answerLater = true;
    h.prints.accept = false;
    h.form->FilePrint()->trigger();
    h.form->FilePrint()->trigger();
    QCOMPARE(h.prints.titles.size(), std::size_t{1});
    QVERIFY(h.messages.texts.empty());
    h.prints.answer();
    QCOMPARE(h.messages.texts, std::vector<QString>{"The form could not be printed."});
    QCOMPARE(h.messages.details, std::vector<QString>{"No default printer is set up."});
    // Once it has its outcome, File > Print prints again.
    h.form->FilePrint()->trigger();
    QCOMPARE(h.prints.titles.size(), std::size_t{2});
}

void MenuTest::printedNamesAreNeverReadAsPlaceholders_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("%1") << QStringLiteral("week%1.tst");
    QTest::newRow("%2 of a URL") << QStringLiteral("Lists%2C week 3.tst");
    QTest::newRow("%L1") << QStringLiteral("%L1 words.tst");
    QTest::newRow("%%") << QStringLiteral("100%% right.tst");
    QTest::newRow("the count's own") << QStringLiteral("%3 of %4.tst");
}

void MenuTest::printedNamesAreNeverReadAsPlaceholders()
{
    QFETCH(QString, name);
    QTemporaryDir dir;
    const QString list = dir.filePath(name);
    QVERIFY(QFile::copy(kFixtures + "/ten.tst", list));
    HARNESS(h, list);
    h.finishTenWithRow3Wrong();
    h.names.answer = name; // a pupil's name may hold the same
    h.form->TestYourName()->trigger();
    h.form->FilePrint()->trigger();
    QCOMPARE(h.prints.titles, std::vector<QString>{"Orthavel - " + name});
    const PrintJob& job = h.prints.jobs.front();
    QCOMPARE(job.listName, name);
    QCOMPARE(job.pupilName, name);
    QCOMPARE(job.tries, QStringLiteral("First try: 9 of 10 spelt as in the list."));
    // And so on paper: the names as they are, each on its own line.
    const PageText page = readPage(renderPdf(h.form.get(), job, QPageSize(QPageSize::A4)));
    QVERIFY2(page.read, qPrintable(page.error));
    QCOMPARE(page.lineTexts().mid(0, 4), (QStringList{"Name: " + name, name, job.when, job.tries}));
}

void MenuTest::thePrintedHeaderCountsWhatWasSpeltNotWhatWasEdited()
{
    HARNESS(h);
    h.finishTenWithRow3Wrong();
    // The pupil makes row 3 look right and writes a perfect score.
    h.form->Text3(3)->setFocus();
    h.form->Text3(3)->selectAll();
    QTest::keyClicks(h.form->Text3(3), "beatiful");
    h.form->Text4()->setFocus();
    h.form->Text4()->selectAll();
    QTest::keyClicks(h.form->Text4(), "Your Score is  100%");
    const QString dayBefore =
        QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
    h.form->FilePrint()->trigger();
    const QString dayAfter = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
    QCOMPARE(h.prints.jobs.size(), std::size_t{1});
    const PrintJob& job = h.prints.jobs.front();
    QCOMPARE(job.listName, QStringLiteral("ten.tst"));
    QCOMPARE(job.tries, QStringLiteral("First try: 9 of 10 spelt as in the list."));
    // And the day of printing, in the desktop's format.
    QVERIFY2(job.when.contains(dayBefore) || job.when.contains(dayAfter), qPrintable(job.when));
    // No name given: the page has a line to write it on.
    QCOMPARE(job.pupilName, QString());
}

void MenuTest::thePrintedPageHasNoCursorAndTheFocusComesBack()
{
    HARNESS(h);
    h.typeAnswer(0, "necessary");
    const ScopedCursorFlashTime noBlink(0); // a cursor that never blinks is always drawn
    auto page = [&h] {
        QImage image(1240, 1754, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        paintPage(painter, h.form.get(), tenJob());
        painter.end();
        return image;
    };
    h.form->Picture1()->setFocus(); // the panel shows no focus at all
    const QImage unfocused = page();
    h.form->Text1(5)->setFocus(); // an empty answer, its cursor at the left
    const QImage inAnswer = page();
    QCOMPARE(focusName(), QStringLiteral("Text1_5"));
    h.form->Command1(2)->setFocus(); // a button, with its focus frame
    const QImage onButton = page();
    QCOMPARE(focusName(), QStringLiteral("Command1_2"));
    QVERIFY(inAnswer == unfocused);
    QVERIFY(onButton == unfocused);
}

void MenuTest::thePageTurnsToLandscapeOnA4AndLetter_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QByteArray>("mediaBox"); // in points, wider than high
    QTest::newRow("A4") << int(QPageSize::A4)
                        << QByteArray("/MediaBox [0 0 842.000000 595.000000]");
    QTest::newRow("Letter") << int(QPageSize::Letter)
                            << QByteArray("/MediaBox [0 0 792.000000 612.000000]");
}

void MenuTest::thePageTurnsToLandscapeOnA4AndLetter()
{
    QFETCH(int, size);
    QFETCH(QByteArray, mediaBox);
    HARNESS(h);
    // The window is wider than high, so it comes out larger across a turned page.
    const QByteArray pdf =
        renderPdf(h.form.get(), tenJob(), QPageSize(static_cast<QPageSize::PageSizeId>(size)));
    QVERIFY(pdf.startsWith("%PDF"));
    QVERIFY2(pdf.contains(mediaBox), pdf.left(600).constData());
}

void MenuTest::exitClosesTheWindow()
{
    HARNESS(h);
    QVERIFY(h.form->isVisible());
    h.form->FileExit()->trigger();
    QVERIFY(!h.form->isVisible());
}

void MenuTest::theOpenDialogIsCentredAndReadsInFull()
{
    HARNESS(h);
    // The dialog opens in the current folder; a list there has a 30-character name.
    QTemporaryDir dir;
    const QString name = QStringLiteral("Autumn term spelling wk 12.tst");
    QCOMPARE(name.size(), 30);
    QFile list(dir.filePath(name));
    QVERIFY(list.open(QIODevice::WriteOnly) && list.write(QByteArray(2000, 'x')) == 2000);
    list.close();
    const ScopedWorkingFolder folder(dir.path());
    QVERIFY(folder.entered);

    QRect dialogFrame;
    bool listed = false;
    std::vector<std::pair<int, int>> columns; // width needed, width given
    int nameNeeds = 0;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            return;
        }
        auto* files = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        listed = files != nullptr && QTest::qWaitFor([files] {
                     return files->model()->rowCount(files->rootIndex()) > 0;
                 });
        if (listed) {
            QTest::qWait(50); // the columns settle once the folder has been read
            const QAbstractItemModel* model = files->model();
            const QModelIndex root = files->rootIndex();
            for (int c = 0; c < files->header()->count(); ++c) {
                // The widest text of the column, its header's included, with the margins
                // the item delegate draws around text.
                const int margin =
                    2 * (files->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
                int needed = files->header()->sectionSizeHint(c);
                for (int r = 0; r < model->rowCount(root); ++r) {
                    const QString text = model->index(r, c, root).data().toString();
                    needed =
                        std::max(needed, files->fontMetrics().horizontalAdvance(text) + margin);
                }
                columns.emplace_back(needed, files->header()->sectionSize(c));
            }
            nameNeeds = files->fontMetrics().horizontalAdvance(name) + files->iconSize().width();
        }
        dialogFrame = dialog->frameGeometry();
        dialog->reject();
    });
    QtFileDialog files;
    const QString answer = files.showOpen(h.form.get(), QStringLiteral("*.tst"));

    QCOMPARE(answer, QStringLiteral("*.tst"));
    QVERIFY(listed);
    // Centred over the test window, but for where the screen's edge stops it.
    const QRect screen = h.form->screen()->availableGeometry();
    QVERIFY(screen.contains(dialogFrame));
    const QPoint offset = dialogFrame.center() - h.form->frameGeometry().center();
    QVERIFY2(std::abs(offset.x()) <= 2 || dialogFrame.left() == screen.left() ||
                 dialogFrame.right() == screen.right(),
             qPrintable(QStringLiteral("off by %1").arg(offset.x())));
    QVERIFY2(std::abs(offset.y()) <= 2 || dialogFrame.top() == screen.top() ||
                 dialogFrame.bottom() == screen.bottom(),
             qPrintable(QStringLiteral("off by %1").arg(offset.y())));
    // Every column is as wide as what it shows, and the name column holds the long name.
    QCOMPARE(columns.size(), std::size_t{4});
    for (const auto& [needed, given] : columns) {
        QVERIFY2(given >= needed, qPrintable(QStringLiteral("%1 < %2").arg(given).arg(needed)));
    }
    QVERIFY(columns[0].second >= nameNeeds);
}

QTEST_MAIN(MenuTest)
#include "menu_test.moc"
