// Where Orthavel's start-up goes, phase by phase: the program's own start-up function,
// the one main() calls, with a clock read at each of its steps.
//
//   startup_phases [word list]
//
// Starts itself again, timing from the fork, and prints, in milliseconds: exec to main
// (loading and relocating the libraries), the QApplication constructor, the wait for the
// font library warm-up after it, the icon, the window's constructor, the wait for the
// toolkit warm-up after it, the list loaded, show() and the first paint of the window.
#include "start_up.h"
#include "test_window/main_window.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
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

    std::map<orthavel::StartUpStep, double> at;
    FirstPaint paint;
    orthavel::StartUpHooks hooks;
    hooks.reached = [&at](orthavel::StartUpStep step) { at[step] = nowMs(); };
    hooks.beforeShow = [&paint](orthavel::Form1& window) { window.installEventFilter(&paint); };
    if (orthavel::runOrthavel(argc, argv, hooks) != 0) {
        return 1;
    }
    using Step = orthavel::StartUpStep;
    std::printf(
        "%.2f %.2f %.2f %.2f %.2f %.2f %.2f %.2f %.2f\n", atMain - start,
        at[Step::ApplicationMade] - atMain, at[Step::FontLibraryReady] - at[Step::ApplicationMade],
        at[Step::IconSet] - at[Step::FontLibraryReady], at[Step::WindowBuilt] - at[Step::IconSet],
        at[Step::ToolkitReady] - at[Step::WindowBuilt],
        at[Step::ListLoaded] - at[Step::ToolkitReady], at[Step::Shown] - at[Step::ListLoaded],
        paint.at - at[Step::Shown]);
    return 0;
}
