#include "font_library_warm_up.h"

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

} // namespace

FontLibraryWarmUp::FontLibraryWarmUp()
{
    if (usableCpus() > 1) {
        m_thread = std::thread([] { FcInit(); });
    }
}

void FontLibraryWarmUp::join()
{
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

} // namespace orthavel
