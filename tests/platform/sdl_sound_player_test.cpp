// The Read button's player through the real SDL and the real sound helper: SDL's disk
// driver writes whatever is played to a file, in real time, in the format the device was
// opened with (16-bit mono at 22050 Hz).

#include "audio/sdl_sound_player.h"
#include "audio/sound_file.h"
#include "disk_audio.h"
#include "encoded_sounds.h"
#include "sound_helper_path.h"
#include "test_support.h"
#include "wave_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace orthavel {
namespace {

namespace fs = std::filesystem;
using namespace testing_support;

const fs::path kSample = ORTHAVEL_SAMPLE_DIR;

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
    SdlSoundPlayer player({}, kSoundHelper);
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
    // A link to a folder, and one that leads nowhere.
    const fs::path toFolder = m_dir / "folder-link.wav";
    fs::create_directory_symlink(m_dir, toFolder);
    const fs::path dangling = m_dir / "dangling.wav";
    fs::create_symlink(m_dir / "nowhere.wav", dangling);

    {
        SdlSoundPlayer player({}, kSoundHelper);
        for (const fs::path& path :
             {fifo, notWave, m_dir / "missing.wav", m_dir, toFolder, dangling}) {
            // A FIFO without a writer would block an ordinary open() for ever; the
            // test's own time limit catches that.
            player.play(path.string(), "");
            player.waitUntilIdle();
        }
    }
    // Nothing reached an audio device: the disk driver makes its file when a device is
    // opened, which play() does before it queues anything (the test above shows it).
    EXPECT_FALSE(fs::exists(m_output)) << fs::file_size(m_output) << " bytes were played";
}

struct SoundFileSize {
    const char* name;
    friend void PrintTo(const SoundFileSize& c, std::ostream* os) { *os << c.name; }
    std::uintmax_t bytes;
    bool plays;
};

class SoundFileSizeTest : public SdlSoundPlayerTest,
                          public ::testing::WithParamInterface<SoundFileSize> {};

TEST_P(SoundFileSizeTest, ARecordingPlaysUpToTheBoundAndNotAByteMore)
{
    // A real recording grown with a hole to the size (sparse: it takes no disk space);
    // what follows its samples is NULs, which decoding leaves alone.
    const fs::path grown = m_dir / "grown.wav";
    fs::copy_file(kSample / "friend.wav", grown);
    fs::resize_file(grown, GetParam().bytes);
    {
        SdlSoundPlayer player({}, kSoundHelper);
        player.play(grown.string(), "");
        player.waitUntilIdle();
        if (GetParam().plays) {
            const std::vector<char> middle = middleOf(kSample / "friend.wav");
            EXPECT_TRUE(contains(playedUntil(m_output, middle), middle));
        }
    }
    // The disk driver makes its file when a device is opened.
    if (!GetParam().plays) {
        EXPECT_FALSE(fs::exists(m_output)) << "a device was opened for it";
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, SoundFileSizeTest,
                         ::testing::Values(SoundFileSize{"at_the_bound", kMaxSoundBytes, true},
                                           SoundFileSize{"a_byte_past_the_bound",
                                                         kMaxSoundBytes + 1, false}),
                         testing_support::CaseName());

// A sample recording in 16-bit or, converted, in unsigned 8-bit PCM, at its own rate.
enum class Bits { Sixteen, Eight };

struct FormatChange {
    const char* name;
    friend void PrintTo(const FormatChange& c, std::ostream* os) { *os << c.name; }
    const char* firstWord;
    Bits firstBits;
    const char* secondWord;
    Bits secondBits;
};

class FormatChangeTest : public SdlSoundPlayerTest,
                         public ::testing::WithParamInterface<FormatChange> {
protected:
    struct Recording {
        fs::path path;
        std::vector<char> played; // its samples as the device plays them, 16-bit
    };

    Recording recording(const char* word, Bits bits) const
    {
        const fs::path sixteen = kSample / (std::string(word) + ".wav");
        const std::vector<char> bytes = bytesOf(sixteen);
        const std::optional<WaveData> data = findWaveData(bytes);
        if (bits == Bits::Sixteen) {
            return {sixteen,
                    std::vector<char>(bytes.begin() + std::ptrdiff_t(data->offset),
                                      bytes.begin() + std::ptrdiff_t(data->offset + data->length))};
        }
        // Each 8-bit sample is the 16-bit one's high byte; played, it comes back as a
        // 16-bit sample with that high byte and a zero low one.
        std::vector<unsigned char> eight;
        std::vector<char> played;
        for (std::size_t k = 0; data && k + 1 < data->length; k += 2) {
            const auto high = static_cast<signed char>(bytes[data->offset + k + 1]);
            eight.push_back(static_cast<unsigned char>(high + 128));
            played.push_back('\0');
            played.push_back(static_cast<char>(high));
        }
        const std::vector<unsigned char> file = waveFile({1, 22050, 1, 8}, eight);
        const fs::path path = m_dir / (std::string(word) + "-8-bit.wav");
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
        return {path, played};
    }
};

// A stretch from the middle of samples, where no silence can match.
std::vector<char> middleStretch(const std::vector<char>& samples)
{
    constexpr std::size_t kStretch = 2048;
    const auto middle = samples.begin() + std::ptrdiff_t(samples.size() / 2);
    return {middle, middle + kStretch};
}

// The device keeps its one format, and a recording in another is converted to it: every
// sample of the second recording is played as the device's 16-bit sample, and followed by
// 16-bit silence.
TEST_P(FormatChangeTest, ARecordingInAnotherFormatIsConvertedToTheDevices)
{
    const FormatChange row = GetParam();
    const Recording first = recording(row.firstWord, row.firstBits);
    const Recording second = recording(row.secondWord, row.secondBits);
    SdlSoundPlayer player({}, kSoundHelper);
    player.play(first.path.string(), "");
    ASSERT_TRUE(
        contains(playedUntil(m_output, middleStretch(first.played)), middleStretch(first.played)));
    player.play(second.path.string(), "");

    constexpr std::size_t kAfter = 2048;
    std::size_t end = 0; // where the second recording's samples end in the output
    const std::vector<char> played = playedWhen(m_output, [&](const std::vector<char>& p) {
        const auto at = std::search(p.begin(), p.end(), second.played.begin(), second.played.end());
        if (at == p.end()) {
            return false;
        }
        end = std::size_t(at - p.begin()) + second.played.size();
        return p.size() >= end + kAfter;
    });
    ASSERT_GE(played.size(), end + kAfter) << "the second recording was not played whole";
    const auto after = played.begin() + std::ptrdiff_t(end);
    EXPECT_EQ(std::count(after, after + kAfter, '\0'), std::ptrdiff_t(kAfter))
        << "what follows the second recording is not 16-bit silence";
}

INSTANTIATE_TEST_SUITE_P(Formats, FormatChangeTest,
                         ::testing::Values(FormatChange{"sixteen_bit_then_eight_bit", "necessary",
                                                        Bits::Sixteen, "friend", Bits::Eight},
                                           FormatChange{"eight_bit_then_sixteen_bit", "necessary",
                                                        Bits::Eight, "friend", Bits::Sixteen}),
                         testing_support::CaseName());

// The stretches of sound played once `seconds` of output are written.
std::vector<Sounding> soundingAfter(const fs::path& output, double seconds)
{
    return soundingStretches(playedWhen(output, [seconds](const std::vector<char>& played) {
        return played.size() >= bytesFor(seconds);
    }));
}

// The 16-bit samples of the disk driver's output.
std::vector<std::int16_t> samplesOf(const std::vector<char>& bytes)
{
    std::vector<std::int16_t> samples;
    for (std::size_t k = 0; k + 1 < bytes.size(); k += 2) {
        samples.push_back(static_cast<std::int16_t>(static_cast<unsigned char>(bytes[k]) |
                                                    static_cast<unsigned char>(bytes[k + 1]) << 8));
    }
    return samples;
}

class FormatPlayTest : public SdlSoundPlayerTest,
                       public ::testing::WithParamInterface<EncodedFormat> {};

// A short tone in each format teachers bring, played as a Read plays it: the device
// plays the tone itself, at its pitch and about its length, converted to the device's
// 16-bit mono at 22050 Hz; one already in that format, sample for sample.
TEST_P(FormatPlayTest, EveryFormatPlaysItsOwnSamples)
{
    const EncodedFormat& format = GetParam();
    const std::vector<unsigned char> bytes = encodedTone(format);
    ASSERT_FALSE(bytes.empty());
    const fs::path file = m_dir / (std::string(format.name) + ".sound");
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    SdlSoundPlayer player({}, kSoundHelper);
    // The word would be spoken were the file not played: "x" is not a tone.
    player.play(file.string(), "x");
    const std::vector<Sounding> sounds = soundingAfter(m_output, kToneSeconds + 1.0);
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_NEAR(sounds[0].seconds(), kToneSeconds, 0.1);
    const std::vector<std::int16_t> played = samplesOf(bytesOf(m_output));
    const std::vector<std::int16_t> tone(played.begin() + std::ptrdiff_t(sounds[0].begin),
                                         played.begin() + std::ptrdiff_t(sounds[0].end));
    EXPECT_NEAR(risingCrossingsPerSecond(tone, kOutputRate, 1), kToneHz, 0.05 * kToneHz);
    if (format.lossless) {
        std::vector<char> expected;
        for (const std::int16_t v : toneSamples(kOutputRate, 1)) {
            expected.push_back(static_cast<char>(v & 0xFF));
            expected.push_back(static_cast<char>((v >> 8) & 0xFF));
        }
        // Within a step of rounding: the middle of the tone, exactly or one off.
        const std::vector<std::int16_t> want = samplesOf(expected);
        const auto at =
            std::search(played.begin(), played.end(), want.begin() + 1000, want.begin() + 1100,
                        [](std::int16_t a, std::int16_t b) { return std::abs(a - b) <= 2; });
        EXPECT_NE(at, played.end()) << "the tone's own samples were not played";
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, FormatPlayTest, ::testing::ValuesIn(encodedFormats()),
                         testing_support::CaseName());

struct Unplayable {
    const char* name;
    friend void PrintTo(const Unplayable& c, std::ostream* os) { *os << c.name; }
    const char* file; // in the test's folder; empty for an empty sound name
};

class SpeechInsteadTest : public SdlSoundPlayerTest,
                          public ::testing::WithParamInterface<Unplayable> {};

TEST_P(SpeechInsteadTest, TheWordIsSpokenWhenItsRecordingCannotPlay)
{
    std::ofstream(m_dir / "not-a-wave.wav") << "RIFF but not really";
    const std::string file = GetParam().file;
    SdlSoundPlayer player({}, kSoundHelper);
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
                         testing_support::CaseName());

TEST_F(SdlSoundPlayerTest, ARecordingThatPlaysIsNeverSpokenOver)
{
    SdlSoundPlayer player({}, kSoundHelper);
    player.play((kSample / "friend.wav").string(), "necessary");
    const std::vector<char> played = playedUntil(m_output, middleOf(kSample / "friend.wav"));
    const std::vector<Sounding> sounds = soundingAfter(m_output, 2.0);
    ASSERT_TRUE(contains(played, middleOf(kSample / "friend.wav")));
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_LT(sounds[0].seconds(), 0.7); // friend.wav's own 0.64 s
}

double soundingSeconds(std::vector<char>::const_iterator from, std::vector<char>::const_iterator to)
{
    double seconds = 0;
    for (const Sounding& s : soundingStretches(std::vector<char>(from, to))) {
        seconds += s.seconds();
    }
    return seconds;
}

// What the driver writes from once every request so far has been dealt with (its samples
// queued, or given up) until `seconds` later.
std::vector<char> playedAfterIdle(SdlSoundPlayer& player, const fs::path& output, double seconds,
                                  std::size_t& idleAt)
{
    player.waitUntilIdle();
    idleAt = bytesOf(output).size();
    return playedWhen(output, [idleAt, seconds](const std::vector<char>& p) {
        return p.size() >= idleAt + bytesFor(seconds);
    });
}

// Counted in sound, not in time: however long a busy machine takes over the words, none
// of the stopped one is heard.
TEST_F(SdlSoundPlayerTest, ANewReadStopsAWordBeingSpoken)
{
    const std::string longSpeech = "antidisestablishmentarianism antidisestablishmentarianism "
                                   "antidisestablishmentarianism antidisestablishmentarianism";
    SdlSoundPlayer player({}, kSoundHelper);
    // Five seconds of speech asked for, then at once a recording: nothing is heard before
    // it.
    player.play("", longSpeech);
    player.play((kSample / "friend.wav").string(), "friend");
    const std::vector<char> friendMiddle = middleOf(kSample / "friend.wav");
    const std::vector<char> played = playedUntil(m_output, friendMiddle);
    const auto middle =
        std::search(played.begin(), played.end(), friendMiddle.begin(), friendMiddle.end());
    ASSERT_NE(middle, played.end());
    EXPECT_LT(soundingSeconds(played.begin(), middle), 0.6) << "the long speech was heard";
    // And speech after speech: the short word alone, once it has been queued and played.
    player.play("", longSpeech);
    player.play("", "cat");
    std::size_t idleAt = 0;
    const std::vector<char> after = playedAfterIdle(player, m_output, 1.5, idleAt);
    ASSERT_GE(after.size(), idleAt + bytesFor(1.5));
    ASSERT_GE(after.size(), played.size());
    const double spoken =
        soundingSeconds(after.begin() + std::ptrdiff_t(played.size()), after.end());
    EXPECT_GT(spoken, 0.1);
    EXPECT_LT(spoken, 1.0) << "the long speech went on";
}

// A helper whose answer is refused part-way (samples, then a packet that is not one): of
// the samples it had sent, nothing more is heard once the player has given it up.
TEST_F(SdlSoundPlayerTest, AnAnswerRefusedPartWayStopsWhatItQueued)
{
    ::setenv("ORTHAVEL_TEST_LIE", "noise_then_lie", 1);
    SdlSoundPlayer player({}, ORTHAVEL_LYING_HELPER);
    player.play((kSample / "friend.wav").string(), "friend");
    std::size_t idleAt = 0;
    const std::vector<char> played = playedAfterIdle(player, m_output, 1.5, idleAt);
    ::unsetenv("ORTHAVEL_TEST_LIE");
    ASSERT_GE(played.size(), idleAt + bytesFor(1.5));
    // A device buffer's worth may have been on its way out as the queue was cleared.
    EXPECT_EQ(
        soundingSeconds(played.begin() + std::ptrdiff_t(idleAt + bytesFor(0.3)), played.end()), 0.0)
        << "the refused answer played on";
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
                SdlSoundPlayer player({}, kSoundHelper);
                player.play("", "friend");
                player.waitUntilIdle();
                player.play((m_dir / "missing.wav").string(), "because");
                player.waitUntilIdle();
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

// For the editor: how long a file plays, without playing it, and the voices' languages,
// asked of the helper in turn with the sounds, which go first. Nothing is heard of them.
TEST_F(SdlSoundPlayerTest, SaysHowLongAFilePlaysAndWhichLanguagesTheVoicesSpeak)
{
    SdlSoundPlayer player({}, kSoundHelper);
    std::vector<double> seconds;
    std::vector<SpokenLanguage> languages;
    const fs::path text = m_dir / "notes.wav";
    std::ofstream(text) << "not a sound at all\n";
    player.play((kSample / "friend.wav").string(), "friend");
    for (const fs::path& file : {kSample / "friend.wav", text, m_dir / "missing.wav"}) {
        player.measure(file.string(), [&seconds](double s) { seconds.push_back(s); });
    }
    player.languages(
        [&languages](std::vector<SpokenLanguage> tags) { languages = std::move(tags); });
    player.waitUntilIdle();
    const auto data = findWaveData(bytesOf(kSample / "friend.wav"));
    ASSERT_TRUE(data.has_value());
    ASSERT_EQ(seconds.size(), 3u);
    EXPECT_DOUBLE_EQ(seconds[0], static_cast<double>(data->length / 2) / kOutputRate);
    EXPECT_LT(seconds[1], 0);
    EXPECT_LT(seconds[2], 0);
    EXPECT_NE(std::find_if(languages.begin(), languages.end(),
                           [](const SpokenLanguage& l) { return l.tag == "fr"; }),
              languages.end());
    // friend.wav was played once, for the Read; the measuring played nothing.
    const std::vector<char> played = playedUntil(m_output, middleOf(kSample / "friend.wav"));
    const std::vector<char> stretch = middleOf(kSample / "friend.wav");
    EXPECT_EQ(
        std::search(std::search(played.begin(), played.end(), stretch.begin(), stretch.end()) + 1,
                    played.end(), stretch.begin(), stretch.end()),
        played.end());
}

} // namespace
} // namespace orthavel
