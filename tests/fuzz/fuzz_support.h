#pragma once

// Shared by the fuzzers: an in-memory file that the code under test opens by path, as it
// opens a real one, and a check that stops the run where an invariant breaks.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <sys/mman.h>
#include <unistd.h>

namespace orthavel::fuzzing {

inline void check(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

// One file in memory for the whole run, given new contents for every input.
class InMemoryFile {
public:
    explicit InMemoryFile(const char* name)
        : m_fd(::memfd_create(name, 0)), m_path("/proc/self/fd/" + std::to_string(m_fd))
    {
        check(m_fd >= 0);
    }
    InMemoryFile(const InMemoryFile&) = delete;
    InMemoryFile& operator=(const InMemoryFile&) = delete;

    // The file now holds exactly these bytes.
    void write(const std::uint8_t* data, std::size_t size) const
    {
        check(::ftruncate(m_fd, 0) == 0);
        check(size == 0 || ::pwrite(m_fd, data, size, 0) == static_cast<ssize_t>(size));
    }
    const std::string& path() const { return m_path; }

private:
    int m_fd;
    std::string m_path;
};

} // namespace orthavel::fuzzing
