#pragma once

// A sound server of the test's own: PulseAudio in a folder under the test's TMPDIR, with
// one output (a null sink, whose monitor is no microphone) and, when asked, a microphone
// (a null source, which sends silence at its own pace). SDL's pulseaudio driver is
// pointed at it through PULSE_SERVER. The test unplugs the microphone, pauses the server
// or kills it, to show what the capture makes of each.

#include "spawn_logged.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace orthavel::testing_support {

class PrivatePulseAudio {
public:
    enum class Microphone { None, One };

    explicit PrivatePulseAudio(Microphone microphone)
        : m_dir(std::filesystem::path(::testing::TempDir()) /
                ("orthavel-pulse-" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        std::vector<std::string> args{"pulseaudio",
                                      "-n",
                                      "--daemonize=no",
                                      "--exit-idle-time=-1",
                                      "--disallow-exit",
                                      "--use-pid-file=no",
                                      "--log-target=stderr",
                                      "-L",
                                      "module-null-sink sink_name=out"};
        if (microphone == Microphone::One) {
            args.insert(args.end(), {"-L", "module-null-source source_name=microphone"});
        }
        // Loaded last: once its socket takes connections, the devices are there.
        args.insert(args.end(), {"-L", "module-native-protocol-unix socket=" + socket()});
        m_pid = spawn(args, m_dir / "pulseaudio.log");
        ::setenv("PULSE_SERVER", ("unix:" + socket()).c_str(), 1);
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (m_pid > 0 && !takesConnections() && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        m_ready = m_pid > 0 && takesConnections();
    }
    ~PrivatePulseAudio()
    {
        stop(SIGTERM);
        ::unsetenv("PULSE_SERVER");
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }
    PrivatePulseAudio(const PrivatePulseAudio&) = delete;
    PrivatePulseAudio& operator=(const PrivatePulseAudio&) = delete;

    bool ready() const { return m_ready; }

    // The microphone's module unloaded, as a USB microphone is pulled out; true once done.
    bool unplugMicrophone() const
    {
        return run({"pactl", "--server=unix:" + socket(), "unload-module", "module-null-source"}) ==
               0;
    }
    // A microphone plugged in (a null source loaded); true once done.
    bool plugMicrophone() const
    {
        return run({"pactl", "--server=unix:" + socket(), "load-module", "module-null-source",
                    "source_name=microphone"}) == 0;
    }
    void pause() const { ::kill(m_pid, SIGSTOP); }
    void resume() const { ::kill(m_pid, SIGCONT); }
    void kill() { stop(SIGKILL); }

private:
    void stop(int signal)
    {
        if (m_pid > 0) {
            ::kill(m_pid, signal);
            ::kill(m_pid, SIGCONT);
            ::waitpid(m_pid, nullptr, 0);
            m_pid = -1;
        }
    }

    std::string socket() const { return (m_dir / "native").string(); }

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

    pid_t spawn(const std::vector<std::string>& args, const std::filesystem::path& output) const
    {
        return testing_support::spawnLogged(args, output);
    }

    int run(const std::vector<std::string>& args) const
    {
        return testing_support::runLogged(args, m_dir / "pactl.log");
    }

    std::filesystem::path m_dir;
    pid_t m_pid = -1;
    bool m_ready = false;
};

} // namespace orthavel::testing_support
