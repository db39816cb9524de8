#include "start_up_warm_up.h"

#include "test_window/form_fonts.h"

#include <QImageReader>

#include <fontconfig/fontconfig.h>

#include <sched.h>

namespace orthavel {
namespace {

// The CPUs this process may run on (its affinity, which a container or taskset narrows).
int usableCpus()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    return sched_getaffinity(0, sizeof(set), &set) == 0 ? CPU_COUNT(&set) : 1;
}

void readFontLibrary()
{
    // Thread-safe: the configuration is installed with an atomic compare-and-swap, so a
    // caller meanwhile shares it or builds its own.
    FcInit();
}

void loadToolkitLists()
{
    // QFontDatabase's functions are thread-safe (behind its own lock). The answer is kept
    // in a function-local static, whose initialisation the language makes thread-safe.
    arialFamily();
    // The plugin loader locks, and moves each plugin object to the main thread.
    QImageReader::supportedImageFormats();
}

} // namespace

StartUpWarmUp::StartUpWarmUp(void (*work)())
{
    if (usableCpus() > 1) {
        m_thread = std::thread(work);
    }
}

StartUpWarmUp StartUpWarmUp::fontLibrary()
{
    return StartUpWarmUp(readFontLibrary);
}

StartUpWarmUp StartUpWarmUp::toolkit()
{
    return StartUpWarmUp(loadToolkitLists);
}

void StartUpWarmUp::join()
{
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

} // namespace orthavel
