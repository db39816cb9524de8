#pragma once

#include <thread>

namespace orthavel {

// Start-up work that the event thread would otherwise stop and wait for, done beforehand
// on a helper thread while the event thread is busy elsewhere. Each piece is something
// the toolkit does anyway, through functions that are safe from any thread; the helper
// touches nothing of the window. It is joined before the window exists or before it is
// shown, so the one event thread builds, shows and runs the window as ever. Only where a
// second CPU can run it: on one CPU the event thread does the same work when it needs it.
class StartUpWarmUp {
public:
    // Started at the top of main(), joined after QApplication's constructor and before
    // any widget asks for a font: the font library reads its configuration and caches
    // (fontconfig's FcInit, some 10 ms) while QApplication connects to the display.
    static StartUpWarmUp fontLibrary();
    // Started after QApplication's constructor, joined once the window is built: Qt's
    // list of installed fonts, with the answer to whether Arial is among them (the first
    // Read button's font waits for both), and the image format plugins (the menu bar's
    // constructor loads them all to read the size of its hidden overflow button's icon),
    // while the event thread builds the panel and connects the accessibility bridge.
    static StartUpWarmUp toolkit();

    // Neither copied nor moved: the factories' results are constructed in place.
    ~StartUpWarmUp() { join(); }
    StartUpWarmUp(const StartUpWarmUp&) = delete;
    StartUpWarmUp& operator=(const StartUpWarmUp&) = delete;

    void join();

private:
    explicit StartUpWarmUp(void (*work)());

    std::thread m_thread;
};

} // namespace orthavel
