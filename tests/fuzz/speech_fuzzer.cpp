// libFuzzer target for a word without a recording: any bytes of a list field become the
// word as the board keeps it (UTF-8, form C), what of it goes to the synthesiser, and
// speech through the real eSpeak NG as the sound helper's own request handling calls it
// for a Speak request. It must answer with speech within the bound, or "cannot speak",
// and never crash, hang or leak.
//
// Set up as the walled helper is: the voice loaded first, then the output started and
// every word spoken with no file to be opened (a word that switches eSpeak NG to another
// language finds its rules missing, as in the helper), so that what is found here is what
// the helper meets. The opens are refused by the fuzzer's own open functions, which stand
// in for the C library's while a word is spoken; libFuzzer's own files are untouched.

#include "fuzz_support.h"
#include "helper_answers.h"
#include "speech/sound_helper_protocol.h"
#include "speech/sound_helper_service.h"
#include "speech/speech_synthesizer.h"
#include "spoken_text.h"
#include "text_encoding.h"

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <string_view>
#include <vector>

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>

namespace {

std::atomic<bool> walled{false};

// While it lives, no file opens, as behind the helper's walls.
struct Walls {
    Walls() { walled = true; }
    ~Walls() { walled = false; }
    Walls(const Walls&) = delete;
    Walls& operator=(const Walls&) = delete;
};

template <class Function> Function* real(const char* name)
{
    return reinterpret_cast<Function*>(::dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" FILE* fopen(const char* path, const char* mode)
{
    static auto* const next = real<FILE*(const char*, const char*)>("fopen");
    if (walled) {
        errno = EPERM;
        return nullptr;
    }
    return next(path, mode);
}

extern "C" int open(const char* path, int flags, ...)
{
    static auto* const next = real<int(const char*, int, ...)>("open");
    if (walled) {
        errno = EPERM;
        return -1;
    }
    mode_t mode = 0;
    if ((flags & (O_CREAT | O_TMPFILE)) != 0) {
        va_list rest;
        va_start(rest, flags);
        mode = static_cast<mode_t>(va_arg(rest, int));
        va_end(rest);
    }
    return next(path, flags, mode);
}

extern "C" DIR* opendir(const char* path)
{
    static auto* const next = real<DIR*(const char*)>("opendir");
    if (walled) {
        errno = EPERM;
        return nullptr;
    }
    return next(path);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace orthavel;
    using orthavel::fuzzing::check;
    static SpeechSynthesizer speech;
    static const bool started = [] {
        speech.load("");
        const Walls walls;
        return speech.start();
    }();
    check(started);

    const std::string word = toNfc(toUtf8({reinterpret_cast<const char*>(data), size}));
    const std::string text = spokenText(word);
    // Nothing is added to the word but the spaces that cut an over-long run, and what is
    // sent is sent as it is.
    check(text.size() <= word.size() + word.size() / kMaxSpokenWordLetters);
    check(spokenText(text) == text);
    if (text.empty() || text.size() > helper::kMaxWordBytes) {
        return 0;
    }
    const std::vector<unsigned char> request = helper::packet(
        {helper::kMagic, helper::Kind::Speak, static_cast<std::uint32_t>(text.size()), 0},
        text.data(), text.size());
    fuzzing::CheckedAnswer answer;
    const Walls walls;
    check(helper::serveRequest(
        request.data(), request.size(), -1, speech,
        [&answer](const std::vector<unsigned char>& p) { return answer.take(p); }));
    check(answer.ended && answer.result != helper::Result::CannotDecode);
    check(answer.samples <= static_cast<std::size_t>(speech.sampleRate()) * kMaxSpeechSeconds);
    return 0;
}
