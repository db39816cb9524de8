#pragma once

// The program's start, step by step, as main() runs it; `make bench` runs the very same
// steps with a clock read between them.

#include <functional>

namespace orthavel {

class Form1;

// The points of the start-up at which a caller may look at the clock.
enum class StartUpStep {
    ApplicationMade,  // QApplication's constructor has returned
    FontLibraryReady, // the font library warm-up is joined
    IconSet,          // the program's icon is set for every window
    WindowBuilt,      // the window's constructor has returned
    ToolkitReady,     // the toolkit warm-up is joined
    ListLoaded,       // the list is on the board (the run ends here when it would not load)
    Shown,            // show() has returned; the event loop runs next
};

struct StartUpHooks {
    std::function<void(StartUpStep)> reached;
    // Called with the window just before show(), e.g. to watch for its first paint.
    std::function<void(Form1&)> beforeShow;
};

// Builds the application and the window, loads the list the arguments name, shows the
// window and runs the event loop. The exit status: 1 when the list would not load.
int runOrthavel(int argc, char* argv[], const StartUpHooks& hooks = {});

} // namespace orthavel
