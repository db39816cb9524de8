#pragma once

// What the program and its sound helper say to each other, over a pair of connected
// SOCK_SEQPACKET sockets: each message is one packet, so a packet is never split or
// joined. The helper says Ready once, when its walls are up; then the program asks, and
// the helper answers every request with a format, blocks of samples and an end, in that
// order. Everything the helper sends is checked as outside
// data: it may have been taken over by the file or the word it was given.

#include "speech_language.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orthavel::helper {

inline constexpr std::uint32_t kMagic = 0x4F525448; // "ORTH"

// The largest packet either side sends: a header and up to kMaxBlockSamples samples.
inline constexpr std::size_t kMaxBlockSamples = 8192;
inline constexpr std::size_t kMaxPacketBytes = 16 + 2 * kMaxBlockSamples;

// A word to speak is at most this long, in bytes of UTF-8.
inline constexpr std::size_t kMaxWordBytes = 4096;

// What a sound may be: the sample rates and channel counts the player converts from, and
// how long it plays at most (a spoken word takes about a second).
inline constexpr int kMinRate = 4000;
inline constexpr int kMaxRate = 192000;
inline constexpr int kMaxChannels = 8;
inline constexpr int kMaxSoundSeconds = 30;

enum class Kind : std::uint32_t {
    // Requests. Decode carries one open file descriptor (SCM_RIGHTS) and no payload;
    // Speak carries the word's UTF-8 text; Languages carries nothing.
    Decode = 1,
    Speak = 2,
    Languages = 3, // the languages of the installed voices
    // Answers.
    Format = 10,       // rate and channels of the samples to come
    Samples = 11,      // 16-bit signed samples in the machine's order, channels interleaved
    End = 12,          // the answer is complete; value says how it went
    LanguageList = 13, // to Languages: one a line, a language tag, a tab and the name of the
                       // voice that speaks it; value is the payload's length
    Ready = 14,        // before any request: the helper is walled off and waiting
};

// How a request went, in End's value.
enum class Result : std::uint32_t {
    Done = 0,         // the samples sent are the whole sound
    CannotDecode = 1, // not a sound file the helper can decode: speak the word instead
    CannotSpeak = 2,  // no voice, or nothing to say
};

// Every packet starts with this; what follows depends on the kind.
struct Header {
    std::uint32_t magic = kMagic;
    Kind kind{};
    std::uint32_t value = 0;  // Format: rate; Samples: sample count; End: Result; Speak and
                              // LanguageList: the payload's length
    std::uint32_t value2 = 0; // Format: channels
};
static_assert(sizeof(Header) == 16);

// The packet as bytes, header then payload.
std::vector<unsigned char> packet(const Header& header, const void* payload = nullptr,
                                  std::size_t bytes = 0);

// One answer packet, checked: the header in order, its values in range, its payload
// exactly as long as the header says. Empty when anything is off.
struct Answer {
    Kind kind{};
    int rate = 0;
    int channels = 0;
    Result result = Result::Done;
    std::vector<std::int16_t> samples;
    std::string text; // LanguageList
};
std::optional<Answer> readAnswer(const unsigned char* bytes, std::size_t size);

// Sends one packet on `socket`, with the open file `fd` passed along (SCM_RIGHTS) unless
// it is -1; never raises SIGPIPE. True when the whole packet went.
bool sendPacket(int socket, const std::vector<unsigned char>& bytes, int fd = -1);

// A voice's name as the helper gives it is at most this long, in bytes of UTF-8: eSpeak
// NG's longest is under 40.
inline constexpr std::size_t kMaxVoiceNameBytes = 80;

// The languages as a LanguageList carries them, as many as one packet holds.
std::string languageListText(const std::vector<SpokenLanguage>& languages);

// A LanguageList's languages, checked as outside data: only language tags (lower case,
// each once, in order), each with its voice's name where that is one: not longer than
// kMaxVoiceNameBytes, valid UTF-8, without control characters. A tag whose name is not
// keeps its place without one.
std::vector<SpokenLanguage> readLanguageList(const std::string& text);

// A request, checked the same way on the helper's side.
struct Request {
    Kind kind{};
    std::string word; // for Speak
};
std::optional<Request> readRequest(const unsigned char* bytes, std::size_t size);

} // namespace orthavel::helper
