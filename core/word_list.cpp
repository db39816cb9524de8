#include "word_list.h"

#include "regular_file.h"

#include <array>
#include <cerrno>
#include <cstdint>

#include <unistd.h>

namespace orthavel {

namespace {

constexpr std::size_t kReadChunk = 64 * 1024;

bool isBlank(unsigned char c)
{
    return c == ' ' || c == '\t';
}
bool isLineEnd(unsigned char c)
{
    return c == '\r' || c == '\n';
}

// Windows-1252 differs from Latin-1 only in 0x80..0x9F. The five unassigned bytes
// keep their C1 code points, as browsers do.
constexpr std::array<char32_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

void appendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

bool isValidUtf8(std::string_view text)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        char32_t cp = 0;
        char32_t minimum = 0;
        if ((lead & 0xE0) == 0xC0) {
            length = 2;
            cp = lead & 0x1Fu;
            minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            cp = lead & 0x0Fu;
            minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            cp = lead & 0x07u;
            minimum = 0x10000;
        } else {
            return false;
        }
        if (n - i < length) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            cp = (cp << 6) | (next & 0x3Fu);
        }
        if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            return false;
        }
        i += length;
    }
    return true;
}

} // namespace

std::string toUtf8(std::string_view bytes)
{
    if (isValidUtf8(bytes)) {
        return std::string(bytes);
    }
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x80 && b < 0xA0) {
            appendUtf8(out, kCp1252High[b - 0x80u]);
        } else {
            appendUtf8(out, b);
        }
    }
    return out;
}

std::string_view describe(LoadErrorKind kind)
{
    switch (kind) {
    case LoadErrorKind::CannotOpen:
        return "cannot be opened";
    case LoadErrorKind::CannotRead:
        return "could not be read";
    case LoadErrorKind::EndsEarly:
        return "ends before its tenth word and sound";
    case LoadErrorKind::FieldTooLong:
        return "has a field that is too long";
    }
    return "cannot be loaded";
}

std::string argumentText(const std::vector<std::string>& arguments)
{
    std::string text;
    for (const auto& argument : arguments) {
        if (&argument != &arguments.front()) {
            text += ' ';
        }
        text += argument;
    }
    return text;
}

std::string ListPathAtStart(std::string_view arguments)
{
    return std::string(arguments.empty() ? kDefaultListName : arguments);
}

FieldReader::~FieldReader()
{
    close();
}

std::optional<LoadError> FieldReader::open(const std::string& path)
{
    close();
    m_path = path;
    m_pos = 0;
    m_len = 0;
    m_atLineStart = true;

    const int fd = openRegularFile(path);
    if (fd < 0) {
        return error(LoadErrorKind::CannotOpen);
    }
    m_fd = fd;
    m_buffer.resize(kReadChunk);

    // A byte order mark written by some editors is not part of the first word.
    static constexpr std::array<unsigned char, 3> kBom = {0xEF, 0xBB, 0xBF};
    for (const unsigned char expected : kBom) {
        unsigned char byte = 0;
        if (peek(byte) != Peek::Byte || byte != expected) {
            m_pos = 0;
            break;
        }
        advance();
    }
    return std::nullopt;
}

void FieldReader::close()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    m_buffer.clear();
    m_buffer.shrink_to_fit();
    m_pos = 0;
    m_len = 0;
}

FieldReader::Peek FieldReader::peek(unsigned char& byte)
{
    if (m_pos < m_len) {
        byte = m_buffer[m_pos];
        return Peek::Byte;
    }
    if (m_fd < 0) {
        return Peek::Failed;
    }
    // Everything in the buffer has been consumed; start it afresh only when it is full,
    // so that the byte order mark check can always rewind to the start of the file.
    if (m_len == m_buffer.size()) {
        m_pos = 0;
        m_len = 0;
    }
    for (;;) {
        const ssize_t got = ::read(m_fd, m_buffer.data() + m_len, m_buffer.size() - m_len);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return Peek::Failed;
        }
        if (got == 0) {
            return Peek::End;
        }
        m_len += static_cast<std::size_t>(got);
        byte = m_buffer[m_pos];
        return Peek::Byte;
    }
}

FieldReader::Field FieldReader::nextField()
{
    unsigned char c = 0;
    auto failure = [this](Peek state) {
        return Field{
            {}, error(state == Peek::End ? LoadErrorKind::EndsEarly : LoadErrorKind::CannotRead)};
    };
    // Consumes a line end: CR LF, LF or CR. Returns false on a read failure.
    auto consumeLineEnd = [this, &c]() {
        const bool wasCr = c == '\r';
        advance();
        if (wasCr) {
            const Peek state = peek(c);
            if (state == Peek::Failed) {
                return false;
            }
            if (state == Peek::Byte && c == '\n') {
                advance();
            }
        }
        m_atLineStart = true;
        return true;
    };

    // Leading blanks, and blank lines, come before a field begins.
    for (;;) {
        const Peek state = peek(c);
        if (state != Peek::Byte) {
            return failure(state);
        }
        if (isBlank(c)) {
            advance();
        } else if (isLineEnd(c) && m_atLineStart) {
            if (!consumeLineEnd()) {
                return failure(Peek::Failed);
            }
        } else {
            break;
        }
    }

    std::string raw;
    auto keep = [&raw, this](unsigned char byte) -> std::optional<LoadError> {
        if (raw.size() >= kMaxFieldBytes) {
            return error(LoadErrorKind::FieldTooLong);
        }
        raw.push_back(static_cast<char>(byte));
        return std::nullopt;
    };

    if (c == '"') {
        // Quoted: everything up to the next quote, separators included. A quote never
        // closed runs to the end of the file.
        advance();
        for (;;) {
            const Peek state = peek(c);
            if (state == Peek::Failed) {
                return failure(state);
            }
            if (state == Peek::End) {
                return {toUtf8(raw), std::nullopt};
            }
            advance();
            if (c == '"') {
                break;
            }
            if (auto tooLong = keep(c)) {
                return {{}, tooLong};
            }
        }
        // Whatever stands between the closing quote and the separator is ignored.
        for (;;) {
            const Peek state = peek(c);
            if (state == Peek::Failed) {
                return failure(state);
            }
            if (state == Peek::End) {
                break;
            }
            if (c == ',') {
                advance();
                m_atLineStart = false;
                break;
            }
            if (isLineEnd(c)) {
                if (!consumeLineEnd()) {
                    return failure(Peek::Failed);
                }
                break;
            }
            advance();
        }
        return {toUtf8(raw), std::nullopt};
    }

    // Unquoted: up to the next comma, line end or the end of the file.
    for (;;) {
        const Peek state = peek(c);
        if (state == Peek::Failed) {
            return failure(state);
        }
        if (state == Peek::End) {
            break;
        }
        if (c == ',') {
            advance();
            m_atLineStart = false;
            break;
        }
        if (isLineEnd(c)) {
            if (!consumeLineEnd()) {
                return failure(Peek::Failed);
            }
            break;
        }
        advance();
        if (auto tooLong = keep(c)) {
            return {{}, tooLong};
        }
    }
    // "necessary ,necessary.wav" must not make the word "necessary ".
    while (!raw.empty() && isBlank(static_cast<unsigned char>(raw.back()))) {
        raw.pop_back();
    }
    return {toUtf8(raw), std::nullopt};
}

} // namespace orthavel
