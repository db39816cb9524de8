#include "speech/sound_helper.h"

#include "list_language.h"
#include "speech/sound_helper_protocol.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace orthavel {

namespace {

constexpr const char* kHelperName = "orthavel-sound-helper";
// The descriptor the helper finds its socket on.
constexpr int kHelperSocket = 3;

using Clock = std::chrono::steady_clock;

// The next packet before `deadline`; empty on a timeout, an end, a failure, or a packet
// that carries a descriptor or does not fit (the helper has nothing to pass back).
std::optional<std::vector<unsigned char>> receivePacket(int socket, Clock::time_point deadline)
{
    // Interrupted or empty reads come back here, and the time left is worked out anew from the
    // same deadline, so retries do not lengthen the wait.
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            return std::nullopt;
        }
        pollfd wait{socket, POLLIN, 0};
        // The cast above drops fractions, so one millisecond is added to avoid waking early: 12.7
        // ms left becomes 12 and waits 13.
        const int ready = ::poll(&wait, 1, static_cast<int>(left.count()) + 1);
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready <= 0) {
            return std::nullopt;
        }
        std::vector<unsigned char> bytes(helper::kMaxPacketBytes + 1);
        iovec io{bytes.data(), bytes.size()};
        // Zeroed, so that after a failed recvmsg the walk below finds no descriptor message in it.
        alignas(cmsghdr) unsigned char control[CMSG_SPACE(sizeof(int))]{};
        msghdr message{};
        message.msg_iov = &io;
        message.msg_iovlen = 1;
        message.msg_control = control;
        message.msg_controllen = sizeof(control);
        // Does not block even if the packet poll announced is gone; EAGAIN then leads back to the
        // timed wait.
        const ssize_t got = ::recvmsg(socket, &message, MSG_DONTWAIT | MSG_CMSG_CLOEXEC);
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) {
            continue;
        }
        // Control data is examined before the packet is judged, so descriptors are closed even
        // when the packet is refused for another reason.
        bool carried = false;
        for (cmsghdr* c = CMSG_FIRSTHDR(&message); c != nullptr; c = CMSG_NXTHDR(&message, c)) {
            if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SCM_RIGHTS) {
                // Whatever came is closed at once and the packet refused.
                const std::size_t count = (c->cmsg_len - CMSG_LEN(0)) / sizeof(int);
                // The count comes from the message length because alignment padding can leave room
                // for a second descriptor: with a 16-byte header, a length of 24 means two.
                for (std::size_t k = 0; k < count; ++k) {
                    int fd = -1;
                    std::memcpy(&fd, CMSG_DATA(c) + k * sizeof(int), sizeof(int));
                    ::close(fd);
                }
                carried = true;
            }
        }
        // Zero bytes means the helper closed its end.
        if (got <= 0 || carried || (message.msg_flags & (MSG_TRUNC | MSG_CTRUNC)) != 0) {
            return std::nullopt;
        }
        bytes.resize(static_cast<std::size_t>(got));
        return bytes;
    }
}

// Every thread of the process `pid` under a system-call filter and unable to gain
// privileges, as /proc tells it; false when that cannot be told.
bool everyThreadWalledOff(pid_t pid)
{
    std::error_code error;
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    int seen = 0;
    for (std::filesystem::directory_iterator task(tasks, error), end; !error && task != end;
         task.increment(error)) {
        std::ifstream status(task->path() / "status");
        if (!status) {
            // A thread that has ended since the listing is no thread outside the walls.
            if (std::filesystem::exists(task->path(), error)) {
                return false;
            }
            continue;
        }
        bool filtered = false;
        bool noNewPrivileges = false;
        for (std::string line; std::getline(status, line);) {
            const auto value = [&line](const std::string& key) {
                if (line.rfind(key, 0) != 0) {
                    return std::string();
                }
                const std::size_t start = line.find_first_not_of(" \t", key.size());
                return start == std::string::npos ? std::string() : line.substr(start);
            };
            filtered = filtered || value("Seccomp:") == "2";
            noNewPrivileges = noNewPrivileges || value("NoNewPrivs:") == "1";
        }
        if (!filtered || !noNewPrivileges) {
            return false;
        }
        ++seen;
    }
    return !error && seen > 0;
}

} // namespace

// Tries the libexec folder beside the program's own, then the program's own: for a program in
// /usr/bin, first /usr/libexec/orthavel, then /usr/bin. Empty when neither holds an executable
// helper.
std::string installedSoundHelper()
{
    std::error_code error;
    // The link gives the running program's real path, independent of how it was called or of the
    // working directory.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return {};
    }
    const std::filesystem::path folder = self.parent_path();
    for (const std::filesystem::path& candidate :
         {folder / ".." / "libexec" / "orthavel" / kHelperName, folder / kHelperName}) {
        if (::access(candidate.c_str(), X_OK) == 0) {
            return candidate.lexically_normal().string();
        }
    }
    return {};
}

SoundHelper::SoundHelper(std::string program) : m_program(std::move(program)) {}

SoundHelper::~SoundHelper()
{
    stop(false);
}

bool SoundHelper::start()
{
    if (m_pid > 0) {
        return true;
    }
    // The installed helper is looked for with the first Read, not as the window is built.
    if (m_program.empty()) {
        m_program = installedSoundHelper();
    }
    if (m_program.empty()) {
        return false;
    }

    std::array<int, 2> pair{};
    if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, pair.data()) != 0) {
        return false;
    }
    // The helper's end above the descriptor it is moved to, so that the move always
    // clears close-on-exec.
    const int child = ::fcntl(pair[1], F_DUPFD_CLOEXEC, kHelperSocket + 1);
    ::close(pair[1]);
    if (child < 0) {
        ::close(pair[0]);
        return false;
    }
    // Nothing of the program's terminal or files: what the libraries in the helper say
    // goes nowhere.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, child, kHelperSocket);
    posix_spawn_file_actions_addclosefrom_np(&actions, kHelperSocket + 1);
    // The program's signal mask and handlers are not the helper's; and it leads a process
    // group of its own, which ends with it, whatever it may have started.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    sigset_t all;
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF |
                                              POSIX_SPAWN_SETPGROUP);
    const std::string parent = std::to_string(::getpid());
    // A tag, checked when it was set: never more than one argument, never a command line.
    std::array<char*, 4> argv{
        const_cast<char*>(m_program.c_str()), const_cast<char*>(parent.c_str()),
        m_language.empty() ? nullptr : const_cast<char*>(m_language.c_str()), nullptr};
    pid_t pid = -1;
    const int spawned =
        ::posix_spawn(&pid, m_program.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    ::close(child);
    if (spawned != 0) {
        ::close(pair[0]);
        return false;
    }
    m_socket = pair[0];
    m_pid = pid;
    // Ready, and seen walled off on every thread, or not used at all.
    const auto bytes = receivePacket(m_socket, Clock::now() + kStartTimeout);
    const auto ready = bytes ? helper::readAnswer(bytes->data(), bytes->size()) : std::nullopt;
    if (!ready || ready->kind != helper::Kind::Ready || !everyThreadWalledOff(m_pid)) {
        stop(true);
        return false;
    }
    return true;
}

bool SoundHelper::alive() const
{
    if (m_pid <= 0 || m_socket < 0) {
        return false;
    }
    siginfo_t info{};
    if (::waitid(P_PID, static_cast<id_t>(m_pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0 ||
        info.si_pid == m_pid) {
        return false;
    }
    // Between requests the socket has nothing to say: a hang-up, or a packet unasked for.
    pollfd wait{m_socket, POLLIN, 0};
    return ::poll(&wait, 1, 0) == 0;
}

void SoundHelper::stop(bool kill)
{
    if (m_socket >= 0) {
        ::close(m_socket);
        m_socket = -1;
    }
    if (m_pid <= 0) {
        return;
    }
    // With its socket closed the helper ends by itself; one that does not is killed.
    if (!kill) {
        for (int tries = 0; tries < 50; ++tries) {
            siginfo_t info{};
            if (::waitid(P_PID, static_cast<id_t>(m_pid), &info, WEXITED | WNOHANG | WNOWAIT) !=
                    0 ||
                info.si_pid == m_pid) {
                break;
            }
            ::usleep(2000);
        }
    }
    // Its whole group, while it is not yet reaped and its id still names the group: no
    // process it may have started outlives it.
    ::kill(-m_pid, SIGKILL);
    ::kill(m_pid, SIGKILL);
    while (::waitpid(m_pid, nullptr, 0) < 0 && errno == EINTR) {
    }
    m_pid = -1;
}

SoundHelper::Outcome SoundHelper::decode(int fd, const Sinks& sinks)
{
    // The file as it is now: one changed since (recorded again, say) is tried afresh.
    struct stat file {};
    std::string input;
    if (::fstat(fd, &file) == 0) {
        input = "file " + std::to_string(file.st_dev) + ":" + std::to_string(file.st_ino) + ":" +
                std::to_string(file.st_size) + ":" + std::to_string(file.st_mtim.tv_sec) + "." +
                std::to_string(file.st_mtim.tv_nsec);
    }
    return exchange(helper::packet({helper::kMagic, helper::Kind::Decode, 0, 0}), fd, sinks, input);
}

SoundHelper::Outcome SoundHelper::speak(const std::string& text, const Sinks& sinks)
{
    if (text.empty() || text.size() > helper::kMaxWordBytes) {
        return Outcome::CannotSpeak;
    }
    return exchange(helper::packet({helper::kMagic, helper::Kind::Speak,
                                    static_cast<std::uint32_t>(text.size()), 0},
                                   text.data(), text.size()),
                    -1, sinks, "word " + m_language + " " + text);
}

void SoundHelper::setLanguage(const std::string& language)
{
    const std::string wanted = isLanguageTag(language) ? language : std::string();
    if (wanted == m_language) {
        return;
    }
    m_language = wanted;
    stop(false);
}

std::vector<SpokenLanguage> SoundHelper::languages()
{
    std::string text;
    const Sinks none{[](int, int) {}, [](const std::int16_t*, std::size_t) {}};
    if (exchange(helper::packet({helper::kMagic, helper::Kind::Languages, 0, 0}), -1, none,
                 "languages", &text) != Outcome::Done) {
        return {};
    }
    return helper::readLanguageList(text);
}

SoundHelper::Outcome SoundHelper::exchange(const std::vector<unsigned char>& request, int fd,
                                           const Sinks& sinks, const std::string& input,
                                           std::string* text)
{
    const Clock::time_point now = Clock::now();
    std::erase_if(m_heldBack,
                  [now](const auto& failed) { return now - failed.second > kHoldBack; });
    if (!input.empty() && m_heldBack.count(input) != 0) {
        return Outcome::Failed;
    }
    // A helper that died since the last request, or says what it was not asked, is
    // replaced now, for this request; so is one that goes as the request is sent.
    const bool running = alive();
    if (!running) {
        stop(true);
    }
    bool sent = start() && helper::sendPacket(m_socket, request, fd);
    if (!sent && running) {
        stop(true);
        sent = start() && helper::sendPacket(m_socket, request, fd);
    }
    if (!sent) {
        stop(true);
        return Outcome::Failed;
    }
    const Outcome outcome = answer(sinks, text);
    if (outcome == Outcome::Failed && !input.empty()) {
        m_heldBack[input] = Clock::now();
    }
    return outcome;
}

SoundHelper::Outcome SoundHelper::answer(const Sinks& sinks, std::string* text)
{
    Clock::time_point deadline = Clock::now() + kAnswerTimeout;
    // The program's own time with the samples is added back: the bound is the helper's.
    const auto handOn = [&deadline](const auto& sink) {
        const Clock::time_point before = Clock::now();
        sink();
        deadline += Clock::now() - before;
    };
    // A format, then samples in that format, then the end; samples with no format before
    // them, or more than the longest sound holds, are out of turn.
    bool formatSeen = false;
    std::size_t samplesLeft = 0;
    for (;;) {
        const auto bytes = receivePacket(m_socket, deadline);
        const auto answer = bytes ? helper::readAnswer(bytes->data(), bytes->size()) : std::nullopt;
        if (!answer) {
            stop(true);
            return Outcome::Failed;
        }
        switch (answer->kind) {
        case helper::Kind::LanguageList:
            if (text == nullptr || formatSeen) {
                stop(true);
                return Outcome::Failed;
            }
            *text += answer->text;
            // Said, as a sound is, by its end: Done.
            formatSeen = true;
            break;
        case helper::Kind::Format:
            if (formatSeen || text != nullptr) {
                stop(true);
                return Outcome::Failed;
            }
            formatSeen = true;
            samplesLeft = static_cast<std::size_t>(answer->rate) *
                          static_cast<std::size_t>(answer->channels) * helper::kMaxSoundSeconds;
            handOn([&] { sinks.format(answer->rate, answer->channels); });
            break;
        case helper::Kind::Samples:
            if (!formatSeen || answer->samples.size() > samplesLeft) {
                stop(true);
                return Outcome::Failed;
            }
            samplesLeft -= answer->samples.size();
            handOn([&] { sinks.samples(answer->samples.data(), answer->samples.size()); });
            break;
        case helper::Kind::End:
            switch (answer->result) {
            case helper::Result::Done:
                return formatSeen ? Outcome::Done : Outcome::CannotSpeak;
            case helper::Result::CannotDecode:
                return Outcome::CannotDecode;
            case helper::Result::CannotSpeak:
                return Outcome::CannotSpeak;
            }
            return Outcome::Failed;
        default:
            stop(true);
            return Outcome::Failed;
        }
    }
}

} // namespace orthavel
