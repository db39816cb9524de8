/*
 * Builds the packets both ends send and checks the ones they receive. A sender passes the bytes
 * from packet() to sendPacket(); the receiving end hands the raw bytes to readRequest() in the
 * helper or readAnswer() in the program. Both readers start with the same header check, then apply
 * the rules of the one kind, and refuse kinds that travel the other way. No state is kept between
 * packets, so their order is not checked here.
 */
#include "speech/sound_helper_protocol.h"

#include "list_language.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <sys/socket.h>

namespace orthavel::helper {

// The header's value is sent as the caller set it, not worked out from `bytes`: for a Speak of a
// 5-byte word the caller puts 5 in it, and the packet is 16 + 5 = 21 bytes.
std::vector<unsigned char> packet(const Header& header, const void* payload, std::size_t bytes)
{
    std::vector<unsigned char> out(sizeof(Header) + bytes);
    std::memcpy(out.data(), &header, sizeof(Header));
    // The default payload is null, which memcpy must not be given even for zero bytes.
    if (bytes > 0) {
        std::memcpy(out.data() + sizeof(Header), payload, bytes);
    }
    return out;
}

bool sendPacket(int socket, const std::vector<unsigned char>& bytes, int fd)
{
    // An iovec serves receiving too, so its pointer is not const; sendmsg only reads through it.
    iovec io{const_cast<unsigned char*>(bytes.data()), bytes.size()};
    msghdr message{};
    message.msg_iov = &io;
    message.msg_iovlen = 1;
    alignas(cmsghdr) unsigned char control[CMSG_SPACE(sizeof(int))]{};
    // Without a descriptor no control data is attached at all, so the receiver finds none.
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
    // A signal can interrupt the call before anything is sent, so the same packet is tried again.
    // Any other error leaves -1, which never equals the packet's size.
    do {
        sent = ::sendmsg(socket, &message, MSG_NOSIGNAL);
    } while (sent < 0 && errno == EINTR);
    return sent == static_cast<ssize_t>(bytes.size());
}

namespace {

// The part of the check both readers share. Success means `size` is at least 16, so their
// subtraction of the header's size cannot wrap. The kind may still be a number the enum does not
// name; the readers' switches let that fall through to the refusal at their end.
std::optional<Header> headerOf(const unsigned char* bytes, std::size_t size)
{
    Header header;
    if (size < sizeof(Header) || size > kMaxPacketBytes) {
        return std::nullopt;
    }
    // Copied out, since `bytes` need not be aligned for a Header.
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
        // The comparison is unsigned, so a huge rate stays above kMaxRate and is refused; what
        // passes fits an int.
        if (payload != 0 || header->value < kMinRate || header->value > kMaxRate ||
            header->value2 < 1 || header->value2 > kMaxChannels) {
            return std::nullopt;
        }
        answer.rate = static_cast<int>(header->value);
        answer.channels = static_cast<int>(header->value2);
        return answer;
    case Kind::Samples:
        // The payload must match the count exactly, because the copy below fills a vector of that
        // many samples: 3 samples need 6 bytes.
        if (header->value == 0 || header->value > kMaxBlockSamples ||
            payload != 2 * static_cast<std::size_t>(header->value) || header->value2 != 0) {
            return std::nullopt;
        }
        answer.samples.resize(header->value);
        std::memcpy(answer.samples.data(), bytes + sizeof(Header), payload);
        return answer;
    case Kind::End:
        // Checked before the cast, with CannotSpeak as the highest result: one added after it must
        // move this bound.
        if (payload != 0 || header->value > static_cast<std::uint32_t>(Result::CannotSpeak) ||
            header->value2 != 0) {
            return std::nullopt;
        }
        answer.result = static_cast<Result>(header->value);
        return answer;
    case Kind::LanguageList:
        // An empty list is valid, with value and payload both 0. The text itself is checked by
        // readLanguageList().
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

std::string languageListText(const std::vector<SpokenLanguage>& languages)
{
    std::string text;
    for (const SpokenLanguage& language : languages) {
        const std::string line = language.tag + '\t' + language.voice + '\n';
        // Stops at the first line that does not fit, so that the text holds whole lines only and
        // the packet stays within what headerOf() accepts.
        if (sizeof(Header) + text.size() + line.size() > kMaxPacketBytes) {
            break;
        }
        text += line;
    }
    return text;
}

namespace {

// Whether `name` is valid UTF-8 (shortest forms, no surrogates) with no control
// character, C0, DEL or C1, in it.
bool printableUtf8(std::string_view name)
{
    for (std::size_t at = 0; at < name.size();) {
        const auto lead = static_cast<unsigned char>(name[at]);
        std::size_t length = 0;
        char32_t c = 0;
        // Leads 0x80 to 0xC1 are refused: they are continuation bytes, or could only start an
        // overlong pair.
        if (lead < 0x80) {
            length = 1;
            c = lead;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            c = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            c = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            c = lead & 0x07;
        } else {
            return false;
        }
        if (at + length > name.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(name[at + k]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            // Each further byte adds six bits: C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9.
            c = (c << 6) | (next & 0x3F);
        }
        // Two-byte forms need no test here, as a lead of 0xC2 already gives at least 0x80.
        const bool shortest = (length != 3 || c >= 0x800) && (length != 4 || c >= 0x10000);
        if (!shortest || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF || c < 0x20 ||
            (c >= 0x7F && c <= 0x9F)) {
            return false;
        }
        at += length;
    }
    return true;
}

} // namespace

std::vector<SpokenLanguage> readLanguageList(const std::string& text)
{
    std::vector<SpokenLanguage> languages;
    std::size_t from = 0;
    while (from < text.size()) {
        // A last line without a newline runs to the end of the text.
        const std::size_t end = std::min(text.find('\n', from), text.size());
        const std::string_view line = std::string_view(text).substr(from, end - from);
        from = end + 1;
        const std::size_t tab = line.find('\t');
        std::string tag(line.substr(0, tab));
        // Lowered before the search for duplicates, so "EN" after "en" is dropped and the first
        // keeps its voice. Done by hand for ASCII, whatever the locale.
        std::transform(tag.begin(), tag.end(), tag.begin(), [](char c) {
            return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        });
        if (!isLanguageTag(tag) ||
            std::any_of(languages.begin(), languages.end(),
                        [&tag](const SpokenLanguage& seen) { return seen.tag == tag; })) {
            continue;
        }
        const std::string_view name =
            tab == std::string_view::npos ? std::string_view() : line.substr(tab + 1);
        // A second tab in the line lands in the name and, as a control character, costs the entry
        // its name but not its tag.
        const bool named = name.size() <= kMaxVoiceNameBytes && printableUtf8(name);
        languages.push_back({std::move(tag), named ? std::string(name) : std::string()});
    }
    return languages;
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
        // Whether a descriptor came with the packet is not known here; serveRequest() checks that.
        if (payload != 0) {
            return std::nullopt;
        }
        return request;
    case Kind::Speak:
        // An empty word passes; the synthesiser makes no samples of it, and the answer is
        // CannotSpeak.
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
