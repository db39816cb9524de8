#include "shared_library.h"

#include <dlfcn.h>

namespace orthavel {

SharedLibrary::~SharedLibrary()
{
    // Left loaded on purpose: SDL and libcups keep threads and handlers of their own
    // that may outlive our last call into them.
}

bool SharedLibrary::load()
{
    if (!m_tried) {
        m_tried = true;
        m_handle = ::dlopen(m_soname, RTLD_NOW | RTLD_LOCAL);
    }
    return m_handle != nullptr;
}

void* SharedLibrary::address(const char* name) const
{
    return m_handle != nullptr ? ::dlsym(m_handle, name) : nullptr;
}

} // namespace orthavel
