// How long a Read click and a keystroke hold Orthavel's event loop, in the real window
// with the real SDL player (run it with SDL_AUDIODRIVER=dummy).
//
//   response_bench WORK_DIR            a list of recordings
//   response_bench WORK_DIR speech     a list of the sample's words, none with a sound
//
// Recordings: writes a 5-second stereo 44.1 kHz WAVE file and a list naming it into
// WORK_DIR, then prints "first_click_ms later_click_median_ms keystroke_median_ms".
// Speech: writes the list and prints "first_click_ms later_click_median_ms
// first_samples_ms later_samples_median_ms", the last two from the click to the first
// samples in the audio queue. Each run is a fresh process, so the first click loads SDL
// (and the synthesiser) as a pupil's first click does.
#include "bench_seams.h"
#include "hostile_inputs.h"
#include "sdl_sound_output.h"
#include "sound_helper_path.h"
#include "test_window/main_window.h"
#include "test_window/marker_field.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace {

using orthavel::bench::NoDialog;
using orthavel::bench::NoPrinter;

class SilentMessages final : public orthavel::MessageBoxes {
public:
    void show(QWidget*, Kind, const QString&, const QString&) override {}
    Choice ask(QWidget*, const QString&, const QString&, const std::vector<Choice>&) override
    {
        return Choice::Cancel;
    }
};

class NoNamePrompt final : public orthavel::NamePrompt {
public:
    std::optional<QString> askName(QWidget*, const QString&) override { return std::nullopt; }
};

QByteArray stereoWave(int seconds)
{
    const quint32 rate = 44100;
    const quint16 channels = 2;
    const quint32 frames = rate * static_cast<quint32>(seconds);
    QByteArray w =
        orthavel::testing_support::waveHeader(channels, rate, channels * 2, frames * channels * 2);
    for (quint32 f = 0; f < frames; ++f) {
        const auto sample =
            static_cast<quint16>(static_cast<qint16>(8000 * std::sin(2 * M_PI * 440 * f / rate)));
        for (int c = 0; c < channels; ++c) {
            w.append(static_cast<char>(sample & 0xFF));
            w.append(static_cast<char>(sample >> 8));
        }
    }
    return w;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The sample's words, each to be spoken: every sound name is empty.
int speechBench(const QString& work)
{
    const char* const words[] = {"because",  "friend",   "beautiful", "necessary", "island",
                                 "separate", "February", "library",   "different", "believe"};
    QFile list(work + "/spoken.tst");
    if (!list.open(QIODevice::WriteOnly)) {
        return 2;
    }
    for (const char* word : words) {
        list.write("\"" + QByteArray(word) + "\",\"\"\r\n");
    }
    list.close();

    QElapsedTimer clock;
    // Set on the player's own thread, as the first samples go into the audio queue.
    std::atomic<double> queuedAt{-1};
    auto player = std::make_unique<orthavel::SdlSoundOutput>(
        [&clock, &queuedAt] {
            if (queuedAt.load() < 0) {
                queuedAt = static_cast<double>(clock.nsecsElapsed()) / 1e6;
            }
        },
        orthavel::testing_support::kSoundHelper);
    orthavel::Form1 form({std::move(player), std::make_unique<SilentMessages>(),
                          std::make_unique<NoDialog>(), std::make_unique<NoPrinter>(), nullptr,
                          std::make_unique<NoNamePrompt>()});
    if (!form.loadAtStart(QFile::encodeName(list.fileName()).toStdString())) {
        return 1;
    }
    form.show();
    QCoreApplication::processEvents();

    // How long the click held the loop, and when its first samples were queued.
    auto click = [&](int row) {
        queuedAt = -1;
        clock.start();
        form.Command1(row)->click();
        const double held = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        // The word is made and queued after the click has returned.
        while (queuedAt.load() < 0 && clock.elapsed() < 3000) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return std::pair{held, queuedAt.load()};
    };
    const auto [first, firstSamples] = click(0);
    std::vector<double> later;
    std::vector<double> laterSamples;
    for (int k = 1; k <= 50; ++k) {
        const auto [held, samples] = click(k % orthavel::kRowCount);
        later.push_back(held);
        laterSamples.push_back(samples);
        QCoreApplication::processEvents();
    }
    if (firstSamples < 0 || *std::min_element(laterSamples.begin(), laterSamples.end()) < 0) {
        std::fprintf(stderr, "response_bench: a spoken word never reached the audio queue\n");
        return 1;
    }
    std::printf("%.3f %.3f %.3f %.3f\n", first, median(later), firstSamples, median(laterSamples));
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 2 && !(argc == 3 && std::strcmp(argv[2], "speech") == 0)) {
        std::fprintf(stderr, "usage: response_bench WORK_DIR [speech]\n");
        return 2;
    }
    const QString work = QString::fromLocal8Bit(argv[1]);
    if (argc == 3) {
        return speechBench(work);
    }
    QFile wav(work + "/five-seconds.wav");
    QFile list(work + "/bench.tst");
    if (!wav.open(QIODevice::WriteOnly) || wav.write(stereoWave(5)) < 0 ||
        !list.open(QIODevice::WriteOnly)) {
        return 2;
    }
    wav.close();
    for (int i = 0; i < orthavel::kRowCount; ++i) {
        list.write("\"word\",\"" + QFile::encodeName(wav.fileName()) + "\"\r\n");
    }
    list.close();

    orthavel::Form1 form(
        {std::make_unique<orthavel::SdlSoundOutput>(std::function<void()>{},
                                                    orthavel::testing_support::kSoundHelper),
         std::make_unique<SilentMessages>(), std::make_unique<NoDialog>(),
         std::make_unique<NoPrinter>(), nullptr, std::make_unique<NoNamePrompt>()});
    if (!form.loadAtStart(QFile::encodeName(list.fileName()).toStdString())) {
        return 1;
    }
    form.show();
    QCoreApplication::processEvents();

    QElapsedTimer clock;
    auto timeMs = [&clock](auto&& step) {
        clock.start();
        step();
        return static_cast<double>(clock.nsecsElapsed()) / 1e6;
    };
    const double first = timeMs([&form] { form.Command1(0)->click(); });
    std::vector<double> later;
    for (int k = 1; k <= 50; ++k) {
        later.push_back(timeMs([&form, k] { form.Command1(k % orthavel::kRowCount)->click(); }));
        QCoreApplication::processEvents();
    }

    QLineEdit* answer = form.Text1(0);
    answer->setFocus();
    std::vector<double> keys;
    for (int k = 0; k < 2000; ++k) {
        const bool erase = k % 2 == 1;
        QKeyEvent press(QEvent::KeyPress, erase ? Qt::Key_Backspace : Qt::Key_W, Qt::NoModifier,
                        erase ? QString() : QStringLiteral("w"));
        QKeyEvent release(QEvent::KeyRelease, press.key(), Qt::NoModifier, press.text());
        keys.push_back(timeMs([&] { QApplication::sendEvent(answer, &press); }));
        QApplication::sendEvent(answer, &release);
        // The marker must already hold the verdict on what was just typed.
        if (form.board().row(0).verdict != orthavel::Verdict::Wrong) {
            std::fprintf(stderr, "response_bench: the marker did not follow the key\n");
            return 1;
        }
    }
    std::printf("%.3f %.3f %.4f\n", first, median(later), median(keys));
    return 0;
}
