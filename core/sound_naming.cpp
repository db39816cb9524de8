/*
 * Derives file names for sounds from words, and normalises the extension of an existing path. A
 * word is composed to form C, then walked one code point at a time, building a lower-case stem.
 * The stem and extension can then go to the search for a free name, which leaves the decision on
 * each candidate to its callback.
 */
#include "sound_naming.h"

#include "text_encoding.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cstdint>

namespace orthavel {

namespace {

// Needs a valid, non-negative code point. U+00E9 takes the two-byte branch: 0xC0 | 3 gives C3, and
// 0x80 | 0x29 gives A9.
void appendUtf8(std::string& out, UChar32 c)
{
    const auto code = static_cast<std::uint32_t>(c);
    const auto byte = [&out](std::uint32_t value) { out += static_cast<char>(value & 0xFFu); };
    if (code < 0x80) {
        byte(code);
    } else if (code < 0x800) {
        byte(0xC0 | (code >> 6));
        byte(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        byte(0xE0 | (code >> 12));
        byte(0x80 | ((code >> 6) & 0x3F));
        byte(0x80 | (code & 0x3F));
    } else {
        byte(0xF0 | (code >> 18));
        byte(0x80 | ((code >> 12) & 0x3F));
        byte(0x80 | ((code >> 6) & 0x3F));
        byte(0x80 | (code & 0x3F));
    }
}

} // namespace

std::string soundFileStem(std::string_view word, int row)
{
    const std::string text = toNfc(word);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    std::string stem;
    bool gap = false;
    for (std::int32_t at = 0; at < length;) {
        UChar32 c = 0;
        // Moves `at` past the bytes it reads, and sets c negative for ill-formed UTF-8, which then
        // counts as a separator.
        U8_NEXT(bytes, at, length, c);
        // Letters of every script keep their marks (Hindi's vowel signs are letters of
        // the word), and digits stay; anything else only parts the letters.
        const bool kept = c >= 0 && (u_hasBinaryProperty(c, UCHAR_ALPHABETIC) || u_isdigit(c));
        if (!kept) {
            // A hyphen is only noted here and written with the next kept letter, so neither end
            // can get one: " ice  cream!" gives "ice-cream".
            gap = !stem.empty();
            continue;
        }
        std::string letter;
        appendUtf8(letter, u_tolower(c));
        // The pending hyphen counts too: at 59 bytes, a hyphen and a one-byte letter would make
        // 61, so the stem stops at 59.
        if (stem.size() + letter.size() + (gap ? 1 : 0) > kMaxStemBytes) {
            break;
        }
        if (gap) {
            stem += '-';
            gap = false;
        }
        stem += letter;
    }
    if (stem.empty()) {
        stem = "word-" + std::to_string(row + 1);
    }
    return stem;
}

std::string soundFileExtension(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    // A leading dot marks a hidden file, so ".wav" has no extension.
    if (dot == std::string_view::npos || dot == 0) {
        return {};
    }
    const std::string_view given = name.substr(dot + 1);
    if (given.empty() || given.size() > 5) {
        return {};
    }
    std::string extension;
    for (const char c : given) {
        if (c >= 'A' && c <= 'Z') {
            extension += static_cast<char>(c - 'A' + 'a');
        } else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            extension += c;
        } else {
            // One unsuitable character rejects the whole extension; dropping just that character
            // would give a different one.
            return {};
        }
    }
    return extension;
}

std::string firstFreeName(const std::string& stem, const std::string& extension,
                          const std::function<bool(const std::string& name)>& free)
{
    const std::string dotted = extension.empty() ? std::string() : "." + extension;
    for (int n = 1;; ++n) {
        const std::string name = (n == 1 ? stem : stem + "-" + std::to_string(n)) + dotted;
        // Nothing is created or reserved here, so the name is only as free as it was when `free`
        // answered.
        if (free(name)) {
            return name;
        }
    }
}

} // namespace orthavel
