// The list a run starts with, as the program's start-up finds it and the window loads it.
#include "command_line.h"
#include "harness.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace orthavel;
using namespace orthavel::testing_support;

namespace {

// Data folders of the test's own: XDG_DATA_HOME and XDG_DATA_DIRS point into `root`.
struct ScratchDataFolders {
    // The initialisers read the old values before the body overwrites them, so the destructor has
    // the caller's environment to put back.
    explicit ScratchDataFolders(const QString& root)
        : home(qgetenv("XDG_DATA_HOME")), dirs(qgetenv("XDG_DATA_DIRS"))
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(root + "/home"));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(root + "/dirs"));
    }
    // Runs even when a QVERIFY returns early, so one test's folders do not leak into the next. A
    // variable that was unset comes back set but empty.
    ~ScratchDataFolders()
    {
        qputenv("XDG_DATA_HOME", home);
        qputenv("XDG_DATA_DIRS", dirs);
    }
    QByteArray home;
    QByteArray dirs;
};

} // namespace

class StartUpTest : public QObject {
    Q_OBJECT

private slots:
    void missingSampleListShowsMessageAndNoWindow();
    void withoutSampleHereTheInstalledOneOpens();
};

void StartUpTest::missingSampleListShowsMessageAndNoWindow()
{
    QTemporaryDir empty;
    // Declared after the temporary folder and so destroyed before it: the environment is restored
    // before the folder is deleted.
    const ScratchDataFolders data(empty.path()); // and no sample installed there
    const ScopedWorkingFolder folder(empty.path());
    QVERIFY(folder.entered);
    Recorders recorders;
    MessageLog& messages = recorders.messages;
    Form1 form(recorders.seams());
    const bool loaded = form.loadAtStart(listToOpenAtStart({}));
    QVERIFY(!loaded);
    // Comparing the whole list also proves that there was exactly one message. The path named is
    // the one in the working folder, not one under the data folders.
    QCOMPARE(messages.texts, std::vector<QString>{"The word list \"" + empty.path() +
                                                  "/sample.tst\" cannot be opened: there is "
                                                  "no such file."});
    QVERIFY(!form.isVisible());
}

void StartUpTest::withoutSampleHereTheInstalledOneOpens()
{
    QTemporaryDir root;
    const ScratchDataFolders data(root.path());
    // Only the XDG_DATA_DIRS side gets a sample; root/home is never created, so the list cannot
    // have come from XDG_DATA_HOME.
    const QString installed = root.path() + "/dirs/orthavel/sample";
    QVERIFY(QDir().mkpath(installed));
    for (const QString& name : QDir(kSample).entryList(QDir::Files)) {
        QVERIFY(QFile::copy(kSample + "/" + name, installed + "/" + name));
    }
    // A working folder without sample.tst, so that the search has to go on to the installed copy.
    QVERIFY(QDir().mkpath(root.path() + "/home-folder"));
    const ScopedWorkingFolder folder(root.path() + "/home-folder");
    QVERIFY(folder.entered);

    Recorders recorders;
    Form1 form(recorders.seams());
    const bool loaded = form.loadAtStart(listToOpenAtStart({}));
    // Its sounds are found beside it.
    form.show();
    QTest::mouseClick(form.Command1(0), Qt::LeftButton);
    // A list named on the command line is never replaced by the sample.
    Recorders named;
    // The installed sample is still in reach here, so a failed load shows that it was not used
    // instead.
    Form1 other(named.seams());
    const bool otherLoaded = other.loadAtStart(listToOpenAtStart({"missing.tst"}));

    QVERIFY(loaded);
    QVERIFY(recorders.messages.texts.empty());
    QCOMPARE(form.board().row(0).correctSpelling, std::string("because"));
    // The full path shows that the recording was looked for in the list's own folder, since the
    // working folder holds none.
    QCOMPARE(QString::fromStdString(recorders.sounds.played.at(0)), installed + "/because.wav");
    QVERIFY(!otherLoaded);
    QCOMPARE(named.messages.texts.size(), std::size_t{1});
    QVERIFY(named.messages.texts.front().contains("missing.tst"));
}

QTEST_MAIN(StartUpTest)
#include "start_up_test.moc"
