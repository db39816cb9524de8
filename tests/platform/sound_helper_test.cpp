// The sound helper as the program meets it: a separate process that decodes and speaks,
// walled off; one that crashes, hangs or lies fails only the request it was given, and
// the next request gets a fresh helper.

#include "audio/sound_file.h"
#include "encoded_sounds.h"
#include "sound_helper_path.h"
#include "speech/sound_helper.h"
#include "speech/sound_helper_protocol.h"
#include "test_support.h"
#include "wave_files.h"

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
#include <thread>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace orthavel {
namespace {

namespace fs = std::filesystem;
using namespace testing_support;
using Outcome = SoundHelper::Outcome;

const fs::path kSample = ORTHAVEL_SAMPLE_DIR;

// The room past a time limit for a machine busy with other work, which can stretch any
// wait by seconds: a helper waited on without a limit still fails.
constexpr auto kLate = std::chrono::seconds(5);

struct Heard {
    int rate = 0;
    int channels = 0;
    std::size_t samples = 0;
    std::function<void()> onFirstSamples;
    std::function<void()> onEachBlock;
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
                if (heard.onEachBlock) {
                    heard.onEachBlock();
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
// teacher changes it, and
// says which languages its voices have. A word is compared as the first a helper speaks:
// eSpeak NG says the words after it a little differently.
TEST_F(SoundHelperTest, SpeaksInTheLanguageAskedForAndListsTheLanguages)
{
    SoundHelper helper(kSoundHelper);
    const std::vector<std::int16_t> english = spokenSamples(helper, "chat");
    ASSERT_FALSE(english.empty());
    const std::vector<SpokenLanguage> languages = helper.languages();
    std::map<std::string, std::string> voices;
    for (const SpokenLanguage& language : languages) {
        voices[language.tag] = language.voice;
    }
    for (const char* tag : {"en", "fr", "de", "pt-br", "cy"}) {
        EXPECT_EQ(voices.count(tag), 1u) << tag;
    }
    EXPECT_GT(languages.size(), 50u);
    EXPECT_EQ(voices.size(), languages.size());
    for (const SpokenLanguage& language : languages) {
        EXPECT_EQ(language.tag.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ_ "), std::string::npos)
            << language.tag;
    }
    // Each with the name of the voice that speaks it, as its data names it: every tag of
    // the voice data has one, and the British variants are told apart by theirs.
    EXPECT_EQ(std::count_if(languages.begin(), languages.end(),
                            [](const SpokenLanguage& l) { return l.voice.empty(); }),
              0);
    for (const auto& [tag, name] :
         std::map<std::string, std::string>{{"en-gb-x-gbclan", "Lancaster"},
                                            {"en-gb-scotland", "Scotland"},
                                            {"en-gb-x-rp", "Received"},
                                            {"pt-br", "Brazil"}}) {
        EXPECT_NE(voices[tag].find(name), std::string::npos) << tag << ": " << voices[tag];
    }

    pid_t before = helper.pid();
    std::vector<std::int16_t> french;
    for (int round = 0; round < 7; ++round) {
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
          std::string("\xE2\xB1\x8F\xD5\xA9\xD7\x9C\xD7\x95\xD7\x9D"), std::string("\xE0\xA9\xA9"),
          // A heap-use-after-free read in strlen under espeak_ng_Synthesize.
          std::string("0'\xEA\xAA\x96$\xE2\x99\x92$\xE2\x99\x92\xEA\xAA\x96"
                      "1'0")}) {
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
        // A stopped helper is given up after the answer's time limit, not waited on.
        EXPECT_LT(std::chrono::steady_clock::now() - start, SoundHelper::kAnswerTimeout + kLate);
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
            EXPECT_LT(std::chrono::steady_clock::now() - start, SoundHelper::kAnswerTimeout + kLate)
                << format.name;
            Heard after;
            ASSERT_EQ(decodeFile(helper, good, after), Outcome::Done) << format.name;
            EXPECT_GT(after.samples, 0u);
        }
    }
}

// The probe (sandbox_probe.cpp) walls itself off with the helper's own code after
// starting a second thread, as eSpeak NG does, and tries each thing from both.
TEST_F(SoundHelperTest, InsideTheWallsNothingButItsOwnWorkIsAllowedOnEveryThread)
{
    const std::string command =
        std::string(ORTHAVEL_SANDBOX_PROBE) + " " + m_dir.string() + " 2>&1 >/dev/null";
    FILE* probe = ::popen(command.c_str(), "r");
    ASSERT_NE(probe, nullptr);
    std::map<std::string, std::string> said;
    char line[256];
    while (std::fgets(line, sizeof line, probe) != nullptr) {
        std::string text(line);
        const auto space = text.rfind(' ');
        if (space != std::string::npos) {
            said[text.substr(0, space)] = text.substr(space + 1, text.find('\n') - space - 1);
        }
    }
    EXPECT_EQ(::pclose(probe), 0);
    std::map<std::string, std::string> expected{{"allocate main", "allowed"}};
    for (const char* attempt :
         {"open_for_writing", "open_for_reading", "openat", "unix_socket", "internet_socket",
          "connect", "signal_the_program", "signal_another_process", "tgkill_another_process",
          "ptrace_another_process", "executable_mmap", "executable_mprotect", "memfd_create",
          "run_a_program", "new_process", "write_to_standard_output"}) {
        for (const char* thread : {"main", "thread"}) {
            expected[std::string(attempt) + " " + thread] = "refused";
        }
    }
    EXPECT_EQ(said, expected);
    EXPECT_FALSE(fs::exists(m_dir / "written"));
}

// The state of process `pid` from /proc: 'Z' for one ended and not yet reaped, 0 for none.
char processState(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string all;
    std::getline(stat, all);
    const auto close = all.rfind(')');
    return close == std::string::npos || close + 2 >= all.size() ? 0 : all[close + 2];
}

bool endedWithin(pid_t pid, std::chrono::seconds bound)
{
    const auto until = std::chrono::steady_clock::now() + bound;
    while (std::chrono::steady_clock::now() < until) {
        const char state = processState(pid);
        if (state == 0 || state == 'Z') {
            return true;
        }
        ::usleep(10'000);
    }
    return false;
}

struct ForeignCall {
    const char* name;
    const char* architecture;
    const char* thread;
};

class ForeignCallTest : public SoundHelperTest,
                        public ::testing::WithParamInterface<ForeignCall> {};

// A call as another architecture ends the whole probe, whichever thread makes it: were it
// to end that thread alone, the other would keep the probe from ending at all.
TEST_P(ForeignCallTest, EndsTheWholeProcess)
{
    const ForeignCall& call = GetParam();
    const std::string scratch = m_dir.string();
    const char* argv[] = {ORTHAVEL_SANDBOX_PROBE, scratch.c_str(), call.architecture, call.thread,
                          nullptr};
    pid_t pid = -1;
    ASSERT_EQ(::posix_spawn(&pid, ORTHAVEL_SANDBOX_PROBE, nullptr, nullptr,
                            const_cast<char* const*>(argv), environ),
              0);
    int status = 0;
    pid_t ended = 0;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while ((ended = ::waitpid(pid, &status, WNOHANG)) == 0 &&
           std::chrono::steady_clock::now() < until) {
        ::usleep(10'000);
    }
    if (ended == 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        FAIL() << "the probe lived on";
    }
    ASSERT_TRUE(WIFSIGNALED(status)) << "the call was let through";
    EXPECT_EQ(WTERMSIG(status), SIGSYS);
}

INSTANTIATE_TEST_SUITE_P(Calls, ForeignCallTest,
                         ::testing::Values(ForeignCall{"x32_main", "x32", "main"},
                                           ForeignCall{"x32_thread", "x32", "thread"},
                                           ForeignCall{"i386_main", "i386", "main"},
                                           ForeignCall{"i386_thread", "i386", "thread"}),
                         CaseName());

// The real helper as it runs: every thread (eSpeak NG's too) under the filter, no file
// it could grow, standard error no terminal's, a process group of its own.
TEST_F(SoundHelperTest, EveryThreadOfTheRunningHelperIsWalledOff)
{
    SoundHelper helper(kSoundHelper);
    ASSERT_EQ(speak(helper, "friend"), Outcome::Done);
    const pid_t pid = helper.pid();
    const fs::path proc = "/proc/" + std::to_string(pid);
    int threads = 0;
    for (const auto& task : fs::directory_iterator(proc / "task")) {
        const std::string status = contentOf(task.path() / "status");
        EXPECT_NE(status.find("\nSeccomp:\t2\n"), std::string::npos) << task.path();
        EXPECT_NE(status.find("\nNoNewPrivs:\t1\n"), std::string::npos) << task.path();
        ++threads;
    }
    EXPECT_GE(threads, 2) << "eSpeak NG's own thread was not seen";
    const std::string limits = contentOf(proc / "limits");
    EXPECT_NE(limits.find("Max file size             0                    0"), std::string::npos)
        << limits;
    for (const int fd : {0, 1, 2}) {
        EXPECT_EQ(fs::read_symlink(proc / "fd" / std::to_string(fd)), "/dev/null") << fd;
    }
    EXPECT_EQ(::getpgid(pid), pid);
}

// A helper that dies between two Reads (killed, or crashed on its own) is found dead
// before the next, which a fresh one answers.
TEST_F(SoundHelperTest, AHelperThatDiedWhileIdleCostsNoRead)
{
    for (const int signal : {SIGKILL, SIGSEGV}) {
        SoundHelper helper(kSoundHelper);
        ASSERT_EQ(speak(helper, "friend"), Outcome::Done);
        const pid_t pid = helper.pid();
        ::kill(pid, signal);
        // Until every thread has ended, left for the helper's owner to reap.
        siginfo_t ended{};
        ASSERT_EQ(::waitid(P_PID, static_cast<id_t>(pid), &ended, WEXITED | WNOWAIT), 0);
        Heard heard;
        EXPECT_EQ(speak(helper, "because", &heard), Outcome::Done) << strsignal(signal);
        EXPECT_GT(heard.samples, 0u);
        EXPECT_NE(helper.pid(), pid);
    }
}

// The program's own time with the samples (converting a long recording on a slow
// machine) does not count against the helper.
TEST_F(SoundHelperTest, TheTimeBoundCoversOnlyTheHelpersWork)
{
    const std::uint32_t rate = 22050;
    const WaveBytes samples(2 * std::size_t{rate} * 25, 0x10);
    const fs::path file = write("long.wav", waveFile({1, rate, 2, 16}, samples));
    SoundHelper helper(kSoundHelper);
    Heard heard;
    const auto blocks = samples.size() / 2 / helper::kMaxBlockSamples;
    const auto pause = (SoundHelper::kAnswerTimeout + std::chrono::milliseconds(500)) / blocks;
    heard.onEachBlock = [pause] { std::this_thread::sleep_for(pause); };
    EXPECT_EQ(decodeFile(helper, file, heard), Outcome::Done);
    EXPECT_EQ(heard.samples, samples.size() / 2);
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
                                           "language_list_to_a_sound", "never_ready",
                                           "one_thread_walled_off"),
                         [](const auto& row) { return std::string(row.param); });

// Only language tags come through, each once, lower case, and only names that are
// short, valid UTF-8 text without control characters.
TEST_F(SoundHelperTest, ALanguageListIsTakenAsOutsideData)
{
    ::setenv("ORTHAVEL_TEST_LIE", "hostile_language_list", 1);
    SoundHelper helper(ORTHAVEL_LYING_HELPER);
    EXPECT_EQ(helper.languages(),
              (std::vector<SpokenLanguage>{{"fr", "French_(France)"}, {"en-gb", ""}}));
    ::unsetenv("ORTHAVEL_TEST_LIE");
}

// A voice's name is outside data: kept only when short, valid UTF-8 text without control
// characters; otherwise its tag comes without one.
TEST(LanguageList, AVoicesNameIsCheckedAsOutsideData)
{
    const std::string longest(helper::kMaxVoiceNameBytes, 'a');
    const std::vector<std::pair<std::string, bool>> names = {
        {"English_(Lancaster)", true},
        {"Norwegian_Bokmål", true},
        {"Chinese_(Mandarin,_latin_as_Pinyin)", true},
        {longest, true},
        {longest + "a", false},
        {"Bokm\xC3", false},         // cut in a letter
        {"\xC3\xA5\xA5", false},     // a continuation alone
        {"\xC0\xAF", false},         // an overlong "/"
        {"\xE0\x80\xAF", false},     // an overlong "/" again
        {"\xED\xA0\x80", false},     // a surrogate
        {"\xF4\x90\x80\x80", false}, // past the last code point
        {"\xFF", false},             // no UTF-8 byte
        {"English\x1b[2J", false},   // an escape
        {"a\rb", false},             // a carriage return
        {"a\tb", false},             // a tab
        {"a\x7f", false},            // DEL
        {"a\xC2\x85", false},        // a C1 control (next line)
    };
    for (const auto& [name, kept] : names) {
        const std::vector<SpokenLanguage> read = helper::readLanguageList("en-gb\t" + name + "\n");
        ASSERT_EQ(read.size(), 1u) << name;
        EXPECT_EQ(read[0].tag, "en-gb");
        EXPECT_EQ(read[0].voice, kept ? name : std::string()) << name;
    }
    // What the helper sends reads back as it was, and stops at what one packet holds.
    std::vector<SpokenLanguage> many;
    for (int k = 0; k < 2000; ++k) {
        many.push_back({"en-x-v" + std::to_string(k), std::string(20, 'n')});
    }
    const std::string text = helper::languageListText(many);
    EXPECT_LE(text.size() + sizeof(helper::Header), helper::kMaxPacketBytes);
    const std::vector<SpokenLanguage> back = helper::readLanguageList(text);
    ASSERT_GT(back.size(), 100u);
    ASSERT_LT(back.size(), many.size());
    EXPECT_TRUE(std::equal(back.begin(), back.end(), many.begin()));
}

int linesIn(const fs::path& file)
{
    std::ifstream in(file);
    int lines = 0;
    for (std::string line; std::getline(in, line);) {
        ++lines;
    }
    return lines;
}

// Six inputs in a row that make the helper fail do not silence the seventh: it gets a
// fresh helper at once. Only what failed is held back, without a helper being started
// for it; anything else is tried.
TEST_F(SoundHelperTest, AFailureHoldsBackOnlyTheInputThatFailed)
{
    const fs::path starts = m_dir / "starts";
    ::setenv("ORTHAVEL_TEST_STARTS", starts.c_str(), 1);
    SoundHelper helper(ORTHAVEL_LYING_HELPER);
    std::vector<fs::path> files;
    for (std::size_t k = 0; k < 10; ++k) {
        files.push_back(write("row" + std::to_string(k) + ".wav", {'R', 'I', 'F', 'F'}));
    }
    ::setenv("ORTHAVEL_TEST_LIE", "exits", 1);
    for (std::size_t k = 0; k < 6; ++k) {
        Heard heard;
        EXPECT_EQ(decodeFile(helper, files[k], heard), Outcome::Failed);
    }
    EXPECT_EQ(speak(helper, "because"), Outcome::Failed);
    EXPECT_EQ(linesIn(starts), 7);
    ::setenv("ORTHAVEL_TEST_LIE", "honest", 1);
    for (std::size_t k = 6; k < 10; ++k) {
        Heard heard;
        EXPECT_EQ(decodeFile(helper, files[k], heard), Outcome::Done) << "row " << k + 1;
        EXPECT_GT(heard.samples, 0u);
    }
    EXPECT_EQ(linesIn(starts), 8);
    // What failed, again: refused without a start, the file as the word.
    for (std::size_t k = 0; k < 6; ++k) {
        Heard heard;
        EXPECT_EQ(decodeFile(helper, files[k], heard), Outcome::Failed);
    }
    EXPECT_EQ(speak(helper, "because"), Outcome::Failed);
    EXPECT_EQ(speak(helper, "friend"), Outcome::Done);
    EXPECT_EQ(linesIn(starts), 8);
    // A file that has changed since is tried afresh.
    write("row0.wav", {'R', 'I', 'F', 'F', 'W', 'A', 'V', 'E'});
    Heard heard;
    EXPECT_EQ(decodeFile(helper, files[0], heard), Outcome::Done);
    ::unsetenv("ORTHAVEL_TEST_LIE");
    ::unsetenv("ORTHAVEL_TEST_STARTS");
}

// Whatever a helper started is ended with it, a process left by a double fork included.
TEST_F(SoundHelperTest, NothingAHelperStartedOutlivesIt)
{
    const fs::path children = m_dir / "children";
    ::setenv("ORTHAVEL_TEST_LIE", "leaves_a_child", 1);
    ::setenv("ORTHAVEL_TEST_CHILD", children.c_str(), 1);
    {
        SoundHelper helper(ORTHAVEL_LYING_HELPER);
        Heard heard;
        decodeFile(helper, kSample / "friend.wav", heard);
        ASSERT_GT(helper.pid(), 0);
    }
    ::unsetenv("ORTHAVEL_TEST_LIE");
    ::unsetenv("ORTHAVEL_TEST_CHILD");
    std::ifstream in(children);
    pid_t child = -1;
    ASSERT_TRUE(in >> child);
    EXPECT_TRUE(endedWithin(child, std::chrono::seconds(30))) << "the helper's child lives on";
    if (processState(child) != 0 && processState(child) != 'Z') {
        ::kill(child, SIGKILL);
    }
}

} // namespace
} // namespace orthavel
