#include "speech/sound_helper_protocol.h"

#include <cerrno>
#include <cstring>

#include <sys/socket.h>

namespace orthavel::helper {

std::vector<unsigned char> packet(const Header& header, const void* payload, std::size_t bytes)
{
    std::vector<unsigned char> out(sizeof(Header) + bytes);
    std::memcpy(out.data(), &header, sizeof(Header));
    if (bytes > 0) {
        std::memcpy(out.data() + sizeof(Header), payload, bytes);
    }
    return out;
}

bool sendPacket(int socket, const std::vector<unsigned char>& bytes, int fd)
{
    iovec io{const_cast<unsigned char*>(bytes.data()), bytes.size()};
    msghdr message{};
    message.msg_iov = &io;
    message.msg_iovlen = 1;
    alignas(cmsghdr) unsigned char control[CMSG_SPACE(sizeof(int))]{};
    if (fd >= 0) {
        message.msg_control = control;
        message.msg_controllen = sizeof(control);
        cmsghdr* c = CMSG_FIRSTHDR(&message);
        c->cmsg_level = SOL_SOCKET;
        c->cmsg_type = SCM_RIGHTS;
        c->cmsg_len = CMSG_LEN(sizeof(int));
        std::memcpy(CMSG_DATA(c), &fd, sizeof(int));
    }
    ssize_t sent = 0;
    do {
        sent = ::sendmsg(socket, &message, MSG_NOSIGNAL);
    } while (sent < 0 && errno == EINTR);
    return sent == static_cast<ssize_t>(bytes.size());
}

namespace {

std::optional<Header> headerOf(const unsigned char* bytes, std::size_t size)
{
    Header header;
    if (size < sizeof(Header) || size > kMaxPacketBytes) {
        return std::nullopt;
    }
    std::memcpy(&header, bytes, sizeof(Header));
    if (header.magic != kMagic) {
        return std::nullopt;
    }
    return header;
}

} // namespace

std::optional<Answer> readAnswer(const unsigned char* bytes, std::size_t size)
{
    const std::optional<Header> header = headerOf(bytes, size);
    if (!header) {
        return std::nullopt;
    }
    const std::size_t payload = size - sizeof(Header);
    Answer answer;
    answer.kind = header->kind;
    switch (header->kind) {
    case Kind::Format:
        if (payload != 0 || header->value < kMinRate || header->value > kMaxRate ||
            header->value2 < 1 || header->value2 > kMaxChannels) {
            return std::nullopt;
        }
        answer.rate = static_cast<int>(header->value);
        answer.channels = static_cast<int>(header->value2);
        return answer;
    case Kind::Samples:
        if (header->value == 0 || header->value > kMaxBlockSamples ||
            payload != 2 * static_cast<std::size_t>(header->value) || header->value2 != 0) {
            return std::nullopt;
        }
        answer.samples.resize(header->value);
        std::memcpy(answer.samples.data(), bytes + sizeof(Header), payload);
        return answer;
    case Kind::End:
        if (payload != 0 || header->value > static_cast<std::uint32_t>(Result::CannotSpeak) ||
            header->value2 != 0) {
            return std::nullopt;
        }
        answer.result = static_cast<Result>(header->value);
        return answer;
    case Kind::LanguageList:
        if (payload != header->value || header->value2 != 0) {
            return std::nullopt;
        }
        answer.text.assign(reinterpret_cast<const char*>(bytes + sizeof(Header)), payload);
        return answer;
    case Kind::Ready:
        if (payload != 0 || header->value != 0 || header->value2 != 0) {
            return std::nullopt;
        }
        return answer;
    case Kind::Decode:
    case Kind::Speak:
    case Kind::Languages:
        break;
    }
    return std::nullopt;
}

std::optional<Request> readRequest(const unsigned char* bytes, std::size_t size)
{
    const std::optional<Header> header = headerOf(bytes, size);
    if (!header) {
        return std::nullopt;
    }
    const std::size_t payload = size - sizeof(Header);
    Request request;
    request.kind = header->kind;
    switch (header->kind) {
    case Kind::Decode:
    case Kind::Languages:
        if (payload != 0) {
            return std::nullopt;
        }
        return request;
    case Kind::Speak:
        if (payload != header->value || payload > kMaxWordBytes) {
            return std::nullopt;
        }
        request.word.assign(reinterpret_cast<const char*>(bytes + sizeof(Header)), payload);
        return request;
    case Kind::Format:
    case Kind::Samples:
    case Kind::End:
    case Kind::LanguageList:
    case Kind::Ready:
        break;
    }
    return std::nullopt;
}

} // namespace orthavel::helper
