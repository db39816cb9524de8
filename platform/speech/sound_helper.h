#pragma once

// The program's side of the sound helper (sound_helper_main.cpp): starts it on the first
// request, keeps it for the session, and takes its answers as outside data. A helper is
// used only once it has said it is ready and every one of its threads is seen walled
// off. One that crashes, hangs or says anything malformed is stopped with anything it
// started, that request fails, and the next request starts a fresh one at once; only
// the file or word it failed on is not tried again for a while. A helper found dead
// before a request (killed, or crashed on its own while idle) is replaced for that
// request.

#include "speech_language.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <sys/types.h>

namespace orthavel {

// The helper program installed with this one: ../libexec/orthavel/ beside it, else in
// the program's own folder (a build tree).
std::string installedSoundHelper();

class SoundHelper {
public:
    // `program` is the helper to run; empty for the one installed with this program.
    explicit SoundHelper(std::string program = {});
    ~SoundHelper();
    SoundHelper(const SoundHelper&) = delete;
    SoundHelper& operator=(const SoundHelper&) = delete;

    // One answer longer than this in coming, and the helper is taken to have hung. The
    // time the program itself takes over the samples (converting them, queueing them)
    // does not count.
    static constexpr std::chrono::milliseconds kAnswerTimeout{2000};
    // A helper not ready this long after it was started (its voice data loaded, its walls
    // up) is given up.
    static constexpr std::chrono::milliseconds kStartTimeout{5000};
    // A file or word that a helper failed on is not tried again for this long.
    static constexpr std::chrono::seconds kHoldBack{60};

    enum class Outcome {
        Done,         // every sample of the sound has been handed on
        CannotDecode, // the helper could not decode the file
        CannotSpeak,  // the helper had no voice or nothing to say
        Failed,       // no helper, or it crashed, hung or answered out of turn (on this
                      // request, or on the same file or word within kHoldBack)
    };

    struct Sinks {
        std::function<void(int rate, int channels)> format;
        std::function<void(const std::int16_t* samples, std::size_t count)> samples;
    };

    // The sound file open at `fd` (the helper is given a duplicate of it), decoded.
    Outcome decode(int fd, const Sinks& sinks);
    // `text` (already made safe by spokenText()) spoken.
    Outcome speak(const std::string& text, const Sinks& sinks);

    // The language to speak in from the next request on: a language tag (isLanguageTag)
    // for a voice of that language where one is installed, or empty for the desktop's.
    // The helper chooses its voice as it starts, so one running with another language is
    // ended, to be started afresh. Anything that is not a tag counts as empty.
    void setLanguage(const std::string& language);
    const std::string& language() const { return m_language; }

    // The languages the installed voices speak, as lower-case tags, each once, with the
    // name of the voice that speaks each (readLanguageList()); empty when the helper
    // cannot say.
    std::vector<SpokenLanguage> languages();

    // The running helper's process id, or -1. For tests.
    pid_t pid() const { return m_pid; }

private:
    bool start();
    // Whether the running helper still lives and has said nothing unasked.
    bool alive() const;
    void stop(bool kill);
    // Sends a request and takes its answer: samples go to `sinks`, a language list to
    // `text` (an answer of a kind the request does not take is out of turn). `input`
    // names what the request is about, for holding it back when the helper fails on it.
    Outcome exchange(const std::vector<unsigned char>& request, int fd, const Sinks& sinks,
                     const std::string& input, std::string* text = nullptr);
    Outcome answer(const Sinks& sinks, std::string* text);

    std::string m_program;
    std::string m_language;
    int m_socket = -1;
    pid_t m_pid = -1;
    // What a helper failed on, and when.
    std::map<std::string, std::chrono::steady_clock::time_point> m_heldBack;
};

} // namespace orthavel
