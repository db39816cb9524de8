#pragma once

// A print service of the test's own: cupsd in a folder under the test's TMPDIR, with one
// queue, the default, that writes each job to a file. The test pauses, kills and starts
// it again to show what the submission makes of a service that stops answering.

#include "spawn_logged.h"

#include <cups/cups.h>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace orthavel::testing_support {

class PrivateCupsd {
public:
    // libcups keeps the service's address for each thread once it has read it, so the
    // folder is the same for every test of the process.
    PrivateCupsd()
        : m_dir(std::filesystem::path(::testing::TempDir()) /
                ("orthavel-cupsd-" + std::to_string(::getpid())))
    {
        namespace fs = std::filesystem;
        fs::remove_all(m_dir);
        for (const char* sub : {"spool", "tmp", "cache", "state", "log", "ppd", "out"}) {
            fs::create_directories(m_dir / sub);
        }
        // cupsd's filters run as the lp user, who must reach these folders.
        fs::permissions(m_dir, fs::perms(0755));
        fs::permissions(m_dir / "out", fs::perms(0777));
        fs::permissions(m_dir / "tmp", fs::perms(01777));
        const std::string dir = m_dir.string();
        std::ofstream(m_dir / "cupsd.conf") << "Listen " << socket() << "\n"
                                            << "LogLevel warn\nBrowsing No\nWebInterface No\n"
                                            // Written down at once, to outlive a kill.
                                            << "DirtyCleanInterval 0\n"
                                            << "DefaultAuthType None\n"
                                            << "<Location />\n  Order allow,deny\n  Allow all\n"
                                            << "</Location>\n<Policy default>\n  <Limit All>\n"
                                            << "    Order deny,allow\n    Allow all\n"
                                            << "  </Limit>\n</Policy>\n";
        std::ofstream(m_dir / "cups-files.conf")
            << "ServerRoot " << dir << "\nRequestRoot " << dir << "/spool\nTempDir " << dir
            << "/tmp\nCacheDir " << dir << "/cache\nStateDir " << dir
            << "/state\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\nAccessLog " << dir
            << "/log/access_log\nErrorLog " << dir << "/log/error_log\nPageLog " << dir
            << "/log/page_log\nFileDevice Yes\n";
        ::setenv("CUPS_SERVER", socket().c_str(), 1);
        const bool started = start();
        // The queue, made the default; cupsd writes it down within a second or so, and it
        // must be written down to outlive a kill.
        const std::string device = "file://" + printed().string();
        const auto added = [&] {
            return run({"lpadmin", "-p", "pdfout", "-E", "-v", device, "-m",
                        "drv:///sample.drv/generic.ppd"}) == 0 &&
                   run({"lpadmin", "-d", "pdfout"}) == 0;
        };
        m_ready = started && waitFor(std::chrono::seconds(20), added) &&
                  waitFor(std::chrono::seconds(20), [&] { return written(); });
    }
    ~PrivateCupsd()
    {
        stop(SIGTERM);
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }
    PrivateCupsd(const PrivateCupsd&) = delete;
    PrivateCupsd& operator=(const PrivateCupsd&) = delete;

    // Whether it runs with its queue set up.
    bool ready() const { return m_ready; }
    std::filesystem::path printed() const { return m_dir / "out" / "pdfout.ps"; }

    void pause() { ::kill(m_pid, SIGSTOP); }
    void resume() { ::kill(m_pid, SIGCONT); }
    void kill() { stop(SIGKILL); }

    // Starts it (again, after a kill) and waits until it takes connections.
    bool start()
    {
        const std::string dir = m_dir.string();
        m_pid = spawn({"cupsd", "-f", "-c", dir + "/cupsd.conf", "-s", dir + "/cups-files.conf"},
                      m_dir / "log" / "cupsd.out");
        return waitFor(std::chrono::seconds(20), [&] { return takesConnections(); });
    }

    // Whether cupsd has written job `id` down (so that it outlives a kill).
    bool jobWritten(int id) const
    {
        char name[16];
        std::snprintf(name, sizeof name, "c%05d", id);
        return std::filesystem::exists(m_dir / "spool" / name);
    }

    // The state of job `id` as the running service reports it; nothing when it does not
    // know the job. Only to be asked of a service that answers.
    std::optional<int> jobState(int id) const
    {
        http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC,
                                    HTTP_ENCRYPTION_IF_REQUESTED, 1, 5000, nullptr);
        if (http == nullptr) {
            return std::nullopt;
        }
        cups_job_t* jobs = nullptr;
        const int count = cupsGetJobs2(http, &jobs, nullptr, 0, CUPS_WHICHJOBS_ALL);
        std::optional<int> state;
        for (int k = 0; k < count; ++k) {
            if (jobs[k].id == id) {
                state = jobs[k].state;
            }
        }
        cupsFreeJobs(count, jobs);
        httpClose(http);
        return state;
    }

    std::string errorLog() const
    {
        std::ifstream in(m_dir / "log" / "error_log");
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    template <class Condition>
    static bool waitFor(std::chrono::steady_clock::duration limit, Condition condition)
    {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!condition()) {
            if (std::chrono::steady_clock::now() >= end) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return true;
    }

private:
    std::string socket() const { return (m_dir / "cups.sock").string(); }

    bool takesConnections() const
    {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        socket().copy(address.sun_path, sizeof address.sun_path - 1);
        const bool connected =
            ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        ::close(fd);
        return connected;
    }

    bool written() const
    {
        std::ifstream in(m_dir / "printers.conf");
        const std::string text{std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>()};
        return text.find("<DefaultPrinter pdfout>") != std::string::npos;
    }

    void stop(int signal)
    {
        if (m_pid > 0) {
            ::kill(m_pid, signal);
            ::kill(m_pid, SIGCONT);
            ::waitpid(m_pid, nullptr, 0);
            m_pid = -1;
        }
    }

    pid_t spawn(const std::vector<std::string>& args, const std::filesystem::path& output) const
    {
        return testing_support::spawnLogged(args, output);
    }

    // Runs a command of the print service's own to its end; its exit status.
    int run(const std::vector<std::string>& args) const
    {
        return testing_support::runLogged(args, m_dir / "log" / "commands.out");
    }

    std::filesystem::path m_dir;
    pid_t m_pid = -1;
    bool m_ready = false;
};

} // namespace orthavel::testing_support
