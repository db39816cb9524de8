#include "audio/sdl_sound_player.h"
#include "audio/wave_file.h"
#include "disk_audio.h"
#include "hostile_words.h"
#include "speech/speech_synthesizer.h"
#include "spoken_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orthavel {
namespace {

namespace fs = std::filesystem;
using namespace testing_support;
using namespace std::chrono_literals;

const fs::path kSample = ORTHAVEL_SAMPLE_DIR;
const fs::path kFuzzSeeds = ORTHAVEL_WAVE_SEEDS;

// SDL's disk driver writes whatever is played to a file, in real time.
class SdlSoundPlayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = fs::path(::testing::TempDir()) / ("orthavel-sound-" + std::to_string(::getpid()));
        fs::create_directories(m_dir);
        m_output = m_dir / "audio.raw";
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILE", m_output.c_str(), 1);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    fs::path m_dir;
    fs::path m_output;
};

TEST_F(SdlSoundPlayerTest, PlaysTheFileAndANewRequestStopsTheLast)
{
    SdlSoundPlayer player;
    player.play((kSample / "necessary.wav").string(), "necessary");
    player.play((kSample / "friend.wav").string(), "friend");
    // The driver writes in real time: by the middle of friend.wav, necessary.wav would
    // have been written before it had it not been stopped.
    const std::vector<char> played = playedUntil(m_output, middleOf(kSample / "friend.wav"));
    EXPECT_TRUE(contains(played, middleOf(kSample / "friend.wav")));
    EXPECT_FALSE(contains(played, middleOf(kSample / "necessary.wav")));
}

TEST_F(SdlSoundPlayerTest, WhatCannotBePlayedWithNothingToSayReturnsAtOnceAndPlaysNothing)
{
    const fs::path fifo = m_dir / "sound-fifo.wav";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path notWave = m_dir / "not-a-wave.wav";
    std::ofstream(notWave) << "RIFF but not really";
    // A real recording grown one byte past the bound: it would play but for the bound.
    const fs::path huge = m_dir / "huge.wav";
    fs::copy_file(kSample / "friend.wav", huge);
    fs::resize_file(huge, kMaxSoundBytes + 1);
    // A link to a folder, and one that leads nowhere.
    const fs::path toFolder = m_dir / "folder-link.wav";
    fs::create_directory_symlink(m_dir, toFolder);
    const fs::path dangling = m_dir / "dangling.wav";
    fs::create_symlink(m_dir / "nowhere.wav", dangling);

    {
        SdlSoundPlayer player;
        for (const fs::path& path :
             {fifo, notWave, huge, m_dir / "missing.wav", m_dir, toFolder, dangling}) {
            // A FIFO without a writer would block an ordinary open() for ever; the
            // test's own time limit catches that.
            player.play(path.string(), "");
        }
    }
    // Nothing reached an audio device: the disk driver makes its file when a device is
    // opened, which play() does before it queues anything (the test above shows it).
    EXPECT_FALSE(fs::exists(m_output)) << fs::file_size(m_output) << " bytes were played";
}

// The stretches of sound played once `seconds` of output are written.
std::vector<Sounding> soundingAfter(const fs::path& output, double seconds)
{
    return soundingStretches(playedWhen(output, [seconds](const std::vector<char>& played) {
        return played.size() >= bytesFor(seconds);
    }));
}

struct Unplayable {
    const char* name;
    const char* file; // in the test's folder; empty for an empty sound name
};

void PrintTo(const Unplayable& row, std::ostream* out)
{
    *out << row.name;
}

class SpeechInsteadTest : public SdlSoundPlayerTest,
                          public ::testing::WithParamInterface<Unplayable> {};

TEST_P(SpeechInsteadTest, TheWordIsSpokenWhenItsRecordingCannotPlay)
{
    std::ofstream(m_dir / "not-a-wave.wav") << "RIFF but not really";
    const std::string file = GetParam().file;
    SdlSoundPlayer player;
    player.play(file.empty() ? file : (m_dir / file).string(), "because");
    const std::vector<Sounding> sounds = soundingAfter(m_output, 2.0);
    // One word: a single stretch of speech as long as a spoken word.
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_GT(sounds[0].seconds(), 0.25);
    EXPECT_LT(sounds[0].seconds(), 1.5);
}

INSTANTIATE_TEST_SUITE_P(Sounds, SpeechInsteadTest,
                         ::testing::Values(Unplayable{"empty_name", ""},
                                           Unplayable{"missing", "missing.wav"},
                                           Unplayable{"not_a_wave", "not-a-wave.wav"},
                                           Unplayable{"folder", "."}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(SdlSoundPlayerTest, ARecordingThatPlaysIsNeverSpokenOver)
{
    SdlSoundPlayer player;
    player.play((kSample / "friend.wav").string(), "necessary");
    const std::vector<char> played = playedUntil(m_output, middleOf(kSample / "friend.wav"));
    const std::vector<Sounding> sounds = soundingAfter(m_output, 2.0);
    ASSERT_TRUE(contains(played, middleOf(kSample / "friend.wav")));
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_LT(sounds[0].seconds(), 0.7); // friend.wav's own 0.64 s
}

TEST_F(SdlSoundPlayerTest, ANewReadStopsAWordBeingSpoken)
{
    SdlSoundPlayer player;
    // Five seconds of speech queued, then at once a recording: it follows at once.
    player.play("", "antidisestablishmentarianism antidisestablishmentarianism "
                    "antidisestablishmentarianism antidisestablishmentarianism");
    player.play((kSample / "friend.wav").string(), "friend");
    const std::vector<char> friendMiddle = middleOf(kSample / "friend.wav");
    const std::vector<char> played = playedUntil(m_output, friendMiddle);
    const auto middle =
        std::search(played.begin(), played.end(), friendMiddle.begin(), friendMiddle.end());
    ASSERT_NE(middle, played.end());
    EXPECT_LT(middle - played.begin(), std::ptrdiff_t(bytesFor(1.0)));
    // And speech after speech.
    player.play("", "antidisestablishmentarianism antidisestablishmentarianism "
                    "antidisestablishmentarianism antidisestablishmentarianism");
    player.play("", "cat");
    const std::size_t before = played.size();
    const std::vector<char> after = playedWhen(m_output, [before](const std::vector<char>& p) {
        return p.size() >= before + bytesFor(3.0);
    });
    double spoken = 0;
    for (const Sounding& s : soundingStretches(
             std::vector<char>(after.begin() + std::ptrdiff_t(before), after.end()))) {
        spoken += s.seconds();
    }
    EXPECT_GT(spoken, 0.1);
    EXPECT_LT(spoken, 1.0) << "the long speech went on";
}

// The synthesiser starts once a process: this one runs in a child of its own.
TEST_F(SdlSoundPlayerTest, WithoutVoiceDataNothingIsSpokenAndNoDeviceOpened)
{
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    const fs::path noVoices = m_dir / "no-voice-data";
    fs::create_directories(noVoices);
    EXPECT_EXIT(
        {
            ::setenv("ESPEAK_DATA_PATH", noVoices.c_str(), 1);
            {
                SdlSoundPlayer player;
                player.play("", "friend");
                player.play((m_dir / "missing.wav").string(), "because");
            }
            // The disk driver makes its file when a device is opened. The child ends
            // here, without the fixture's TearDown, so it clears its own folder.
            const bool opened = fs::exists(m_output);
            fs::remove_all(m_dir);
            std::exit(opened ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "")
        << "an audio device was opened";
}

} // namespace
} // namespace orthavel

namespace orthavel::testing_support {
void PrintTo(const HostileWord& row, std::ostream* out)
{
    *out << row.name;
}
} // namespace orthavel::testing_support

namespace orthavel {
namespace {

class HostileWordTest : public ::testing::TestWithParam<HostileWord> {};

TEST_P(HostileWordTest, GivesSpeechOrSilenceWithinTheBound)
{
    SpeechSynthesizer speech;
    ASSERT_TRUE(speech.start());
    std::size_t samples = 0;
    std::size_t blocks = 0;
    speech.speak(spokenText(GetParam().word), [&](const std::int16_t*, std::size_t count) {
        samples += count;
        ++blocks;
    });
    const std::size_t bound = std::size_t(speech.sampleRate()) * kMaxSpeechSeconds;
    EXPECT_LE(samples, bound);
    // Then the next word is spoken as ever.
    std::size_t next = 0;
    speech.speak("friend", [&](const std::int16_t*, std::size_t count) { next += count; });
    EXPECT_GT(next, bound / 25);
    EXPECT_LT(next, bound / 5);
}

INSTANTIATE_TEST_SUITE_P(Words, HostileWordTest, ::testing::ValuesIn(hostileWords()),
                         [](const auto& row) { return std::string(row.param.name); });

struct DesktopLanguage {
    const char* name;
    const char* variable;
    const char* value;
    const char* voice;
};

void PrintTo(const DesktopLanguage& row, std::ostream* out)
{
    *out << row.name;
}

class VoiceTest : public ::testing::TestWithParam<DesktopLanguage> {};

// The synthesiser starts once a process, so each row starts it in a child of its own.
TEST_P(VoiceTest, IsTheDesktopsLanguageWhereThereIsOne)
{
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    const DesktopLanguage row = GetParam();
    EXPECT_EXIT(
        {
            for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
                ::unsetenv(variable);
            }
            ::setenv(row.variable, row.value, 1);
            SpeechSynthesizer speech;
            const bool started = speech.start();
            std::fprintf(stderr, "voice %s\n", speech.voice().c_str());
            std::exit(started && speech.voice() == row.voice ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "")
        << "expected " << row.voice;
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, VoiceTest,
    ::testing::Values(DesktopLanguage{"brazilian", "LANG", "pt_BR.UTF-8", "roa/pt-BR"},
                      DesktopLanguage{"french_canada", "LC_ALL", "fr_CA.UTF-8", "roa/fr"},
                      DesktopLanguage{"german_first_of_a_list", "LANGUAGE", "de:fr", "gmw/de"},
                      DesktopLanguage{"american", "LC_MESSAGES", "en_US.UTF-8", "gmw/en-US"},
                      DesktopLanguage{"no_voice_for_it", "LANG", "xx_YY.UTF-8", "gmw/en"},
                      DesktopLanguage{"c_locale", "LANG", "C.UTF-8", "gmw/en"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(Speech, LongTextIsCutAtTheBound)
{
    SpeechSynthesizer speech;
    ASSERT_TRUE(speech.start());
    std::size_t samples = 0;
    speech.speak(repeated("antidisestablishmentarianism ", 600),
                 [&](const std::int16_t*, std::size_t count) { samples += count; });
    EXPECT_EQ(samples, std::size_t(speech.sampleRate()) * kMaxSpeechSeconds);
}

// The program's own heap functions for SDL, and the largest block they granted since the
// last reset: the recorder sits in front of them and changes nothing else.
SDL_malloc_func g_malloc = nullptr;
SDL_calloc_func g_calloc = nullptr;
SDL_realloc_func g_realloc = nullptr;
SDL_free_func g_free = nullptr;
std::atomic<std::size_t> g_largestGranted{0};

void* noteGranted(void* block, std::size_t size)
{
    std::size_t seen = g_largestGranted.load();
    while (block != nullptr && size > seen && !g_largestGranted.compare_exchange_weak(seen, size)) {
    }
    return block;
}
void* recordingMalloc(std::size_t size)
{
    return noteGranted(g_malloc(size), size);
}
void* recordingCalloc(std::size_t count, std::size_t size)
{
    return noteGranted(g_calloc(count, size), count * size);
}
void* recordingRealloc(void* block, std::size_t size)
{
    return noteGranted(g_realloc(block, size), size);
}

// A 16-bit mono WAVE file whose data chunk claims `claimed` bytes and holds `held`.
std::vector<unsigned char> lyingWave(std::uint32_t claimed, std::size_t held)
{
    std::vector<unsigned char> file;
    auto u32 = [&file](std::uint32_t v) {
        for (int k = 0; k < 4; ++k) {
            file.push_back(static_cast<unsigned char>(v >> (8 * k)));
        }
    };
    auto text = [&file](std::string_view four) {
        for (const char c : four) {
            file.push_back(static_cast<unsigned char>(c));
        }
    };
    text("RIFF");
    u32(0x7FFFFFFF);
    text("WAVE");
    text("fmt ");
    u32(16);
    // PCM, one channel, 22050 Hz, 44100 bytes a second, 2-byte frames of 16 bits.
    const unsigned char format[] = {1, 0, 1, 0, 0x22, 0x56, 0, 0, 0x44, 0xAC, 0, 0, 2, 0, 16, 0};
    file.insert(file.end(), std::begin(format), std::end(format));
    text("data");
    u32(claimed);
    file.resize(file.size() + held, 0x10);
    return file;
}

TEST(WaveFile, DecodingNeedsNoMoreMemoryThanTheFileCouldHold)
{
    (void)decodeWave({}); // opens SDL, which then has the program's heap functions
    void* library = ::dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr);
    const auto getMemoryFunctions = reinterpret_cast<decltype(&SDL_GetMemoryFunctions)>(
        ::dlsym(library, "SDL_GetMemoryFunctions"));
    const auto setMemoryFunctions = reinterpret_cast<decltype(&SDL_SetMemoryFunctions)>(
        ::dlsym(library, "SDL_SetMemoryFunctions"));
    ASSERT_TRUE(getMemoryFunctions && setMemoryFunctions);
    getMemoryFunctions(&g_malloc, &g_calloc, &g_realloc, &g_free);
    ASSERT_EQ(setMemoryFunctions(recordingMalloc, recordingCalloc, recordingRealloc, g_free), 0);

    struct Case {
        const char* name;
        std::vector<unsigned char> file;
        bool plays;
    };
    const Case cases[] = {
        // A recording cut short: the usual layout, so what it holds still plays.
        {"data chunk claims 2 GB", lyingWave(0x7FFFFFFF, 4000), true},
        // Found by the fuzzer: 62 bytes whose data chunk claims 256 MB, in a layout the
        // chunks cannot be cut in. SDL is refused the block and the file plays nothing.
        {"fuzzer's 256 MB claim", bytesOf<unsigned char>(kFuzzSeeds / "headerless_huge_claim.wav"),
         false},
    };
    for (const Case& c : cases) {
        g_largestGranted = 0;
        const DecodedWave wave = decodeWave(c.file);
        EXPECT_LE(g_largestGranted.load(), 4 * c.file.size() + 1024 * 1024) << c.name;
        EXPECT_EQ(static_cast<bool>(wave.samples), c.plays) << c.name;
        if (c.plays) {
            EXPECT_EQ(wave.length, 4000u) << c.name;
        }
    }
    // A real recording decodes whole under the same bound.
    std::vector<unsigned char> real;
    ASSERT_TRUE(readSoundFile((kSample / "necessary.wav").string(), real));
    const std::size_t size = real.size();
    const DecodedWave wave = decodeWave(std::move(real));
    ASSERT_TRUE(wave.samples);
    EXPECT_GT(wave.length, size / 2);

    setMemoryFunctions(g_malloc, g_calloc, g_realloc, g_free);
    ::dlclose(library);
}

// The 16-bit samples of a PCM WAVE file: what follows its "data" chunk header.
std::vector<std::int16_t> samplesOf(const fs::path& wav)
{
    const std::vector<char> bytes = bytesOf(wav);
    const auto data = std::search(bytes.begin(), bytes.end(), "data", "data" + 4);
    std::vector<std::int16_t> samples;
    for (auto at = data + 8; at + 1 < bytes.end(); at += 2) {
        samples.push_back(static_cast<std::int16_t>(static_cast<unsigned char>(at[0]) |
                                                    static_cast<unsigned char>(at[1]) << 8));
    }
    return samples;
}

TEST(SampleRecordings, StartAndStopWithoutAClickAtOneLoudness)
{
    constexpr int kRate = 22050;
    constexpr int kEdge = kRate / 1000; // the first and last millisecond of the word
    std::vector<double> levels;
    for (const auto& entry : fs::directory_iterator(kSample)) {
        if (entry.path().extension() != ".wav") {
            continue;
        }
        const std::vector<std::int16_t> s = samplesOf(entry.path());
        ASSERT_GT(s.size(), std::size_t{kRate / 4}) << entry.path();
        // The word lies between the silences at either end, and fades in and out: in its
        // first and last millisecond it stays under 3% of its peak (a hard start reaches
        // a tenth of it at once, and clicks).
        const auto sounding = [](std::int16_t v) { return v != 0; };
        const auto first = std::size_t(std::find_if(s.begin(), s.end(), sounding) - s.begin());
        const auto last = std::size_t(s.rend() - std::find_if(s.rbegin(), s.rend(), sounding)) - 1;
        ASSERT_LT(first + 2 * kEdge, last) << entry.path();
        int peak = 0;
        for (const std::int16_t v : s) {
            peak = std::max(peak, std::abs(int(v)));
        }
        int edges = 0;
        for (std::size_t k = 0; k < kEdge; ++k) {
            edges = std::max({edges, std::abs(int(s[first + k])), std::abs(int(s[last - k]))});
        }
        EXPECT_LT(edges, peak * 3 / 100) << entry.path() << " starts or stops with a click";
        double sum = 0;
        for (const std::int16_t v : s) {
            sum += double(v) * v;
        }
        levels.push_back(20 * std::log10(std::sqrt(sum / double(s.size())) / 32768.0));
    }
    ASSERT_EQ(levels.size(), std::size_t{10});
    const auto [quietest, loudest] = std::minmax_element(levels.begin(), levels.end());
    EXPECT_LT(*loudest - *quietest, 1.5) << "loudness differs by " << *loudest - *quietest << " dB";
}

} // namespace
} // namespace orthavel
