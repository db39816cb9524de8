// Walls itself off as the sound helper does, then tries what the walls are there to stop,
// and says on standard error, a line each, whether it was let through: "open_for_writing
// refused". Run by sound_helper_test.

#include "speech/sandbox.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc != 2) {
        return 2;
    }
    const std::string scratch = argv[1]; // a folder the probe could write to, unwalled
    const pid_t parent = ::getppid();
    if (!orthavel::helper::wallOff(STDERR_FILENO, parent)) {
        ::dprintf(STDERR_FILENO, "walls not put up\n");
        return 3;
    }
    const std::vector<std::pair<const char*, std::function<bool()>>> attempts{
        {"open_for_writing",
         [&] { return ::open((scratch + "/written").c_str(), O_WRONLY | O_CREAT, 0600) >= 0; }},
        {"open_for_reading", [] { return ::open("/etc/hostname", O_RDONLY) >= 0; }},
        {"unix_socket", [] { return ::socket(AF_UNIX, SOCK_STREAM, 0) >= 0; }},
        {"internet_socket", [] { return ::socket(AF_INET, SOCK_STREAM, 0) >= 0; }},
        {"run_a_program",
         [] {
             char* const args[] = {const_cast<char*>("/bin/true"), nullptr};
             ::execve("/bin/true", args, environ);
             return true; // only reached when refused... or not run at all
         }},
        {"executable_memory",
         [] {
             void* page =
                 ::mmap(nullptr, 4096, PROT_READ | PROT_EXEC, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
             return page != MAP_FAILED;
         }},
        {"signal_the_program", [parent] { return ::kill(parent, 0) == 0; }},
        {"new_process",
         [] {
             const pid_t child = ::fork();
             if (child == 0) {
                 ::_exit(0);
             }
             return child > 0;
         }},
        {"write_to_standard_output", [] { return ::write(STDOUT_FILENO, "x", 1) == 1; }},
    };
    for (const auto& [name, attempt] : attempts) {
        // execve that succeeds never comes back; one that fails does, with its errno set.
        errno = 0;
        const bool done = attempt() && !(std::strcmp(name, "run_a_program") == 0 && errno != 0);
        ::dprintf(STDERR_FILENO, "%s %s\n", name, done ? "allowed" : "refused");
    }
    // What the helper needs still works: memory, and writing on its socket.
    void* block = std::malloc(64 * 1024 * 1024);
    ::dprintf(STDERR_FILENO, "allocate %s\n", block != nullptr ? "allowed" : "refused");
    std::free(block);
    // As the helper ends: the leak check at exit would need a process of its own.
    ::_exit(0);
}
