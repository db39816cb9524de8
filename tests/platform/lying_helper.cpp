// Stands in for the sound helper and answers the first request wrongly, in the way
// ORTHAVEL_TEST_LIE names; each start appends a line to the file ORTHAVEL_TEST_STARTS.
// Run by sound_helper_test.

#include "speech/sound_helper_protocol.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <sys/socket.h>
#include <unistd.h>

using namespace orthavel::helper;

namespace {

// The starter must leave the connected socket on this number, the first after the standard
// streams, since nothing here opens or checks it.
constexpr int kSocket = 3;

// The header goes out as given, its count never compared with payloadBytes, so a caller can make
// the two disagree; the payload is all zeros.
void send(const Header& header, std::size_t payloadBytes = 0, int fd = -1)
{
    const std::vector<unsigned char> payload(payloadBytes, 0);
    sendPacket(kSocket, packet(header, payload.data(), payload.size()), fd);
}

} // namespace

int main()
{
    const char* lie = std::getenv("ORTHAVEL_TEST_LIE");
    // Written before the wait for a request, so a start counts even if no request comes; the
    // temporary stream closes, and so flushes, within the statement.
    if (const char* starts = std::getenv("ORTHAVEL_TEST_STARTS")) {
        std::ofstream(starts, std::ios::app) << "started\n";
    }
    std::vector<unsigned char> request(kMaxPacketBytes);
    if (lie == nullptr || ::recv(kSocket, request.data(), request.size(), 0) <= 0) {
        return 1;
    }
    const std::string how = lie;
    if (how == "exits") {
        return 0;
    }
    if (how == "samples_before_format") {
        // Four samples of two bytes fill the 8 bytes, so only the order is wrong.
        send({kMagic, Kind::Samples, 4, 0}, 8);
    } else if (how == "rate_out_of_range") {
        send({kMagic, Kind::Format, 1'000'000, 1});
    } else if (how == "payload_shorter_than_its_count") {
        send({kMagic, Kind::Format, 22050, 1});
        // 100 samples would take 200 bytes.
        send({kMagic, Kind::Samples, 100, 0}, 50);
    } else if (how == "wrong_magic") {
        send({0xDEADBEEF, Kind::Format, 22050, 1});
    } else if (how == "longer_than_the_longest_sound") {
        send({kMagic, Kind::Format, kMinRate, 1});
        // With <= one block goes past the limit: were it ten blocks long, eleven would be sent.
        for (std::size_t sent = 0; sent <= kMinRate * kMaxSoundSeconds; sent += kMaxBlockSamples) {
            send({kMagic, Kind::Samples, kMaxBlockSamples, 0}, 2 * kMaxBlockSamples);
        }
    } else if (how == "passes_a_descriptor") {
        send({kMagic, Kind::Format, 22050, 1}, 0, STDERR_FILENO);
    } else if (how == "two_formats") {
        send({kMagic, Kind::Format, 22050, 1});
        send({kMagic, Kind::Format, 22050, 1});
    } else if (how == "language_list_to_a_sound") {
        const std::string text = "fr\n";
        sendPacket(kSocket, packet({kMagic, Kind::LanguageList, 3, 0}, text.data(), text.size()));
    } else if (how == "hostile_language_list") {
        // The count matches these 329 bytes, so only the entries are at fault; the last has no
        // newline.
        const std::string text = "fr\n; rm -rf ~\nEN-GB\n../x\n\nfr\n" + std::string(300, 'a');
        sendPacket(kSocket,
                   packet({kMagic, Kind::LanguageList, static_cast<std::uint32_t>(text.size()), 0},
                          text.data(), text.size()));
    } else if (how == "unknown_kind") {
        send({kMagic, static_cast<Kind>(99), 0, 0});
    } else if (how == "never_answers") {
        ::pause();
    }
    // Then an end, as if all had been well.
    send({kMagic, Kind::End, 0, 0});
    ::pause();
    // With no signal handler installed, pause does not return, so the process keeps its socket
    // open until a signal ends it.
    return 0;
}
