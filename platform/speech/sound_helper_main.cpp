// The sound helper: decodes the sound files and speaks the words the program sends it,
// walled off (sandbox.h) before it reads the first. Started by SoundHelper with its end
// of the socket pair as descriptor 3, the program's process id as its first argument and,
// when a list names one, the language to speak in as its second.

#include "list_language.h"
#include "speech/sandbox.h"
#include "speech/sound_helper_protocol.h"
#include "speech/sound_helper_service.h"
#include "speech/speech_synthesizer.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <sys/socket.h>
#include <unistd.h>

using namespace orthavel;
using namespace orthavel::helper;

namespace {

constexpr int kSocket = 3;

// One packet, and the descriptor it carries (-1 when none; any beyond the first closed).
ssize_t receive(std::vector<unsigned char>& buffer, int& fd)
{
    fd = -1;
    buffer.resize(kMaxPacketBytes + 1);
    iovec io{buffer.data(), buffer.size()};
    alignas(cmsghdr) unsigned char control[CMSG_SPACE(2 * sizeof(int))]{};
    msghdr message{};
    message.msg_iov = &io;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof(control);
    ssize_t got = 0;
    do {
        got = ::recvmsg(kSocket, &message, MSG_CMSG_CLOEXEC);
    } while (got < 0 && errno == EINTR);
    for (cmsghdr* c = CMSG_FIRSTHDR(&message); c != nullptr; c = CMSG_NXTHDR(&message, c)) {
        if (c->cmsg_level != SOL_SOCKET || c->cmsg_type != SCM_RIGHTS) {
            continue;
        }
        const std::size_t count = (c->cmsg_len - CMSG_LEN(0)) / sizeof(int);
        for (std::size_t k = 0; k < count; ++k) {
            int received = -1;
            std::memcpy(&received, CMSG_DATA(c) + k * sizeof(int), sizeof(int));
            if (fd < 0) {
                fd = received;
            } else {
                ::close(received);
                got = -1;
            }
        }
    }
    if ((message.msg_flags & (MSG_TRUNC | MSG_CTRUNC)) != 0) {
        got = -1;
    }
    return got;
}

// The helper ends with _exit: nothing is left to flush, and under AddressSanitizer the
// leak check it would run at exit needs a process of its own, which the walls forbid.
int serve(int argc, char** argv)
{
    if (argc != 2 && argc != 3) {
        return EXIT_FAILURE;
    }
    const std::string language = argc == 3 ? argv[2] : "";
    if (argc == 3 && !isLanguageTag(language)) {
        return EXIT_FAILURE;
    }
    char* end = nullptr;
    const long parent = std::strtol(argv[1], &end, 10);
    if (end == argv[1] || *end != '\0' || parent <= 1 || parent > INT_MAX) {
        return EXIT_FAILURE;
    }
    // Nothing of the program's but the socket and standard error stays open.
    ::close_range(kSocket + 1, ~0U, 0);
    // The voice data is read now, while files can still be opened; the synthesiser's
    // output is set up behind the walls, where it finds no sound server to open.
    SpeechSynthesizer speech;
    speech.load(language);
    if (!wallOff(kSocket, static_cast<int>(parent)) ||
        !sendPacket(kSocket, packet({kMagic, Kind::Ready, 0, 0}))) {
        return EXIT_FAILURE;
    }
    std::vector<unsigned char> buffer;
    for (;;) {
        int fd = -1;
        const ssize_t got = receive(buffer, fd);
        if (got <= 0) {
            if (fd >= 0) {
                ::close(fd);
            }
            // The program has closed its end, or sent what it should not: nothing more.
            return got == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
        }
        if (!serveRequest(buffer.data(), static_cast<std::size_t>(got), fd, speech,
                          [](const std::vector<unsigned char>& bytes) {
                              return sendPacket(kSocket, bytes);
                          })) {
            return EXIT_FAILURE;
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    ::_exit(serve(argc, argv));
}
