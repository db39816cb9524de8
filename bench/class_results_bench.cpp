// The class results window over a large folder, timed in the real window (offscreen):
//   class_results_bench FOLDER [ROUNDS]
// writes 10,000 results into FOLDER (when it holds none yet: a folder on a share can be
// filled once and timed again), then for each round opens the window on it and prints
//   <load ms> <worst key ms> <keys answered> <results>
// the load from openFolder to the tables shown; a key press is posted to the pupils table
// every 10 ms meanwhile, and the worst time from post to delivery is the window's answer.

#include "class_folder.h"
#include "class_results/class_results_window.h"
#include "seams/message_boxes.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTableView>
#include <QTimer>

#include <cstdio>
#include <filesystem>

namespace {

class NoMessages final : public orthavel::MessageBoxes {
public:
    void show(QWidget*, Kind, const QString& text, const QString&) override
    {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
    }
    Choice ask(QWidget*, const QString&, const QString&, const std::vector<Choice>&) override
    {
        return Choice::Cancel;
    }
};

// Times each key press from its post to its delivery to the table.
class KeyTimer : public QObject {
public:
    QElapsedTimer clock;
    qint64 postedAt = -1;
    qint64 worst = 0;
    int answered = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && postedAt >= 0) {
            worst = std::max(worst, clock.nsecsElapsed() - postedAt);
            postedAt = -1;
            ++answered;
        }
        return false;
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: class_results_bench FOLDER [ROUNDS]\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 5;
    if (!std::filesystem::exists(folder / "week 1")) {
        // 250 pupils, 40 lists (a school year of weekly lists), one try each.
        orthavel::testing_support::writeClassFolder(folder, 250, 40, 1, 0);
    }
    NoMessages messages;
    for (int round = 0; round < rounds; ++round) {
        orthavel::ClassResultsWindow window({messages}, {});
        window.show();
        KeyTimer keys;
        window.pupilsTable()->installEventFilter(&keys);
        keys.clock.start();
        QTimer typing;
        typing.setInterval(10);
        QObject::connect(&typing, &QTimer::timeout, &window, [&] {
            if (keys.postedAt < 0) {
                keys.postedAt = keys.clock.nsecsElapsed();
                QCoreApplication::postEvent(
                    window.pupilsTable(),
                    new QKeyEvent(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier));
            }
        });
        bool done = false;
        QObject::connect(&window, &orthavel::ClassResultsWindow::shown, &window,
                         [&] { done = true; });
        QElapsedTimer load;
        typing.start();
        load.start();
        window.openFolder(folder.string());
        while (!done) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        const qint64 loadNs = load.nsecsElapsed();
        typing.stop();
        // The last key posted is answered too.
        QCoreApplication::processEvents();
        std::printf("%.1f %.1f %d %zu\n", static_cast<double>(loadNs) / 1e6,
                    static_cast<double>(keys.worst) / 1e6, keys.answered,
                    window.loadedClass()->records.size());
        std::fflush(stdout);
    }
    return 0;
}
