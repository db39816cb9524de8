// The window with its real player: rows without a playable recording are spoken.
// Each function runs in a process of its own (see CMakeLists.txt): the synthesiser
// starts once a process, and one of them has no voice data.

#include "disk_audio.h"
#include "harness.h"
#include "hostile_inputs.h"
#include "hostile_words.h"
#include "sdl_sound_output.h"
#include "sound_helper_path.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <filesystem>
#include <fstream>

#include <unistd.h>

using namespace orthavel;
using namespace orthavel::testing_support;

namespace {

namespace fs = std::filesystem;

// The sound helper this process started, or 0 when none runs.
pid_t soundHelper()
{
    const std::string self = std::to_string(::getpid());
    for (const auto& entry : fs::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string pid, name, state, parent;
        if (stat >> pid >> name >> state >> parent && parent == self &&
            name.find("orthavel-sound") != std::string::npos) {
            return static_cast<pid_t>(std::stol(pid));
        }
    }
    return 0;
}

// A list in `dir` of the ten sample words, each with its recording copied beside it,
// except where `sounds` gives another name for a row.
QString writeList(const QTemporaryDir& dir, const std::map<int, QByteArray>& sounds,
                  const std::vector<std::string>& words = {})
{
    const QStringList sample = {"because",  "friend",   "beautiful", "necessary", "island",
                                "separate", "february", "library",   "different", "believe"};
    QByteArray list;
    for (int i = 0; i < kRowCount; ++i) {
        const QString recording = sample[i] + ".wav";
        QFile::copy(kSample + "/" + recording, dir.filePath(recording));
        const QByteArray word =
            words.empty() ? sample[i].toUtf8() : QByteArray::fromStdString(words[std::size_t(i)]);
        const auto given = sounds.find(i);
        const QByteArray sound = given != sounds.end() ? given->second : recording.toUtf8();
        list += "\"" + word + "\",\"" + sound + "\"\r\n";
    }
    const QString path = dir.filePath("spoken.tst");
    return writeBytes(path, list) ? path : QString();
}

} // namespace

class SpeechTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void readsWithoutARecordingAreSpoken();
    void withoutVoiceDataReadsStaySilent();
    void hostileWords();
    void aStoppedOrKilledHelperLosesOneWord();

private:
    QTemporaryDir m_scratch;
    QString m_output;
};

void SpeechTest::init()
{
    QVERIFY(m_scratch.isValid());
    m_output = m_scratch.filePath("audio.raw");
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(m_output));
}

void SpeechTest::readsWithoutARecordingAreSpoken()
{
    const QString list = writeList(m_scratch, {{2, "missing.wav"}, {4, ""}});
    HARNESS(w, list, true, std::make_unique<SdlSoundOutput>(std::function<void()>{}, kSoundHelper));
    const fs::path output = QFile::encodeName(m_output).toStdString();
    const fs::path recording = QFile::encodeName(m_scratch.filePath("because.wav")).toStdString();

    // Each Read once the one before has been heard out: three words, one after another.
    QTest::mouseClick(w.form->Command1(0), Qt::LeftButton);
    QCOMPARE(focusName(), QStringLiteral("Text1_0"));
    const std::vector<char> first = playedWhen(
        output, [](const std::vector<char>& played) { return played.size() >= bytesFor(1.5); });
    QVERIFY2(contains(first, middleOf(recording)), "Read 1 did not play its recording");
    for (const int row : {2, 4}) {
        const std::size_t before = bytesOf(output).size();
        QTest::mouseClick(w.form->Command1(row), Qt::LeftButton);
        QCOMPARE(focusName(), QStringLiteral("Text1_%1").arg(row));
        playedWhen(output, [before](const std::vector<char>& played) {
            return played.size() >= before + bytesFor(1.8);
        });
    }
    const std::vector<Sounding> sounds = soundingStretches(bytesOf(output));
    QCOMPARE(sounds.size(), std::size_t{3});
    // Read 1 is because.wav itself; Read 3 and Read 5 each a spoken word.
    const std::vector<char> played = bytesOf(output);
    const std::vector<char> recorded = bytesOf(recording);
    QVERIFY(contains(std::vector<char>(played.begin() + std::ptrdiff_t(2 * sounds[0].begin),
                                       played.begin() + std::ptrdiff_t(2 * sounds[0].end)),
                     middleOf(recording)));
    for (const std::size_t k : {std::size_t{1}, std::size_t{2}}) {
        QVERIFY2(sounds[k].seconds() > 0.25 && sounds[k].seconds() < 1.5,
                 qPrintable(QStringLiteral("word %1 lasted %2 s").arg(k).arg(sounds[k].seconds())));
    }
}

void SpeechTest::withoutVoiceDataReadsStaySilent()
{
    QVERIFY(QDir().mkpath(m_scratch.filePath("no-voice-data")));
    qputenv("ESPEAK_DATA_PATH", QFile::encodeName(m_scratch.filePath("no-voice-data")));
    const QString list = writeList(m_scratch, {{2, "missing.wav"}, {4, ""}});
    HARNESS(w, list, true, std::make_unique<SdlSoundOutput>(std::function<void()>{}, kSoundHelper));
    for (const int row : {2, 4}) {
        QTest::mouseClick(w.form->Command1(row), Qt::LeftButton);
        QCOMPARE(focusName(), QStringLiteral("Text1_%1").arg(row));
    }
    // Nothing was reported, and no audio device was even opened.
    QVERIFY(w.messages.texts.empty());
    QVERIFY(!QFile::exists(m_output));
    // The recordings still play.
    QTest::mouseClick(w.form->Command1(0), Qt::LeftButton);
    const fs::path recording = QFile::encodeName(m_scratch.filePath("because.wav")).toStdString();
    QVERIFY(contains(playedUntil(QFile::encodeName(m_output).toStdString(), middleOf(recording)),
                     middleOf(recording)));
}

void SpeechTest::hostileWords()
{
    qputenv("SDL_AUDIODRIVER", "dummy");
    const std::vector<HostileWord>& hostile = testing_support::hostileWords();
    // Ten a list, the last list filled up with a plain word.
    for (std::size_t first = 0; first < hostile.size(); first += kRowCount) {
        std::vector<std::string> words;
        for (std::size_t k = first; k < first + kRowCount; ++k) {
            words.push_back(k < hostile.size() ? hostile[k].word : std::string("friend"));
        }
        std::map<int, QByteArray> noSounds;
        for (int i = 0; i < kRowCount; ++i) {
            noSounds[i] = "";
        }
        const QString list = writeList(m_scratch, noSounds, words);
        HARNESS(w, list, true,
                std::make_unique<SdlSoundOutput>(std::function<void()>{}, kSoundHelper));
        for (int row = 0; row < kRowCount; ++row) {
            const std::size_t k = first + std::size_t(row);
            const char* name = k < hostile.size() ? hostile[k].name : "friend";
            // A click that crashed or hung would end the test here.
            QTest::mouseClick(w.form->Command1(row), Qt::LeftButton);
            QVERIFY2(focusName() == QStringLiteral("Text1_%1").arg(row), name);
            // The window still answers: typing marks the row.
            QTest::keyClicks(w.form->Text1(row), "x");
            QVERIFY2(w.form->board().row(row).verdict == Verdict::Wrong, name);
        }
    }
}

// The helper stopped (as a hang looks) or killed while it speaks: the window answers at
// once all the while, the cursor moves as always, and the next Read is spoken by a fresh
// helper.
void SpeechTest::aStoppedOrKilledHelperLosesOneWord()
{
    std::map<int, QByteArray> noSounds;
    for (int i = 0; i < kRowCount; ++i) {
        noSounds[i] = "";
    }
    const QString list = writeList(m_scratch, noSounds);
    HARNESS(w, list, true, std::make_unique<SdlSoundOutput>(std::function<void()>{}, kSoundHelper));
    const fs::path output = QFile::encodeName(m_output).toStdString();
    QTest::mouseClick(w.form->Command1(0), Qt::LeftButton);
    QTRY_VERIFY(soundHelper() != 0);
    for (const auto& [signal, row] : {std::pair{SIGSTOP, 1}, std::pair{SIGKILL, 5}}) {
        const pid_t stuck = soundHelper();
        QCOMPARE(::kill(stuck, signal), 0);
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(w.form->Command1(row), Qt::LeftButton);
        QTest::mouseClick(w.form->Command1(row + 1), Qt::LeftButton);
        QVERIFY2(clock.elapsed() < 100, "a Read waited on the helper");
        QCOMPARE(focusName(), QStringLiteral("Text1_%1").arg(row + 1));
        QTest::keyClicks(w.form->Text1(row + 1), "x");
        QCOMPARE(w.form->board().row(row + 1).answer, std::string("x"));
        // Given up within the answer's time limit; then a fresh helper speaks.
        QTRY_VERIFY_WITH_TIMEOUT(soundHelper() != stuck, 5000);
        const std::size_t before = bytesOf(output).size();
        QTest::mouseClick(w.form->Command1(row + 2), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(soundHelper() != 0 && soundHelper() != stuck, 5000);
        const std::vector<char> after = playedWhen(output, [before](const std::vector<char>& p) {
            return p.size() >= before + bytesFor(1.5);
        });
        QVERIFY2(!soundingStretches(
                      std::vector<char>(after.begin() + std::ptrdiff_t(before), after.end()))
                      .empty(),
                 "the Read after a lost helper was not spoken");
    }
}

QTEST_MAIN(SpeechTest)
#include "speech_test.moc"
