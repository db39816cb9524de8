#pragma once

// What the sound helper does with one request: checks it, decodes the file or speaks the
// word, and sends the answer packet by packet. Apart from the helper's main loop so that
// the fuzzers can drive exactly this with the protocol's own bytes.

#include <cstddef>
#include <functional>
#include <vector>

namespace orthavel {

class SpeechSynthesizer;

namespace helper {

// Sends one answer packet; false when it could not be sent.
using SendPacket = std::function<bool(const std::vector<unsigned char>&)>;

// Answers the request in `bytes`, which came with the open file `fd` (-1 when none; it is
// closed here either way). False when the request is malformed or an answer could not be
// sent: the helper then ends.
bool serveRequest(const unsigned char* bytes, std::size_t size, int fd, SpeechSynthesizer& speech,
                  const SendPacket& send);

} // namespace helper
} // namespace orthavel
