#pragma once

#include <thread>

namespace orthavel {

// Reads the font library's configuration and caches (fontconfig's FcInit, some 10 ms) on
// a helper thread while QApplication connects to the display and loads its platform
// plugin, instead of on the event thread when the first widget asks for a font. Started
// at the top of main() and joined before any widget exists, so the window is built and
// shown by the one event thread as ever. Only where a second CPU can run it; fontconfig's
// initialisation is thread-safe, so Qt asking for it meanwhile only waits or shares it.
class FontLibraryWarmUp {
public:
    FontLibraryWarmUp();
    ~FontLibraryWarmUp() { join(); }
    FontLibraryWarmUp(const FontLibraryWarmUp&) = delete;
    FontLibraryWarmUp& operator=(const FontLibraryWarmUp&) = delete;

    void join();

private:
    std::thread m_thread;
};

} // namespace orthavel
