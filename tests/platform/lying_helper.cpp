// Stands in for the sound helper and answers the first request wrongly, in the way
// ORTHAVEL_TEST_LIE names; each start appends a line to the file ORTHAVEL_TEST_STARTS.
// Walled off as the helper is and ready as it says it is, unless the lie is about that.
// Run by sound_helper_test.

#include "speech/sandbox.h"
#include "speech/sound_helper_protocol.h"

#include <seccomp.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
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

// A process that outlives the one that started it, as a double fork leaves one: its id
// is appended to the file ORTHAVEL_TEST_CHILD.
void leaveAChild()
{
    int ends[2];
    if (::pipe(ends) != 0) {
        return;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        if (::fork() == 0) {
            const pid_t self = ::getpid();
            if (::write(ends[1], &self, sizeof(self)) != sizeof(self)) {
                ::_exit(1);
            }
            for (;;) {
                ::sleep(1000);
            }
        }
        ::_exit(0);
    }
    pid_t grandchild = -1;
    if (child > 0 && ::read(ends[0], &grandchild, sizeof(grandchild)) == sizeof(grandchild)) {
        if (const char* file = std::getenv("ORTHAVEL_TEST_CHILD")) {
            std::ofstream(file, std::ios::app) << grandchild << "\n";
        }
    }
    ::waitpid(child, nullptr, 0);
}

// Answers every request with a tenth of a second of sound, for as long as it is asked.
int answerHonestly()
{
    std::vector<unsigned char> request(kMaxPacketBytes);
    while (::recv(kSocket, request.data(), request.size(), 0) > 0) {
        send({kMagic, Kind::Format, 22050, 1});
        send({kMagic, Kind::Samples, 2205, 0}, 2 * 2205);
        send({kMagic, Kind::End, 0, 0});
    }
    return 0;
}

// A thread started first, then a filter on the main thread alone, what the helper's
// walls were before they were put on every thread; then honest answers, which the
// program must not take.
int wallOffOneThreadOnly()
{
    std::thread([] {
        for (;;) {
            ::sleep(1000);
        }
    }).detach();
    scmp_filter_ctx filter = seccomp_init(SCMP_ACT_ALLOW);
    if (filter == nullptr || ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
        seccomp_load(filter) != 0) {
        return 1;
    }
    send({kMagic, Kind::Ready, 0, 0});
    return answerHonestly();
}

} // namespace

int main(int argc, char** argv)
{
    const char* lie = std::getenv("ORTHAVEL_TEST_LIE");
    if (const char* starts = std::getenv("ORTHAVEL_TEST_STARTS")) {
        std::ofstream(starts, std::ios::app) << "started\n";
    }
    if (lie == nullptr || argc < 2) {
        return 1;
    }
    const std::string how = lie;
    if (how == "leaves_a_child") {
        leaveAChild();
    } else if (how == "one_thread_walled_off") {
        return wallOffOneThreadOnly();
    }
    if (!orthavel::helper::wallOff(kSocket, std::atoi(argv[1]))) {
        return 1;
    }
    if (how == "never_ready") {
        for (;;) {
            ::sleep(1000);
        }
    }
    send({kMagic, Kind::Ready, 0, 0});
    std::vector<unsigned char> request(kMaxPacketBytes);
    if (how == "honest") {
        return answerHonestly();
    }
    if (::recv(kSocket, request.data(), request.size(), 0) <= 0) {
        return 1;
    }
    if (how == "exits") {
        return 0;
    }
    if (how == "samples_before_format") {
        send({kMagic, Kind::Samples, 4, 0}, 8);
    } else if (how == "rate_out_of_range") {
        send({kMagic, Kind::Format, 1'000'000, 1});
    } else if (how == "payload_shorter_than_its_count") {
        send({kMagic, Kind::Format, 22050, 1});
        send({kMagic, Kind::Samples, 100, 0}, 50);
    } else if (how == "wrong_magic") {
        send({0xDEADBEEF, Kind::Format, 22050, 1});
    } else if (how == "longer_than_the_longest_sound") {
        send({kMagic, Kind::Format, kMinRate, 1});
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
        const std::string text = "fr\tFrench_(France)\n; rm -rf ~\tx\nEN-GB\tEnglish\x1b[2J\n"
                                 "../x\n\nfr\tOther\n" +
                                 std::string(300, 'a');
        sendPacket(kSocket,
                   packet({kMagic, Kind::LanguageList, static_cast<std::uint32_t>(text.size()), 0},
                          text.data(), text.size()));
    } else if (how == "unknown_kind") {
        send({kMagic, static_cast<Kind>(99), 0, 0});
    } else if (how == "noise_then_lie") {
        // Four seconds of a loud square wave, then a packet that is no answer.
        std::vector<std::int16_t> noise(kMaxBlockSamples);
        for (std::size_t k = 0; k < noise.size(); ++k) {
            noise[k] = (k / 50) % 2 == 0 ? 20000 : -20000;
        }
        send({kMagic, Kind::Format, 22050, 1});
        for (int block = 0; block < 11; ++block) {
            sendPacket(kSocket, packet({kMagic, Kind::Samples, kMaxBlockSamples, 0}, noise.data(),
                                       2 * noise.size()));
        }
        send({0xDEADBEEF, Kind::End, 0, 0});
    } else if (how == "never_answers") {
        for (;;) {
            ::sleep(1000);
        }
    }
    // Then an end, as if all had been well, and nothing more (not even an end when the
    // program closes the socket: the program must kill it).
    send({kMagic, Kind::End, 0, 0});
    for (;;) {
        ::sleep(1000);
    }
}
