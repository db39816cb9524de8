// The time from Record to the level meter's first update: from SoundCapture::start() to
// its first level callback, through SDL to whatever sound server SDL finds. Each round is
// a capture of its own, asked first whether a microphone is there, as the editor asks
// when it opens; only start() onwards is timed. One round before them is not counted:
// the first recording from a sound server's source after its start.
//
//   capture_latency ROUNDS     prints one line a round: the milliseconds to the first level

#include "audio/sound_capture.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

// The milliseconds from start() to the first level, or a negative number when none came
// within 3 s (and why on stderr).
double round()
{
    orthavel::SoundCapture capture;
    if (const std::string reason = capture.unavailableReason(); !reason.empty()) {
        std::fprintf(stderr, "capture_latency: %s\n", reason.c_str());
        return -1;
    }
    std::mutex mutex;
    std::condition_variable changed;
    Clock::time_point first{};
    bool leveled = false;
    bool ended = false;
    std::string why;
    const Clock::time_point started = Clock::now();
    const bool ok = capture.start(
        [&](float) {
            const Clock::time_point now = Clock::now();
            const std::lock_guard lock(mutex);
            if (!leveled) {
                first = now;
                leveled = true;
                changed.notify_all();
            }
        },
        [&](orthavel::Recording) {
            const std::lock_guard lock(mutex);
            ended = true;
            changed.notify_all();
        },
        &why);
    if (!ok) {
        std::fprintf(stderr, "capture_latency: %s\n", why.c_str());
        return -1;
    }
    std::unique_lock lock(mutex);
    changed.wait_for(lock, std::chrono::seconds(3), [&] { return leveled; });
    lock.unlock();
    capture.stop();
    lock.lock();
    changed.wait(lock, [&] { return ended; });
    if (!leveled) {
        std::fprintf(stderr, "capture_latency: no level within 3 s\n");
        return -1;
    }
    return std::chrono::duration<double, std::milli>(first - started).count();
}

} // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 20;
    if (round() < 0) {
        return 1;
    }
    for (int k = 0; k < rounds; ++k) {
        const double ms = round();
        if (ms < 0) {
            return 1;
        }
        std::printf("%.2f\n", ms);
    }
    return 0;
}
