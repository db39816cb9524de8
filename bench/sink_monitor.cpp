// Times sounds where they are heard, from outside the program that makes them: reads a
// PulseAudio sink's monitor through `parec` in 2 ms fragments and, for each step, waits
// for the sink to fall silent, starts the step's command and reports the time from that
// start to the first sample above a whisper.
//
//   sink_monitor MONITOR_SOURCE STEPS_FILE
//
// Each line of STEPS_FILE is "PREPARE<TAB>TIMED": both run by /bin/sh -c, the first
// untimed (an empty one is skipped). One line is printed per step: the milliseconds from
// the start of TIMED to the first sound and how long it sounded, or "none" when nothing
// sounded within 3 s.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRate = 48000;
constexpr int kFragmentSamples = kRate * 2 / 1000;
// Above a whisper: silence at the sink is exact zeros, a word's first sounds are not.
constexpr int kThreshold = 64;

std::atomic<std::int64_t> g_firstRead{0}; // when the monitor first delivered, in ns
std::atomic<std::int64_t> g_lastSound{0}; // when the monitor last heard something
std::atomic<std::int64_t> g_armedAt{0};   // a step's start; 0 when none is timed
std::atomic<std::int64_t> g_onset{0};     // when the timed step was first heard
// The same two in samples of the monitor's stream, which no timing of the reads blurs.
std::atomic<std::int64_t> g_lastSoundSample{0};
std::atomic<std::int64_t> g_onsetSample{0};

std::int64_t nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
        .count();
}

pid_t run(const std::string& command, int out = -1)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (out >= 0) {
        posix_spawn_file_actions_adddup2(&actions, out, STDOUT_FILENO);
    }
    const char* argv[] = {"/bin/sh", "-c", command.c_str(), nullptr};
    pid_t pid = -1;
    if (posix_spawn(&pid, "/bin/sh", &actions, nullptr, const_cast<char**>(argv), environ) != 0) {
        pid = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

void listen(int fd)
{
    std::vector<std::int16_t> fragment(kFragmentSamples);
    std::int64_t samplesRead = 0;
    for (;;) {
        const ssize_t got = ::read(fd, fragment.data(), fragment.size() * sizeof(std::int16_t));
        if (got <= 0) {
            return;
        }
        const std::int64_t at = nowNs();
        std::int64_t never = 0;
        g_firstRead.compare_exchange_strong(never, at);
        const auto count = static_cast<std::size_t>(got) / sizeof(std::int16_t);
        // A sample reached the monitor as many samples before the read's end as follow
        // it in the fragment.
        const auto heardAt = [at, count](std::size_t k) {
            return at - static_cast<std::int64_t>(count - k) * 1'000'000'000 / kRate;
        };
        for (std::size_t k = 0; k < count; ++k) {
            if (std::abs(fragment[k]) > kThreshold) {
                const std::int64_t heard = heardAt(k);
                const std::int64_t armed = g_armedAt.load();
                std::int64_t none = 0;
                if (armed != 0 && heard >= armed && g_onset.compare_exchange_strong(none, heard)) {
                    g_onsetSample = samplesRead + static_cast<std::int64_t>(k);
                }
                break;
            }
        }
        for (std::size_t k = count; k-- > 0;) {
            if (std::abs(fragment[k]) > kThreshold) {
                g_lastSoundSample = samplesRead + static_cast<std::int64_t>(k) + 1;
                g_lastSound = heardAt(k + 1);
                break;
            }
        }
        samplesRead += static_cast<std::int64_t>(count);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: sink_monitor MONITOR_SOURCE STEPS_FILE\n");
        return 2;
    }
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) {
        return 1;
    }
    const pid_t recorder = run("exec parec --device='" + std::string(argv[1]) +
                                   "' --latency-msec=2 --raw --format=s16le --rate=48000 "
                                   "--channels=1",
                               pipeFds[1]);
    ::close(pipeFds[1]);
    if (recorder < 0) {
        return 1;
    }
    std::thread listener(listen, pipeFds[0]);
    // parec's first reads come late and in bulk; timing starts once they flow.
    const auto warmUp = Clock::now() + std::chrono::seconds(10);
    while ((g_firstRead.load() == 0 || nowNs() - g_firstRead.load() < 1'000'000'000) &&
           Clock::now() < warmUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::ifstream steps(argv[2]);
    for (std::string line; std::getline(steps, line);) {
        const auto tab = line.find('\t');
        const std::string prepare = tab == std::string::npos ? "" : line.substr(0, tab);
        const std::string timed = tab == std::string::npos ? line : line.substr(tab + 1);
        if (!prepare.empty()) {
            const pid_t p = run(prepare);
            ::waitpid(p, nullptr, 0);
        }
        // 300 ms of silence first, so that the last step's sound is not taken for this one.
        const auto quietSince = [] { return nowNs() - g_lastSound.load(); };
        const auto giveUp = Clock::now() + std::chrono::seconds(10);
        while (quietSince() < 300'000'000 && Clock::now() < giveUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        g_onset = 0;
        const std::int64_t start = nowNs();
        g_armedAt = start;
        const pid_t p = run(timed);
        const auto deadline = Clock::now() + std::chrono::seconds(3);
        while (g_onset.load() == 0 && Clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        g_armedAt = 0;
        const std::int64_t onset = g_onset.load();
        ::waitpid(p, nullptr, 0);
        if (onset == 0) {
            std::printf("none\n");
        } else {
            // The sound lasts until 300 ms of silence: a gap or an underrun in it would
            // make it longer than the sound itself.
            const auto giveUpEnd = Clock::now() + std::chrono::seconds(10);
            while (quietSince() < 300'000'000 && Clock::now() < giveUpEnd) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            const std::int64_t samples = g_lastSoundSample.load() - g_onsetSample.load();
            std::printf("%.1f %.1f\n", static_cast<double>(onset - start) / 1e6,
                        1000.0 * static_cast<double>(samples) / kRate);
        }
        std::fflush(stdout);
    }
    ::kill(recorder, SIGTERM);
    ::waitpid(recorder, nullptr, 0);
    listener.join();
    return 0;
}
