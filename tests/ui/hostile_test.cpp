#include "harness.h"
#include "hostile_inputs.h"
#include "hostile_lists.h"
#include "marker_field.h"
#include "sound_player.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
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

// What File > Open must leave: the rows untouched (the file never opened), or hidden
// markers and corrections with the rows not refreshed (it opened, then failed).
enum class Left { Untouched, PartlyLoaded };

} // namespace

Q_DECLARE_METATYPE(Left)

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
    void aThousandQuickReadsStayResponsive();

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
    QTest::addColumn<Left>("left");
    const std::filesystem::path dir = QFile::encodeName(m_scratch.path()).toStdString();
    for (const HostileList& list : hostileLists()) {
        QTest::newRow(list.name) << QFile::decodeName(hostilePath(dir, list).c_str())
                                 << (list.opens() ? Left::PartlyLoaded : Left::Untouched);
    }
}

void HostileTest::openHostileList()
{
    QFETCH(QString, path);
    QFETCH(Left, left);
    Harness h;
    h.finishTenWithRow3Wrong();
    h.dialog.answer = path;
    const long rssBefore = peakRssKb();
    const int filesBefore = openFileCount();

    QElapsedTimer clock;
    clock.start();
    h.form->FileOpen()->trigger();
    QVERIFY2(clock.elapsed() < 2000, "File > Open took too long");
    QVERIFY(peakRssKb() - rssBefore < 16 * 1024);
    QCOMPARE(openFileCount(), filesBefore);

    QVERIFY(h.messages.texts.empty());
    QCOMPARE(focusName(), QStringLiteral("Text1_5"));
    QCOMPARE(h.form->Text4()->isVisible(), left == Left::Untouched);
    for (int i = 0; i < kRowCount; ++i) {
        // The rows still show the finished test on the old list.
        QCOMPARE(h.form->Text1(i)->text(), i == 3 ? "beatiful" : kTenWords[i]);
        QCOMPARE(h.form->Text3(i)->text(), kTenWords[i]);
    }
    // Row 0 is reached by any load that opened the file; how far it got is the
    // core's business and tested there.
    QCOMPARE(h.form->Text2(0)->isVisible(), left == Left::Untouched);
}

void HostileTest::listDeletedBetweenDialogAndLoad()
{
    const QString list = path("deleted.tst");
    QVERIFY(QFile::copy(kFixtures + "/second.tst", list));
    Harness h;
    h.finishTenWithRow3Wrong();
    h.dialog.answer = list;
    QVERIFY(QFile::remove(list)); // chosen in the dialog, gone before the load
    h.form->FileOpen()->trigger();
    QVERIFY(h.messages.texts.empty());
    QVERIFY(h.form->Text4()->isVisible());
    QCOMPARE(h.form->Text3(0)->text(), kTenWords[0]);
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

    Recorders recorders;
    WindowSeams seams = recorders.seams();
    seams.sound = std::make_unique<SdlSoundPlayer>();
    Form1 form(std::move(seams));
    QVERIFY(form.loadAtStart({listPath.toStdString()}));
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(form.Command1(0), Qt::LeftButton);
    QVERIFY2(clock.elapsed() < 1000, "a Read click held the window");
    QCOMPARE(focusName(), QStringLiteral("Text1_0"));
    QVERIFY(recorders.messages.texts.empty());
    // The window still answers.
    QTest::keyClicks(form.Text1(0), "word");
    QCOMPARE(form.Text2(0)->text(), QStringLiteral("J"));
}

void HostileTest::tenThousandOpensLeakNothing()
{
    Harness h;
    const QString good = kFixtures + "/second.tst";
    const QString bad = kFixtures + "/second_nine.tst";
    auto openAlternately = [&h, &good, &bad](int times) {
        for (int k = 0; k < times; ++k) {
            h.dialog.answer = k % 2 ? bad : good;
            h.form->FileOpen()->trigger();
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
    QVERIFY2(grownKb < 2048, qPrintable(QStringLiteral("grew by %1 KB").arg(grownKb)));
#endif
    QCOMPARE(h.form->Text3(9)->text(), QStringLiteral("scissors"));
}

void HostileTest::aThousandQuickReadsStayResponsive()
{
    Recorders recorders;
    WindowSeams seams = recorders.seams();
    seams.sound = std::make_unique<SdlSoundPlayer>();
    Form1 form(std::move(seams));
    QVERIFY(form.loadAtStart({(kSample + "/sample.tst").toStdString()}));
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    QElapsedTimer clock;
    clock.start();
    qint64 slowest = 0;
    for (int k = 0; k < 1000; ++k) {
        const qint64 before = clock.nsecsElapsed();
        QTest::mouseClick(form.Command1(k % kRowCount), Qt::LeftButton);
        slowest = std::max(slowest, clock.nsecsElapsed() - before);
    }
    // The first click starts SDL; none may hold the window for long.
    QVERIFY2(slowest < 500'000'000,
             qPrintable(QStringLiteral("slowest %1 us").arg(slowest / 1000)));
    QVERIFY2(clock.elapsed() < 20'000, "a thousand clicks took too long");
    QTest::qWait(50);
    QCOMPARE(focusName(), QStringLiteral("Text1_9"));
    QTest::keyClicks(form.Text1(9), "believe");
    QCOMPARE(form.Text2(9)->text(), QStringLiteral("J"));
}

QTEST_MAIN(HostileTest)
#include "hostile_test.moc"
