/*
 * Turns bytes of either encoding into UTF-8, and brings UTF-8 to one composed form for comparison.
 * toUtf8 decides for the whole input at once: a single bad sequence makes it decode every byte as
 * Windows-1252. toNfc goes through UTF-16, where ICU's normaliser works, and gives its input back
 * unchanged when a step fails. sameText relies on that, so a text that cannot be converted is
 * still compared by its bytes.
 */
#include "text_encoding.h"

#include <unicode/unorm2.h>
#include <unicode/ustring.h>

#include <array>
#include <cstdint>
#include <vector>

namespace orthavel {

namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F. The five unassigned bytes
// keep their C1 code points, as browsers do.
constexpr std::array<char32_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// `cp` must be below 0x10000, as there is no four-byte form here; the table and the single bytes
// passed in stay well under that. 0x20AC comes out as E2 82 AC.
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
        // The smallest code point that needs this length. Anything lower is an overlong form: C0
        // AF decodes to 0x2F, below 0x80, and is refused.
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
        // Tested before the loop below, which would otherwise read past the end on a sequence cut
        // short.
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
            // Outside 0x80..0x9F the byte is its own code point: E9 becomes C3 A9.
            appendUtf8(out, b);
        }
    }
    return out;
}

namespace {

bool isAscii(std::string_view text)
{
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return false;
        }
    }
    return true;
}

} // namespace

std::string toNfc(std::string_view utf8)
{
    // ASCII is in every normalisation form already: most words never reach ICU.
    if (isAscii(utf8) || utf8.size() > static_cast<std::size_t>(INT32_MAX / 4)) {
        // The size limit keeps both UTF-16 buffer sizes below within int32_t.
        return std::string(utf8);
    }
    UErrorCode status = U_ZERO_ERROR;
    const UNormalizer2* nfc = unorm2_getNFCInstance(&status);
    if (U_FAILURE(status)) {
        return std::string(utf8);
    }
    // UTF-8 to UTF-16 (at most one unit per byte), normalise, and back.
    std::vector<UChar> in(utf8.size() + 1);
    int32_t inLength = 0;
    // Ill-formed UTF-8 fails here, and the caller gets its own bytes back.
    u_strFromUTF8(in.data(), static_cast<int32_t>(in.size()), &inLength, utf8.data(),
                  static_cast<int32_t>(utf8.size()), &status);
    if (U_FAILURE(status)) {
        return std::string(utf8);
    }
    if (unorm2_isNormalized(nfc, in.data(), inLength, &status) && U_SUCCESS(status)) {
        return std::string(utf8);
    }
    // ICU functions do nothing when handed a failed status, so an error from the check above must
    // be cleared before normalising.
    status = U_ZERO_ERROR;
    // Composition seldom grows a text; form C grows it at most threefold.
    std::vector<UChar> out(static_cast<std::size_t>(inLength) * 3 + 1);
    const int32_t outLength = unorm2_normalize(nfc, in.data(), inLength, out.data(),
                                               static_cast<int32_t>(out.size()), &status);
    if (U_FAILURE(status)) {
        return std::string(utf8);
    }
    // A UTF-16 unit needs at most three bytes of UTF-8 (a surrogate pair, four for two units), so
    // the result fits. "e" and a combining acute compose to one unit: three bytes are set aside
    // and two kept.
    std::string result(static_cast<std::size_t>(outLength) * 3, '\0');
    int32_t resultLength = 0;
    u_strToUTF8(result.data(), static_cast<int32_t>(result.size()), &resultLength, out.data(),
                outLength, &status);
    if (U_FAILURE(status)) {
        return std::string(utf8);
    }
    result.resize(static_cast<std::size_t>(resultLength));
    return result;
}

bool sameText(std::string_view a, std::string_view b)
{
    // Identical bytes settle it without normalising either text.
    return a == b || toNfc(a) == toNfc(b);
}

} // namespace orthavel
