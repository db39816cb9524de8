// Where Orthavel's start-up goes, phase by phase: main() as ui/main.cpp builds the
// program, with a clock read between the steps.
//
//   startup_phases [word list]
//
// Starts itself again, timing from the fork, and prints, in milliseconds: exec to main
// (loading and relocating the libraries), the QApplication constructor, the wait for the
// font library warm-up after it, the icon, the window's constructor, the wait for the
// toolkit warm-up after it, the list loaded, show() and the first paint of the window.
#include "file_dialog.h"
#include "main_window.h"
#include "message_boxes.h"
#include "print_job.h"
#include "program_icon.h"
#include "sound_player.h"
#include "start_up_warm_up.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

double nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Stops the event loop once the window has painted for the first time.
class FirstPaint : public QObject {
public:
    double at = -1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::UpdateRequest && at < 0) {
            QTimer::singleShot(0, [this] {
                at = nowMs();
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int main(int argc, char* argv[])
{
    const char* forkedAt = std::getenv("ORTHAVEL_FORKED_AT");
    if (forkedAt == nullptr) {
        const std::string at = std::to_string(nowMs());
        ::setenv("ORTHAVEL_FORKED_AT", at.c_str(), 1);
        const pid_t child = fork();
        if (child == 0) {
            execv("/proc/self/exe", argv);
            _exit(127);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
    }
    const double start = std::stod(forkedAt);
    const double atMain = nowMs();

    orthavel::StartUpWarmUp fonts = orthavel::StartUpWarmUp::fontLibrary();
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication app(argc, argv);
    const double constructed = nowMs();
    fonts.join();
    const double joined = nowMs();
    orthavel::StartUpWarmUp toolkit = orthavel::StartUpWarmUp::toolkit();
    QApplication::setWindowIcon(orthavel::programIcon());
    const double icon = nowMs();
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    orthavel::Form1 window(
        {std::make_unique<orthavel::SdlSoundPlayer>(), std::make_unique<orthavel::QtMessageBoxes>(),
         std::make_unique<orthavel::QtFileDialog>(), std::make_unique<orthavel::CupsPrinter>()});
    const double built = nowMs();
    toolkit.join();
    const double toolkitJoined = nowMs();
    if (!window.loadAtStart(arguments)) {
        return 1;
    }
    const double loaded = nowMs();
    FirstPaint paint;
    window.installEventFilter(&paint);
    window.show();
    const double shown = nowMs();
    QApplication::exec();
    std::printf("%.2f %.2f %.2f %.2f %.2f %.2f %.2f %.2f %.2f\n", atMain - start,
                constructed - atMain, joined - constructed, icon - joined, built - icon,
                toolkitJoined - built, loaded - toolkitJoined, shown - loaded, paint.at - shown);
    return 0;
}
