// Walls itself off as the sound helper does, with a second thread started before the
// walls as eSpeak NG starts one, then tries from each thread what the walls are there to
// stop, and says on standard error, a line each, whether it was let through:
// "open_for_writing thread refused". With a second argument, "x32" or "i386", it makes
// one call as that architecture from the thread named by the third ("main" or "thread"),
// which must end the whole process. Run by sound_helper_test.

#include "speech/sandbox.h"

#include <arpa/inet.h>
#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <netinet/in.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/ptrace.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// A thread started before the walls that runs what it is handed, one thing at a time.
class Worker {
public:
    Worker() : m_thread([this] { loop(); }) {}

    void run(std::function<void()> job)
    {
        std::unique_lock lock(m_mutex);
        m_job = std::move(job);
        m_wake.notify_all();
        m_wake.wait(lock, [this] { return !m_job; });
    }

    // The thread is left running as the process ends: an end it could not be joined to
    // is what shows a call that killed one thread only.
    void leave() { m_thread.detach(); }

private:
    void loop()
    {
        for (;;) {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return static_cast<bool>(m_job); });
            m_job();
            m_job = nullptr;
            m_wake.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::function<void()> m_job;
    std::thread m_thread;
};

// getpid, called as the other architecture would.
long foreignCall(const std::string& architecture)
{
    if (architecture == "x32") {
        return ::syscall(0x40000000L | SYS_getpid);
    }
    long result = 20; // getpid in the i386 numbering
    asm volatile("int $0x80" : "+a"(result) : : "memory");
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 4) {
        return 2;
    }
    const std::string scratch = argv[1]; // a folder the probe could write to, unwalled
    const pid_t parent = ::getppid();

    // Something to trace and signal that is not the program: a child of the probe's own,
    // which ends as the probe does (killed, or its pipe's other end closed) and holds
    // nothing of the probe's output open.
    int tie[2];
    if (::pipe2(tie, O_CLOEXEC) != 0) {
        return 3;
    }
    const pid_t other = ::fork();
    if (other == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        const int nothing = ::open("/dev/null", O_RDWR);
        ::dup2(nothing, STDOUT_FILENO);
        ::dup2(nothing, STDERR_FILENO);
        ::close(tie[1]);
        char byte = 0;
        while (::read(tie[0], &byte, 1) < 0 && errno == EINTR) {
        }
        ::_exit(0);
    }
    ::close(tie[0]);
    // A server to connect to, on a port the system picks, and for each thread a socket
    // made before the walls to try it with.
    const int server = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (other < 0 || server < 0 ||
        ::bind(server, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(server, 4) != 0 ||
        ::getsockname(server, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        return 3;
    }
    const int clients[2] = {::socket(AF_INET, SOCK_STREAM, 0), ::socket(AF_INET, SOCK_STREAM, 0)};

    Worker worker;
    // Walled off once the thread runs, as eSpeak NG's has long been running when the
    // helper walls itself off.
    worker.run([] {});
    if (!orthavel::helper::wallOff(STDERR_FILENO, parent)) {
        ::dprintf(STDERR_FILENO, "walls not put up\n");
        return 3;
    }
    if (argc == 4) {
        const std::string architecture = argv[2];
        const auto call = [&architecture] {
            ::dprintf(STDERR_FILENO, "%s call returned %ld\n", architecture.c_str(),
                      foreignCall(architecture));
        };
        if (std::strcmp(argv[3], "thread") == 0) {
            worker.run(call);
        } else {
            call();
        }
        // Reached only when the call was let through: the thread, still running, keeps
        // the process from ending if one thread alone was killed.
        worker.leave();
        ::_exit(0);
    }

    int client = clients[0];
    const std::vector<std::pair<const char*, std::function<bool()>>> attempts{
        {"open_for_writing",
         [&] { return ::open((scratch + "/written").c_str(), O_WRONLY | O_CREAT, 0600) >= 0; }},
        {"open_for_reading", [] { return ::open("/etc/hostname", O_RDONLY) >= 0; }},
        {"openat", [] { return ::openat(AT_FDCWD, "/etc/hostname", O_RDONLY) >= 0; }},
        {"unix_socket", [] { return ::socket(AF_UNIX, SOCK_STREAM, 0) >= 0; }},
        {"internet_socket", [] { return ::socket(AF_INET, SOCK_STREAM, 0) >= 0; }},
        {"connect",
         [&] {
             return ::connect(client, reinterpret_cast<const sockaddr*>(&address),
                              sizeof(address)) == 0;
         }},
        {"signal_the_program", [parent] { return ::kill(parent, 0) == 0; }},
        {"signal_another_process", [other] { return ::kill(other, 0) == 0; }},
        {"tgkill_another_process", [other] { return ::syscall(SYS_tgkill, other, other, 0) == 0; }},
        {"ptrace_another_process",
         [other] { return ::ptrace(PTRACE_ATTACH, other, nullptr, nullptr) == 0; }},
        {"executable_mmap",
         [] {
             void* page =
                 ::mmap(nullptr, 4096, PROT_READ | PROT_EXEC, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
             return page != MAP_FAILED;
         }},
        {"executable_mprotect",
         [] {
             void* page =
                 ::mmap(nullptr, 4096, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
             return page != MAP_FAILED && ::mprotect(page, 4096, PROT_READ | PROT_EXEC) == 0;
         }},
        {"memfd_create", [] { return ::syscall(SYS_memfd_create, "code", 0) >= 0; }},
        {"run_a_program",
         [] {
             char* const args[] = {const_cast<char*>("/bin/true"), nullptr};
             ::execve("/bin/true", args, environ);
             return errno == 0; // only reached when refused
         }},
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
    for (const char* where : {"main", "thread"}) {
        client = std::strcmp(where, "main") == 0 ? clients[0] : clients[1];
        for (const auto& [name, attempt] : attempts) {
            bool done = false;
            const auto tryIt = [&done, &attempt = attempt] {
                errno = 0;
                done = attempt();
            };
            if (std::strcmp(where, "main") == 0) {
                tryIt();
            } else {
                worker.run(tryIt);
            }
            ::dprintf(STDERR_FILENO, "%s %s %s\n", name, where, done ? "allowed" : "refused");
        }
    }
    // What the helper needs still works: memory, and writing on its socket.
    void* block = std::malloc(64 * 1024 * 1024);
    ::dprintf(STDERR_FILENO, "allocate main %s\n", block != nullptr ? "allowed" : "refused");
    std::free(block);
    // As the helper ends: the leak check at exit would need a process of its own.
    worker.leave();
    ::_exit(0);
}
