#include "audio/sound_file.h"
#include "harness.h"
#include "hostile_inputs.h"
#include "hostile_lists.h"
#include "sdl_sound_output.h"
#include "sound_helper_path.h"
#include "test_window/load_failure_text.h"
#include "test_window/marker_field.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>

#include <sys/resource.h>

using namespace orthavel;
using namespace orthavel::testing_support;

namespace {

long peakRssKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

int openFileCount()
{
    return static_cast<int>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                                          std::filesystem::directory_iterator()));
}

} // namespace

class HostileTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void openHostileList_data();
    void openHostileList();
    void listDeletedBetweenDialogAndLoad();
    void hostileSound_data();
    void hostileSound();
    void tenThousandOpensLeakNothing();
    void aThousandQuickReadsLeaveTheWindowWorking();

private:
    QTemporaryDir m_scratch;
    QString path(const char* name) const { return m_scratch.filePath(QLatin1String(name)); }
};

void HostileTest::initTestCase()
{
    QVERIFY(m_scratch.isValid());
    qputenv("SDL_AUDIODRIVER", "dummy");
    QVERIFY(makeHostileLists(QFile::encodeName(m_scratch.path()).toStdString()));
    // Sounds
    QVERIFY(QDir().mkdir(path("folder.wav")));
    QVERIFY(makeFifo(path("fifo.wav")));
    QVERIFY(writeBytes(path("empty.wav"), {}));
    QVERIFY(writeBytes(path("truncated.wav"), waveHeader(1, 22050, 2, 1000).left(20)));
    QVERIFY(writeBytes(path("text.wav"), "this is not a sound\n"));
    QVERIFY(writeBytes(path("zero_align.wav"),
                       waveHeader(1, 22050, 0, 4000) + QByteArray(4000, '\x10')));
    QVERIFY(writeBytes(path("zero_channels.wav"),
                       waveHeader(0, 22050, 2, 4000) + QByteArray(4000, '\x10')));
    QVERIFY(writeSparse(path("oversize.wav"), waveHeader(1, 22050, 2, 0x7FFFFFFF),
                        static_cast<qint64>(kMaxSoundBytes) + 4096));
}

void HostileTest::openHostileList_data()
{
    QTest::addColumn<QString>("path");
    const std::filesystem::path dir = QFile::encodeName(m_scratch.path()).toStdString();
    for (const HostileList& list : hostileLists()) {
        QTest::newRow(list.name) << QFile::decodeName(hostilePath(dir, list).c_str());
    }
}

void HostileTest::openHostileList()
{
    QFETCH(QString, path);
    HARNESS(h);
    h.finishTenWithRow3Wrong();
    h.dialog.answer = path;
    const long rssBefore = peakRssKb();
    const int filesBefore = openFileCount();

    // A FIFO or a device must not block the load: the test's time limit catches a hang.
    h.form->FileOpen()->trigger();
    // A guard, not a figure: loads peak at 128 KB here (one page of the allocator), and
    // one that read the 200 MB file whole would show it.
    const long grownKb = peakRssKb() - rssBefore;
    QVERIFY2(grownKb < 4 * 1024, qPrintable(QStringLiteral("peak grew by %1 KB").arg(grownKb)));
    QCOMPARE(openFileCount(), filesBefore);

    // One message, naming the file by its full path.
    QCOMPARE(h.messages.texts.size(), std::size_t{1});
    const QString named = "The word list \"" + QFileInfo(path).absoluteFilePath() + "\" ";
    QVERIFY2(h.messages.texts.front().startsWith(named), qPrintable(h.messages.texts.front()));
    QCOMPARE(focusName(), QStringLiteral("Text1_5"));
    // The finished test on the old list stands exactly as it was.
    QVERIFY(h.form->Text4()->isVisible());
    for (int i = 0; i < kRowCount; ++i) {
        QCOMPARE(h.form->Text1(i)->text(), i == 3 ? "beatiful" : kTenWords[i]);
        QCOMPARE(h.form->board().row(i).correctSpelling, kTenWords[i].toStdString());
        QCOMPARE(h.form->Text3(i)->isVisible(), i == 3);
        QVERIFY(h.form->Text2(i)->isVisible());
    }
}

void HostileTest::listDeletedBetweenDialogAndLoad()
{
    const QString list = path("deleted.tst");
    QVERIFY(QFile::copy(kFixtures + "/second.tst", list));
    HARNESS(h);
    h.finishTenWithRow3Wrong();
    h.dialog.answer = list;
    QVERIFY(QFile::remove(list)); // chosen in the dialog, gone before the load
    h.form->FileOpen()->trigger();
    QCOMPARE(h.messages.texts, std::vector<QString>{loadFailureText(
                                   {LoadErrorKind::CannotOpen,
                                    QFile::encodeName(list).toStdString(), OpenFailure::Missing})});
    QVERIFY(h.form->Text4()->isVisible());
    QCOMPARE(h.form->board().row(0).correctSpelling, kTenWords[0].toStdString());
}

void HostileTest::hostileSound_data()
{
    QTest::addColumn<QString>("name");
    for (const char* name : {"missing.wav", "folder.wav", "fifo.wav", "empty.wav", "truncated.wav",
                             "text.wav", "zero_align.wav", "zero_channels.wav", "oversize.wav"}) {
        QTest::newRow(name) << QString::fromLatin1(name);
    }
}

void HostileTest::hostileSound()
{
    QFETCH(QString, name);
    QByteArray list;
    for (int i = 0; i < kRowCount; ++i) {
        list += "\"word\",\"" + QFile::encodeName(m_scratch.filePath(name)) + "\"\r\n";
    }
    const QString listPath = path("sounds.tst");
    QVERIFY(writeBytes(listPath, list));

    HARNESS(h, listPath, true,
            std::make_unique<SdlSoundOutput>(std::function<void()>{}, kSoundHelper));

    // A click that blocked on the FIFO would hang here, until the test's time limit.
    QTest::mouseClick(h.form->Command1(0), Qt::LeftButton);
    QCOMPARE(focusName(), QStringLiteral("Text1_0"));
    QVERIFY(h.messages.texts.empty());
    // The window still answers.
    QTest::keyClicks(h.form->Text1(0), "word");
    QCOMPARE(h.form->board().row(0).verdict, Verdict::Right);
}

void HostileTest::tenThousandOpensLeakNothing()
{
    HARNESS(h);
    const QString good = kFixtures + "/second.tst";
    const QString bad = kFixtures + "/second_nine.tst";
    auto openAlternately = [&h, &good, &bad](int times) {
        for (int k = 0; k < times; ++k) {
            h.dialog.answer = k % 2 ? bad : good;
            h.form->FileOpen()->trigger();
            // The stand-in keeps every message it was given; only the window's own
            // memory is measured.
            h.messages.texts.clear();
            h.messages.details.clear();
            h.messages.parentShown.clear();
        }
    };
    openAlternately(200); // let allocators and caches settle
    const int files = openFileCount();
    const long rss = peakRssKb();
    openAlternately(10000);
    QCOMPARE(openFileCount(), files);
    const long grownKb = peakRssKb() - rss;
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer holds freed memory in quarantine, so the resident size says
    // nothing here; its leak checker judges this build at exit instead.
    (void)grownKb;
#else
    // Measured: 0 KB. A leak of one list's words per open would be over 100 MB.
    QVERIFY2(grownKb < 2048, qPrintable(QStringLiteral("grew by %1 KB").arg(grownKb)));
#endif
    QCOMPARE(h.form->board().row(9).correctSpelling, std::string("scissors"));
}

void HostileTest::aThousandQuickReadsLeaveTheWindowWorking()
{
    HARNESS(h, kSample + "/sample.tst", true,
            std::make_unique<SdlSoundOutput>(std::function<void()>{}, kSoundHelper));

    // How long a click holds the window is a figure of `make bench` (response_bench);
    // here a thousand of them must leave the window working, with each one's focus.
    for (int k = 0; k < 1000; ++k) {
        QTest::mouseClick(h.form->Command1(k % kRowCount), Qt::LeftButton);
        QCOMPARE(focusName(), QStringLiteral("Text1_%1").arg(k % kRowCount));
    }
    QTest::keyClicks(h.form->Text1(9), "believe");
    QCOMPARE(h.form->board().row(9).verdict, Verdict::Right);
}

QTEST_MAIN(HostileTest)
#include "hostile_test.moc"
