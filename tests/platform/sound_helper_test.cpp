// The sound helper as the program meets it: a separate process that decodes and speaks,
// walled off; one that crashes, hangs or lies fails only the request it was given, and
// the next request gets a fresh helper.

#include "audio/sound_file.h"
#include "encoded_sounds.h"
#include "sound_helper_path.h"
#include "speech/sound_helper.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace orthavel {
namespace {

namespace fs = std::filesystem;
using namespace testing_support;
using Outcome = SoundHelper::Outcome;

const fs::path kSample = ORTHAVEL_SAMPLE_DIR;

struct Heard {
    int rate = 0;
    int channels = 0;
    std::size_t samples = 0;
    std::function<void()> onFirstSamples;
};

SoundHelper::Sinks sinksFor(Heard& heard)
{
    return {[&heard](int rate, int channels) {
                heard.rate = rate;
                heard.channels = channels;
            },
            [&heard](const std::int16_t*, std::size_t count) {
                if (heard.samples == 0 && heard.onFirstSamples) {
                    heard.onFirstSamples();
                }
                heard.samples += count;
            }};
}

Outcome speak(SoundHelper& helper, const std::string& word, Heard* heard = nullptr)
{
    Heard ignored;
    return helper.speak(word, sinksFor(heard != nullptr ? *heard : ignored));
}

Outcome decodeFile(SoundHelper& helper, const fs::path& path, Heard& heard)
{
    const int fd = openSoundFile(path.string());
    if (fd < 0) {
        return Outcome::CannotDecode;
    }
    const Outcome outcome = helper.decode(fd, sinksFor(heard));
    ::close(fd);
    return outcome;
}

bool processGone(pid_t pid)
{
    return ::kill(pid, 0) != 0;
}

class SoundHelperTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = fs::path(::testing::TempDir()) / ("orthavel-helper-" + std::to_string(::getpid()));
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    fs::path write(const std::string& name, const std::vector<unsigned char>& bytes) const
    {
        const fs::path path = m_dir / name;
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return path;
    }

    fs::path m_dir;
};

TEST_F(SoundHelperTest, DecodesAndSpeaksInAProcessOfItsOwnKeptForTheSession)
{
    SoundHelper helper(kSoundHelper);
    Heard word;
    ASSERT_EQ(speak(helper, "friend", &word), Outcome::Done);
    EXPECT_EQ(word.rate, 22050);
    EXPECT_EQ(word.channels, 1);
    EXPECT_GT(word.samples, std::size_t{22050 / 4});
    const pid_t pid = helper.pid();
    ASSERT_GT(pid, 0);
    EXPECT_NE(pid, ::getpid());
    Heard recording;
    ASSERT_EQ(decodeFile(helper, kSample / "friend.wav", recording), Outcome::Done);
    EXPECT_EQ(helper.pid(), pid) << "a second helper was started";
    // The synthesiser was never loaded into this process.
    std::ifstream maps("/proc/self/maps");
    const std::string mapped{std::istreambuf_iterator<char>(maps), {}};
    EXPECT_EQ(mapped.find("libespeak-ng"), std::string::npos);
}

// The samples of a word as the helper speaks it.
std::vector<std::int16_t> spokenSamples(SoundHelper& helper, const std::string& word)
{
    std::vector<std::int16_t> samples;
    helper.speak(word, {[](int, int) {},
                        [&samples](const std::int16_t* block, std::size_t count) {
                            samples.insert(samples.end(), block, block + count);
                        }});
    return samples;
}

// A list's language: the helper is started afresh to speak in it, as often as the
// teacher changes it (a failing helper's few starts a minute are not spent on it), and
// says which languages its voices have. A word is compared as the first a helper speaks:
// eSpeak NG says the words after it a little differently.
TEST_F(SoundHelperTest, SpeaksInTheLanguageAskedForAndListsTheLanguages)
{
    SoundHelper helper(kSoundHelper);
    const std::vector<std::int16_t> english = spokenSamples(helper, "chat");
    ASSERT_FALSE(english.empty());
    const std::vector<std::string> languages = helper.languages();
    for (const char* tag : {"en", "fr", "de", "pt-br", "cy"}) {
        EXPECT_NE(std::find(languages.begin(), languages.end(), tag), languages.end()) << tag;
    }
    EXPECT_GT(languages.size(), 50u);
    for (const std::string& tag : languages) {
        EXPECT_EQ(tag.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ_ "), std::string::npos) << tag;
    }

    pid_t before = helper.pid();
    std::vector<std::int16_t> french;
    for (int round = 0; round < SoundHelper::kMaxStartsPerMinute + 2; ++round) {
        helper.setLanguage("fr");
        EXPECT_EQ(helper.language(), "fr");
        french = spokenSamples(helper, "chat");
        ASSERT_FALSE(french.empty()) << "round " << round;
        EXPECT_NE(helper.pid(), before) << "the helper kept its voice";
        before = helper.pid();
        helper.setLanguage("");
        EXPECT_EQ(spokenSamples(helper, "chat"), english) << "round " << round;
        EXPECT_NE(helper.pid(), before);
        before = helper.pid();
    }
    EXPECT_NE(french, english);
    // The same language again, or something that is no tag, changes nothing.
    helper.setLanguage("");
    helper.setLanguage("fr -x");
    EXPECT_EQ(helper.language(), "");
    EXPECT_FALSE(spokenSamples(helper, "chat").empty());
    EXPECT_EQ(helper.pid(), before);
}

TEST_F(SoundHelperTest, WhatIsNotASoundIsSaidSo)
{
    SoundHelper helper(kSoundHelper);
    Heard heard;
    EXPECT_EQ(decodeFile(helper, write("text.wav", {'n', 'o', 't', '\n'}), heard),
              Outcome::CannotDecode);
    EXPECT_EQ(heard.samples, 0u);
    EXPECT_EQ(speak(helper, "friend"), Outcome::Done);
}

// Words that make eSpeak NG 1.51 abort or read freed memory in a process without walls
// (the spoken-word fuzzer's finds), as they reach the helper, past the program's own
// cleaning of them. Inside the walls eSpeak NG cannot load the second language's rules
// these words switch it to, so they are spoken with the first; were the helper to die of
// one, that word alone would be lost. Either way the next word is spoken.
TEST_F(SoundHelperTest, AWordThatBreaksTheSynthesiserBreaksOnlyTheHelper)
{
    SoundHelper helper(kSoundHelper);
    for (const std::string& word :
         {std::string("\xCD\xBC\xD5\xBC"), std::string("\x40\x00\x00\x00\xE0\xAB\xAF", 7),
          std::string("\xE2\xB1\x8F\xD5\xA9\xD7\x9C\xD7\x95\xD7\x9D"),
          std::string("\xE0\xA9\xA9")}) {
        ASSERT_EQ(speak(helper, "friend"), Outcome::Done);
        const Outcome outcome = speak(helper, word);
        EXPECT_NE(outcome, Outcome::CannotDecode);
        Heard next;
        EXPECT_EQ(speak(helper, "because", &next), Outcome::Done);
        EXPECT_GT(next.samples, 0u);
    }
}

TEST_F(SoundHelperTest, AHelperKilledOrStoppedMidWordFailsThatWordOnly)
{
    for (const int signal : {SIGKILL, SIGSTOP}) {
        SoundHelper helper(kSoundHelper);
        ASSERT_EQ(speak(helper, "friend"), Outcome::Done);
        const pid_t pid = helper.pid();
        Heard heard;
        heard.onFirstSamples = [pid, signal] { ::kill(pid, signal); };
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(
            speak(helper, "antidisestablishmentarianism antidisestablishmentarianism", &heard),
            Outcome::Failed)
            << strsignal(signal);
        // A stopped helper is given up after the answer's time limit, and no later.
        EXPECT_LT(std::chrono::steady_clock::now() - start,
                  SoundHelper::kAnswerTimeout + std::chrono::milliseconds(500));
        EXPECT_TRUE(processGone(pid)) << "the helper was not stopped and reaped";
        EXPECT_EQ(speak(helper, "because"), Outcome::Done);
        EXPECT_NE(helper.pid(), pid);
    }
}

// Each format, cut short or spoilt part-way: the helper decodes what it can or says it
// cannot, or fails alone; the next file always decodes.
TEST_F(SoundHelperTest, HostileFilesOfEveryFormatHarmOnlyTheirOwnRead)
{
    SoundHelper helper(kSoundHelper);
    const fs::path good = kSample / "friend.wav";
    for (const EncodedFormat& format : encodedFormats()) {
        const std::vector<unsigned char> file = encodedTone(format);
        ASSERT_FALSE(file.empty()) << format.name;
        std::vector<std::vector<unsigned char>> spoilt;
        spoilt.emplace_back(file.begin(), file.begin() + std::ptrdiff_t(file.size() / 2));
        spoilt.emplace_back(file.begin(),
                            file.begin() + std::ptrdiff_t(std::min<std::size_t>(file.size(), 40)));
        std::vector<unsigned char> scrambled = file;
        for (std::size_t k = scrambled.size() / 8; k < scrambled.size(); k += 7) {
            scrambled[k] = static_cast<unsigned char>(scrambled[k] * 31 + 17);
        }
        spoilt.push_back(scrambled);
        for (const auto& bytes : spoilt) {
            Heard heard;
            const auto start = std::chrono::steady_clock::now();
            decodeFile(helper, write(std::string(format.name) + ".bad", bytes), heard);
            EXPECT_LT(std::chrono::steady_clock::now() - start,
                      SoundHelper::kAnswerTimeout + std::chrono::milliseconds(500))
                << format.name;
            Heard after;
            ASSERT_EQ(decodeFile(helper, good, after), Outcome::Done) << format.name;
            EXPECT_GT(after.samples, 0u);
        }
    }
}

TEST_F(SoundHelperTest, InsideTheWallsNothingButItsOwnWorkIsAllowed)
{
    const std::string command =
        std::string(ORTHAVEL_SANDBOX_PROBE) + " " + m_dir.string() + " 2>&1 >/dev/null";
    FILE* probe = ::popen(command.c_str(), "r");
    ASSERT_NE(probe, nullptr);
    std::map<std::string, std::string> said;
    char line[256];
    while (std::fgets(line, sizeof line, probe) != nullptr) {
        std::string text(line);
        const auto space = text.find(' ');
        if (space != std::string::npos) {
            said[text.substr(0, space)] = text.substr(space + 1, text.find('\n') - space - 1);
        }
    }
    EXPECT_EQ(::pclose(probe), 0);
    const std::map<std::string, std::string> expected{
        {"open_for_writing", "refused"},
        {"open_for_reading", "refused"},
        {"unix_socket", "refused"},
        {"internet_socket", "refused"},
        {"run_a_program", "refused"},
        {"executable_memory", "refused"},
        {"signal_the_program", "refused"},
        {"new_process", "refused"},
        {"write_to_standard_output", "refused"},
        {"allocate", "allowed"},
    };
    EXPECT_EQ(said, expected);
    EXPECT_FALSE(fs::exists(m_dir / "written"));
}

class LyingHelperTest : public SoundHelperTest,
                        public ::testing::WithParamInterface<const char*> {};

TEST_P(LyingHelperTest, AnAnswerOutOfTurnFailsAndStopsTheHelper)
{
    ::setenv("ORTHAVEL_TEST_LIE", GetParam(), 1);
    SoundHelper helper(ORTHAVEL_LYING_HELPER);
    Heard heard;
    EXPECT_EQ(decodeFile(helper, kSample / "friend.wav", heard), Outcome::Failed);
    EXPECT_EQ(helper.pid(), -1) << "the helper was kept";
    ::unsetenv("ORTHAVEL_TEST_LIE");
}

INSTANTIATE_TEST_SUITE_P(Lies, LyingHelperTest,
                         ::testing::Values("exits", "samples_before_format", "rate_out_of_range",
                                           "payload_shorter_than_its_count", "wrong_magic",
                                           "longer_than_the_longest_sound", "passes_a_descriptor",
                                           "two_formats", "unknown_kind", "never_answers",
                                           "language_list_to_a_sound"),
                         [](const auto& row) { return std::string(row.param); });

// Only language tags come through, each once, lower case.
TEST_F(SoundHelperTest, ALanguageListIsTakenAsOutsideData)
{
    ::setenv("ORTHAVEL_TEST_LIE", "hostile_language_list", 1);
    SoundHelper helper(ORTHAVEL_LYING_HELPER);
    EXPECT_EQ(helper.languages(), (std::vector<std::string>{"fr", "en-gb"}));
    ::unsetenv("ORTHAVEL_TEST_LIE");
}

TEST_F(SoundHelperTest, AFailingHelperIsStartedAFewTimesAMinuteAtMost)
{
    const fs::path starts = m_dir / "starts";
    ::setenv("ORTHAVEL_TEST_LIE", "exits", 1);
    ::setenv("ORTHAVEL_TEST_STARTS", starts.c_str(), 1);
    SoundHelper helper(ORTHAVEL_LYING_HELPER);
    for (int k = 0; k < 3 * SoundHelper::kMaxStartsPerMinute; ++k) {
        Heard heard;
        EXPECT_EQ(decodeFile(helper, kSample / "friend.wav", heard), Outcome::Failed);
    }
    ::unsetenv("ORTHAVEL_TEST_LIE");
    ::unsetenv("ORTHAVEL_TEST_STARTS");
    std::ifstream in(starts);
    int lines = 0;
    for (std::string line; std::getline(in, line);) {
        ++lines;
    }
    EXPECT_EQ(lines, SoundHelper::kMaxStartsPerMinute);
}

} // namespace
} // namespace orthavel
