// The editor's Save of ten 3-second recordings, timed in the real editor window
// (offscreen): from save() to its return, with every sound written as a WAVE file beside
// the list, flushed to disk and moved into place, and the list written after them.
//
//   save_bench FOLDER [ROUNDS]
//
// Each round, in a folder of its own under FOLDER: a list of ten spoken words; every row
// recorded; Save (ten new files); every row recorded again; Save (ten files of the list's
// own replaced). Prints one line a round: the first save's milliseconds, then the second's.

#include "bench_seams.h"
#include "list_editor/list_editor.h"
#include "list_writer.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

namespace {

using orthavel::bench::NoDialog;
using orthavel::bench::Silent;

using namespace orthavel;

// What the editor reaches: nothing sounds (Silent), no question is expected, and the
// microphone gives three seconds of a word at once.
class Unexpected final : public MessageBoxes {
public:
    void show(QWidget*, Kind, const QString& text, const QString& detail) override
    {
        std::fprintf(stderr, "save_bench: %s %s\n", qPrintable(text), qPrintable(detail));
        std::exit(1);
    }
    Choice ask(QWidget*, const QString& text, const QString&, const std::vector<Choice>&) override
    {
        std::fprintf(stderr, "save_bench: asked %s\n", qPrintable(text));
        std::exit(1);
    }
};

class ThreeSeconds final : public SoundRecorder {
public:
    QString unavailableReason() override { return {}; }
    bool start(std::function<void(float)>, std::function<void(RecordedSound)> ended,
               QString*) override
    {
        m_ended = std::move(ended);
        return true;
    }
    void stop() override
    {
        RecordedSound sound;
        sound.end = RecordedSound::End::Stopped;
        sound.rate = 44100;
        for (int k = 0; k < 3 * sound.rate; ++k) {
            sound.samples.push_back(static_cast<std::int16_t>(
                std::lround(6000 * std::sin(2 * std::numbers::pi * 440.0 * k / sound.rate))));
        }
        auto ended = std::move(m_ended);
        ended(std::move(sound));
    }

private:
    std::function<void(RecordedSound)> m_ended;
};

void recordEveryRow(ListEditor& editor)
{
    for (int i = 0; i < kListEntries; ++i) {
        editor.recordButton(i)->click();
        editor.recordButton(i)->click();
    }
}

double timedSave(ListEditor& editor)
{
    const auto start = std::chrono::steady_clock::now();
    if (!editor.save()) {
        std::fprintf(stderr, "save_bench: the save failed\n");
        std::exit(1);
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: save_bench FOLDER [ROUNDS]\n");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 21;
    Silent sound;
    Unexpected messages;
    NoDialog files;
    ThreeSeconds microphone;
    static const char* const kWords[] = {"because",   "friend",   "beautiful", "necessary",
                                         "island",    "separate", "February",  "library",
                                         "different", "believe"};
    for (int round = 0; round < rounds; ++round) {
        const QString folder = root + QStringLiteral("/round-%1").arg(round);
        QDir().mkpath(folder);
        EditorList list;
        list.path = (folder + QStringLiteral("/list.tst")).toStdString();
        for (int i = 0; i < kListEntries; ++i) {
            list.entries[static_cast<std::size_t>(i)] = {kWords[i], ""};
        }
        if (writeWordList(list.path, list.entries)) {
            std::fprintf(stderr, "save_bench: cannot write in %s\n", qPrintable(folder));
            return 1;
        }
        ListEditor editor({sound, &microphone, messages, files}, list);
        editor.setAttribute(Qt::WA_DeleteOnClose, false);
        recordEveryRow(editor);
        const double first = timedSave(editor);
        recordEveryRow(editor);
        const double second = timedSave(editor);
        std::printf("%.2f %.2f\n", first, second);
        QDir(folder).removeRecursively();
    }
    return 0;
}
