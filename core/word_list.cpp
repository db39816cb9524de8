#include "word_list.h"

#include "regular_file.h"
#include "text_encoding.h"

#include <array>
#include <cerrno>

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

} // namespace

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

    OpenFailure why = OpenFailure::None;
    const int fd = openRegularFile(path, &why);
    if (fd < 0) {
        return LoadError{LoadErrorKind::CannotOpen, m_path, why};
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

FieldReader::Field FieldReader::failure(Peek state) const
{
    return {{}, error(state == Peek::End ? LoadErrorKind::EndsEarly : LoadErrorKind::CannotRead)};
}

std::optional<LoadError> FieldReader::keep(std::string& raw, unsigned char byte) const
{
    if (raw.size() >= kMaxFieldBytes) {
        return error(LoadErrorKind::FieldTooLong);
    }
    raw.push_back(static_cast<char>(byte));
    return std::nullopt;
}

bool FieldReader::consumeLineEnd(unsigned char c)
{
    advance();
    if (c == '\r') {
        unsigned char next = 0;
        const Peek state = peek(next);
        if (state == Peek::Failed) {
            return false;
        }
        if (state == Peek::Byte && next == '\n') {
            advance();
        }
    }
    m_atLineStart = true;
    return true;
}

std::optional<FieldReader::Field> FieldReader::readToSeparator(std::string* kept)
{
    for (;;) {
        unsigned char c = 0;
        const Peek state = peek(c);
        if (state == Peek::Failed) {
            return failure(state);
        }
        if (state == Peek::End) {
            return std::nullopt;
        }
        if (c == ',') {
            advance();
            m_atLineStart = false;
            return std::nullopt;
        }
        if (isLineEnd(c)) {
            if (!consumeLineEnd(c)) {
                return failure(Peek::Failed);
            }
            return std::nullopt;
        }
        advance();
        if (kept != nullptr) {
            if (auto tooLong = keep(*kept, c)) {
                return Field{{}, tooLong};
            }
        }
    }
}

FieldReader::Field FieldReader::nextField()
{
    unsigned char c = 0;
    // Leading blanks, and blank lines, come before a field begins.
    for (;;) {
        const Peek state = peek(c);
        if (state != Peek::Byte) {
            return failure(state);
        }
        if (isBlank(c)) {
            advance();
        } else if (isLineEnd(c) && m_atLineStart) {
            if (!consumeLineEnd(c)) {
                return failure(Peek::Failed);
            }
        } else {
            break;
        }
    }

    std::string raw;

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
            if (auto tooLong = keep(raw, c)) {
                return {{}, tooLong};
            }
        }
        // Whatever stands between the closing quote and the separator is ignored.
        if (auto failed = readToSeparator(nullptr)) {
            return *failed;
        }
        return {toUtf8(raw), std::nullopt};
    }

    // Unquoted: up to the next comma, line end or the end of the file.
    if (auto failed = readToSeparator(&raw)) {
        return *failed;
    }
    // "necessary ,necessary.wav" must not make the word "necessary ".
    while (!raw.empty() && isBlank(static_cast<unsigned char>(raw.back()))) {
        raw.pop_back();
    }
    return {toUtf8(raw), std::nullopt};
}

std::variant<WordEntries, LoadError> readWordList(const std::string& path)
{
    // The reader stops at the twentieth field and closes the file when it goes out of
    // scope, failures included, so a failed read never blocks the next.
    FieldReader reader;
    if (auto failure = reader.open(path)) {
        return *failure;
    }
    WordEntries entries;
    int read = 0;
    auto failed = [&read](LoadError error) {
        if (error.kind == LoadErrorKind::EndsEarly) {
            error.entriesRead = read;
        }
        return error;
    };
    for (WordEntry& entry : entries) {
        auto word = reader.nextField();
        if (word.error) {
            return failed(*word.error);
        }
        auto sound = reader.nextField();
        if (sound.error) {
            return failed(*sound.error);
        }
        entry = {std::move(word.text), std::move(sound.text)};
        ++read;
    }
    return entries;
}

} // namespace orthavel
