// Recording through the real SDL: its disk driver reads the capture device's samples from
// a file (SDL_DISKAUDIOFILEIN), in the format the device was opened with, at the pace of
// a real device unless SDL_DISKAUDIODELAY says otherwise; past the file's end it sends
// silence. A PulseAudio of the test's own stands in for a desktop's sound server, with
// or without a microphone, which the test unplugs, pauses or kills.

#include "audio/sdl_sound_player.h"
#include "audio/sound_capture.h"
#include "disk_audio.h"
#include "private_pulseaudio.h"
#include "recording_cleanup.h"
#include "sound_helper_path.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <numbers>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace orthavel {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace testing_support;
using Samples = std::vector<std::int16_t>;

constexpr int kRate = SoundCapture::kRate;
constexpr auto kBlock = static_cast<std::size_t>(SoundCapture::kBlockSamples);

std::size_t samplesFor(double seconds)
{
    return static_cast<std::size_t>(std::lround(seconds * kRate));
}

// Silence, a 440 Hz tone at a quarter of full scale, silence: a word as a microphone
// would send it.
struct Word {
    double before = 0.4;
    double tone = 0.6;
    double after = 0.5;
    double amplitude = 8000;

    Samples samples() const
    {
        Samples s(samplesFor(before), 0);
        for (std::size_t k = 0; k < samplesFor(tone); ++k) {
            s.push_back(static_cast<std::int16_t>(std::lround(
                amplitude * std::sin(2 * std::numbers::pi * 440.0 * double(k) / kRate))));
        }
        s.resize(s.size() + samplesFor(after), 0);
        return s;
    }
};

// What one recording's callbacks were given, and on which threads.
class Watch {
public:
    std::function<void(float)> level()
    {
        return [this](float peak) {
            {
                const std::lock_guard lock(m_mutex);
                m_peaks.push_back(peak);
                m_times.push_back(std::chrono::steady_clock::now());
                m_threads.insert(std::this_thread::get_id());
            }
            m_changed.notify_all();
        };
    }
    std::function<void(Recording)> ended()
    {
        return [this](Recording recording) {
            {
                const std::lock_guard lock(m_mutex);
                m_ended.push_back(std::move(recording));
                m_threads.insert(std::this_thread::get_id());
            }
            m_changed.notify_all();
        };
    }

    // Waits up to `limit` for `done` to hold of what has come.
    bool waitFor(std::chrono::steady_clock::duration limit,
                 const std::function<bool(const Watch&)>& done)
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, limit, [&] { return done(*this); });
    }
    // The recording, once `ended` has had it; a generous guard catches one that never
    // ends.
    std::optional<Recording> recording(std::chrono::steady_clock::duration limit = 20s)
    {
        if (!waitFor(limit, [](const Watch& w) { return !w.m_ended.empty(); })) {
            return std::nullopt;
        }
        const std::lock_guard lock(m_mutex);
        return m_ended.front();
    }

    std::size_t levels() const
    {
        const std::lock_guard lock(m_mutex);
        return m_peaks.size();
    }
    std::vector<float> peaks() const
    {
        const std::lock_guard lock(m_mutex);
        return m_peaks;
    }
    std::size_t endings() const
    {
        const std::lock_guard lock(m_mutex);
        return m_ended.size();
    }
    std::set<std::thread::id> threads() const
    {
        const std::lock_guard lock(m_mutex);
        return m_threads;
    }
    // Level updates a second, from the first to the last.
    double levelRate() const
    {
        const std::lock_guard lock(m_mutex);
        const std::chrono::duration<double> span = m_times.back() - m_times.front();
        return double(m_times.size() - 1) / span.count();
    }

    // For waitFor's conditions, which run under the lock.
    std::size_t levelsSoFar() const { return m_peaks.size(); }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<float> m_peaks;
    std::vector<std::chrono::steady_clock::time_point> m_times;
    std::vector<Recording> m_ended;
    std::set<std::thread::id> m_threads;
};

class SoundCaptureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = fs::path(::testing::TempDir()) / ("orthavel-capture-" + std::to_string(::getpid()));
        fs::create_directories(m_dir);
    }
    void TearDown() override
    {
        for (const char* name : {"SDL_AUDIODRIVER", "SDL_DISKAUDIOFILEIN", "SDL_DISKAUDIOFILE",
                                 "SDL_DISKAUDIODELAY"}) {
            ::unsetenv(name);
        }
        fs::remove_all(m_dir);
    }

    // SDL's disk driver, its capture device reading `samples` (16-bit, this machine's byte
    // order, as the device is opened).
    void diskMicrophone(const Samples& samples, bool realTime = true)
    {
        const fs::path in = m_dir / "microphone.raw";
        std::ofstream(in, std::ios::binary)
            .write(reinterpret_cast<const char*>(samples.data()),
                   static_cast<std::streamsize>(samples.size() * sizeof(std::int16_t)));
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILEIN", in.c_str(), 1);
        ::setenv("SDL_DISKAUDIOFILE", (m_dir / "speaker.raw").c_str(), 1);
        if (!realTime) {
            ::setenv("SDL_DISKAUDIODELAY", "0", 1);
        }
    }

    fs::path m_dir;
};

// The peak of each block of the samples, as a level meter should show it.
std::vector<float> blockPeaks(const Samples& samples, std::size_t blocks)
{
    std::vector<float> peaks;
    for (std::size_t b = 0; b < blocks; ++b) {
        int peak = 0;
        for (std::size_t k = b * kBlock; k < (b + 1) * kBlock && k < samples.size(); ++k) {
            peak = std::max(peak, std::abs(int(samples[k])));
        }
        peaks.push_back(float(peak) / 32767.0f);
    }
    return peaks;
}

TEST_F(SoundCaptureTest, RecordsTheMicrophoneUntilStoppedAndTheRecordingCleansUp)
{
    const Samples word = Word{}.samples();
    diskMicrophone(word);
    Watch watch;
    SoundCapture capture;
    ASSERT_EQ(capture.unavailableReason(), "");
    std::string why;
    ASSERT_TRUE(capture.start(watch.level(), watch.ended(), &why)) << why;
    EXPECT_TRUE(capture.recording());
    // The whole word, and a tenth of a second of the silence after the file's end.
    const std::size_t enough = (word.size() + samplesFor(0.1)) / kBlock + 1;
    ASSERT_TRUE(watch.waitFor(10s, [&](const Watch& w) { return w.levelsSoFar() >= enough; }));
    capture.stop();
    EXPECT_FALSE(capture.recording());

    const std::optional<Recording> recording = watch.recording();
    ASSERT_TRUE(recording);
    EXPECT_EQ(recording->end, Recording::End::Stopped);
    EXPECT_EQ(recording->rate, kRate);
    ASSERT_GE(recording->samples.size(), word.size());
    EXPECT_TRUE(std::equal(word.begin(), word.end(), recording->samples.begin()));
    EXPECT_TRUE(std::all_of(recording->samples.begin() + std::ptrdiff_t(word.size()),
                            recording->samples.end(), [](std::int16_t v) { return v == 0; }));
    // Nothing of what came after stop(): the level had reported every block kept.
    EXPECT_LE(recording->samples.size(), watch.levels() * kBlock);

    // One level for each block, its peak; more than 20 a second.
    const std::vector<float> peaks = watch.peaks();
    const std::vector<float> expected = blockPeaks(recording->samples, peaks.size());
    for (std::size_t b = 0; b < peaks.size(); ++b) {
        ASSERT_NEAR(peaks[b], expected[b], 1e-6) << "block " << b;
    }
    EXPECT_GE(watch.levelRate(), 20.0);
    // Both callbacks on one thread, the capture's, not the caller's.
    const std::set<std::thread::id> threads = watch.threads();
    EXPECT_EQ(threads.size(), 1U);
    EXPECT_EQ(threads.count(std::this_thread::get_id()), 0U);
    EXPECT_EQ(watch.endings(), 1U);

    // Cleaned up: the tone and 60 ms either side, at the recording level, faded.
    const Samples clean = cleanUpRecording(recording->samples, recording->rate);
    EXPECT_NEAR(double(clean.size()), double(samplesFor(0.6 + 2 * kKeptSilenceSeconds)),
                double(samplesFor(0.002)));
    ASSERT_GT(clean.size(), samplesFor(0.5));
    double energy = 0;
    const std::size_t from = samplesFor(kKeptSilenceSeconds + 0.01);
    const std::size_t to = clean.size() - from;
    for (std::size_t k = from; k < to; ++k) {
        energy += double(clean[k]) * clean[k];
    }
    EXPECT_NEAR(20 * std::log10(std::sqrt(energy / double(to - from)) / 32768.0),
                kRecordingLevelDbfs, 0.1);
    EXPECT_EQ(clean.front(), 0);
    EXPECT_EQ(clean.back(), 0);
}

struct Limit {
    const char* name;
    friend void PrintTo(const Limit& c, std::ostream* os) { *os << c.name; }
    std::optional<std::chrono::milliseconds> limit; // none: the capture's own
    bool realTime;
};

class TimeLimitTest : public SoundCaptureTest, public ::testing::WithParamInterface<Limit> {};

TEST_P(TimeLimitTest, EndsTheRecordingAtItsLength)
{
    // A microphone that goes on sending a word over and over.
    Samples endless;
    const Samples word = Word{0.2, 0.3, 0.2, 12000}.samples();
    while (endless.size() < samplesFor(12.0)) {
        endless.insert(endless.end(), word.begin(), word.end());
    }
    diskMicrophone(endless, GetParam().realTime);
    Watch watch;
    SoundCapture capture = GetParam().limit ? SoundCapture(*GetParam().limit) : SoundCapture();
    ASSERT_TRUE(capture.start(watch.level(), watch.ended(), nullptr));

    const std::optional<Recording> recording = watch.recording();
    ASSERT_TRUE(recording);
    EXPECT_EQ(recording->end, Recording::End::TimeLimit);
    const auto limit = GetParam().limit.value_or(SoundCapture::kMaxLength);
    const auto length = static_cast<std::size_t>(kRate * limit / 1s);
    ASSERT_EQ(recording->samples.size(), length);
    EXPECT_TRUE(std::equal(recording->samples.begin(), recording->samples.end(), endless.begin()));
    EXPECT_FALSE(capture.recording());
    EXPECT_EQ(watch.endings(), 1U);
}

INSTANTIATE_TEST_SUITE_P(Limits, TimeLimitTest,
                         ::testing::Values(Limit{"ten_seconds_sent_at_once", std::nullopt, false},
                                           Limit{"a_shorter_limit_in_real_time",
                                                 std::chrono::milliseconds(400), true}),
                         CaseName());

TEST_F(SoundCaptureTest, ANewRecordingWaitsForTheLastToStop)
{
    diskMicrophone(Word{}.samples());
    Watch first;
    Watch second;
    SoundCapture capture;
    ASSERT_TRUE(capture.start(first.level(), first.ended(), nullptr));
    std::string why;
    EXPECT_FALSE(capture.start(second.level(), second.ended(), &why));
    EXPECT_EQ(why, "A recording is already under way.");
    ASSERT_TRUE(first.waitFor(10s, [](const Watch& w) { return w.levelsSoFar() >= 3; }));

    // Started at once after stop(): the disk driver has one capture device, which it
    // opens only once at a time, as some microphones do.
    capture.stop();
    ASSERT_TRUE(capture.start(second.level(), second.ended(), &why)) << why;
    const std::optional<Recording> stopped = first.recording();
    ASSERT_TRUE(stopped);
    EXPECT_EQ(stopped->end, Recording::End::Stopped);
    ASSERT_TRUE(second.waitFor(10s, [](const Watch& w) { return w.levelsSoFar() >= 3; }));
    capture.stop();
    const std::optional<Recording> again = second.recording();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->end, Recording::End::Stopped);
    EXPECT_EQ(first.endings(), 1U);
    EXPECT_EQ(second.endings(), 1U);
}

TEST_F(SoundCaptureTest, ARecordingUnderWayIsDroppedWithTheCapture)
{
    diskMicrophone(Word{}.samples());
    Watch watch;
    {
        SoundCapture capture;
        ASSERT_TRUE(capture.start(watch.level(), watch.ended(), nullptr));
        ASSERT_TRUE(watch.waitFor(10s, [](const Watch& w) { return w.levelsSoFar() >= 3; }));
    }
    const std::size_t levels = watch.levels();
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(watch.levels(), levels);
    EXPECT_EQ(watch.endings(), 0U);
}

// The player and the capture share SDL's audio: either may go while the other goes on.
TEST_F(SoundCaptureTest, GoesOnRecordingWhenThePlayerGoes)
{
    const Samples word = Word{}.samples();
    diskMicrophone(word);
    Watch watch;
    SoundCapture capture;
    {
        SdlSoundPlayer player({}, kSoundHelper);
        player.play(std::string(ORTHAVEL_SAMPLE_DIR) + "/friend.wav", "friend");
        player.waitUntilIdle();
        ASSERT_TRUE(capture.start(watch.level(), watch.ended(), nullptr));
        ASSERT_TRUE(watch.waitFor(10s, [](const Watch& w) { return w.levelsSoFar() >= 3; }));
    }
    const std::size_t enough = word.size() / kBlock + 1;
    ASSERT_TRUE(watch.waitFor(10s, [&](const Watch& w) { return w.levelsSoFar() >= enough; }));
    capture.stop();
    const std::optional<Recording> recording = watch.recording();
    ASSERT_TRUE(recording);
    EXPECT_EQ(recording->end, Recording::End::Stopped) << recording->reason;
    ASSERT_GE(recording->samples.size(), word.size());
    EXPECT_TRUE(std::equal(word.begin(), word.end(), recording->samples.begin()));
}

TEST_F(SoundCaptureTest, GoesOnPlayingWhenTheCaptureGoes)
{
    diskMicrophone(Word{}.samples());
    SdlSoundPlayer player({}, kSoundHelper);
    {
        Watch watch;
        SoundCapture capture;
        ASSERT_TRUE(capture.start(watch.level(), watch.ended(), nullptr));
        ASSERT_TRUE(watch.waitFor(10s, [](const Watch& w) { return w.levelsSoFar() >= 3; }));
        player.play(std::string(ORTHAVEL_SAMPLE_DIR) + "/friend.wav", "friend");
        player.waitUntilIdle();
    }
    // The driver writes in real time: the middle of the word comes after the capture went.
    const std::vector<char> middle = middleOf(fs::path(ORTHAVEL_SAMPLE_DIR) / "friend.wav");
    EXPECT_TRUE(contains(playedUntil(m_dir / "speaker.raw", middle), middle));
}

// ---- No microphone to record.

struct Unavailable {
    const char* name;
    friend void PrintTo(const Unavailable& c, std::ostream* os) { *os << c.name; }
    enum Setting { ServerWithOnlyAnOutput, NoSuchDriver, DiskFileMissing } setting;
    const char* reason;  // what unavailableReason() says: the start of it
    const char* refusal; // what start() says: the start of it
    CaptureProblem::Kind refusedAs;
};

class UnavailableTest : public SoundCaptureTest,
                        public ::testing::WithParamInterface<Unavailable> {};

TEST_P(UnavailableTest, SaysWhyAndDoesNotStart)
{
    std::optional<PrivatePulseAudio> server;
    switch (GetParam().setting) {
    case Unavailable::ServerWithOnlyAnOutput:
        server.emplace(PrivatePulseAudio::Microphone::None);
        ASSERT_TRUE(server->ready()) << "pulseaudio is missing or would not start; the set-up "
                                        "installs it";
        ::setenv("SDL_AUDIODRIVER", "pulseaudio", 1);
        break;
    case Unavailable::NoSuchDriver:
        ::setenv("SDL_AUDIODRIVER", "nosuchdriver", 1);
        break;
    case Unavailable::DiskFileMissing:
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILEIN", (m_dir / "missing.raw").c_str(), 1);
        break;
    }
    Watch watch;
    SoundCapture capture;
    const std::string reason = capture.unavailableReason();
    EXPECT_EQ(reason.rfind(GetParam().reason, 0), 0U) << reason;
    if (std::string(GetParam().reason).empty()) {
        EXPECT_EQ(reason, "");
    }
    // The same as a kind, for the windows to word; the English is that kind's.
    const CaptureProblem unavailable = capture.unavailable();
    EXPECT_EQ(englishText(unavailable), reason);
    EXPECT_EQ(unavailable.kind == CaptureProblem::Kind::None, reason.empty());
    std::string why;
    CaptureProblem refusal;
    EXPECT_FALSE(capture.start(watch.level(), watch.ended(), &why, &refusal));
    EXPECT_EQ(why.rfind(GetParam().refusal, 0), 0U) << why;
    EXPECT_EQ(refusal.kind, GetParam().refusedAs);
    EXPECT_EQ(englishText(refusal), why);
    EXPECT_FALSE(capture.recording());
}

// A microphone plugged in after the capture first looked, and pulled out again: the
// sound server's list of devices, which SDL follows, says so without a restart.
TEST_F(SoundCaptureTest, FollowsMicrophonesPluggedInAndPulledOut)
{
    PrivatePulseAudio server(PrivatePulseAudio::Microphone::None);
    ASSERT_TRUE(server.ready()) << "pulseaudio is missing or would not start; the set-up "
                                   "installs it";
    ::setenv("SDL_AUDIODRIVER", "pulseaudio", 1);
    SoundCapture capture;
    ASSERT_EQ(capture.unavailable().kind, CaptureProblem::Kind::NoMicrophone);
    const auto becomes = [&capture](CaptureProblem::Kind kind) {
        const auto end = std::chrono::steady_clock::now() + 20s;
        while (capture.unavailable().kind != kind && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(20ms);
        }
        return capture.unavailable().kind == kind;
    };
    ASSERT_TRUE(server.plugMicrophone());
    EXPECT_TRUE(becomes(CaptureProblem::Kind::None));
    ASSERT_TRUE(server.unplugMicrophone());
    EXPECT_TRUE(becomes(CaptureProblem::Kind::NoMicrophone));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnavailableTest,
    ::testing::Values(
        // Its monitor of the speakers is a source, but no microphone.
        Unavailable{"a_sound_server_with_only_an_output", Unavailable::ServerWithOnlyAnOutput,
                    "No microphone was found.", "No microphone was found.",
                    CaptureProblem::Kind::NoMicrophone},
        Unavailable{"no_sound_system", Unavailable::NoSuchDriver,
                    "The sound system could not be started (",
                    "The sound system could not be started (", CaptureProblem::Kind::NoSoundSystem},
        // Listed, but it will not open.
        Unavailable{"a_microphone_that_will_not_open", Unavailable::DiskFileMissing, "",
                    "The microphone could not be opened (", CaptureProblem::Kind::CannotOpen}),
    CaseName());

// ---- A microphone at a sound server, lost while recording.

struct Loss {
    const char* name;
    friend void PrintTo(const Loss& c, std::ostream* os) { *os << c.name; }
    std::function<void(PrivatePulseAudio&)> lose;
    Recording::End end;
    const char* reason;
    CaptureProblem::Kind kind;
};

class LostMicrophoneTest : public SoundCaptureTest, public ::testing::WithParamInterface<Loss> {};

TEST_P(LostMicrophoneTest, EndsTheRecordingAndSaysWhy)
{
    PrivatePulseAudio server(PrivatePulseAudio::Microphone::One);
    ASSERT_TRUE(server.ready()) << "pulseaudio is missing or would not start; the set-up "
                                   "installs it";
    ::setenv("SDL_AUDIODRIVER", "pulseaudio", 1);
    Watch watch;
    SoundCapture capture;
    ASSERT_EQ(capture.unavailableReason(), "");
    std::string why;
    ASSERT_TRUE(capture.start(watch.level(), watch.ended(), &why)) << why;
    ASSERT_TRUE(watch.waitFor(10s, [](const Watch& w) { return w.levelsSoFar() >= 5; }));

    GetParam().lose(server);
    const std::optional<Recording> recording = watch.recording();
    ASSERT_TRUE(recording);
    EXPECT_EQ(recording->end, GetParam().end);
    EXPECT_EQ(recording->reason, GetParam().reason);
    EXPECT_EQ(recording->problem.kind, GetParam().kind);
    // What came before is kept.
    EXPECT_GE(recording->samples.size(), 5 * kBlock);
    EXPECT_FALSE(capture.recording());
}

INSTANTIATE_TEST_SUITE_P(Cases, LostMicrophoneTest,
                         ::testing::Values(
                             // Not moved to the server's other source, its monitor of the speakers.
                             Loss{"unplugged",
                                  [](PrivatePulseAudio& s) { ASSERT_TRUE(s.unplugMicrophone()); },
                                  Recording::End::DeviceLost, "The microphone was disconnected.",
                                  CaptureProblem::Kind::Disconnected},
                             Loss{"the_sound_server_ended", [](PrivatePulseAudio& s) { s.kill(); },
                                  Recording::End::DeviceLost, "The microphone was disconnected.",
                                  CaptureProblem::Kind::Disconnected},
                             // SDL waits for the server as long as it is paused; let go on once the
                             // capture has given up on it.
                             Loss{"the_sound_server_stalled",
                                  [](PrivatePulseAudio& s) {
                                      s.pause();
                                      std::this_thread::sleep_for(SoundCapture::kStalledAfter + 1s);
                                      s.resume();
                                  },
                                  Recording::End::Failed, "The microphone stopped sending sound.",
                                  CaptureProblem::Kind::Stalled}),
                         CaseName());

} // namespace
} // namespace orthavel
