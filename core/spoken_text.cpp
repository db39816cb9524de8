#include "spoken_text.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cstdint>

namespace orthavel {
namespace {

bool isSpoken(UChar32 c)
{
    return (U_GET_GC_MASK(c) & (U_GC_L_MASK | U_GC_M_MASK | U_GC_N_MASK)) != 0;
}

// Characters that belong to a word when letters or digits stand on both sides of them.
bool joinsWithin(UChar32 c)
{
    switch (c) {
    case U'\'':
    case U'\u2019': // right single quotation mark, the typographer's apostrophe
    case U'\u02BC': // modifier letter apostrophe
    case U'-':
    case U'\u2010': // hyphen
    case U'\u2011': // non-breaking hyphen
    case U'.':
    case U',':
        return true;
    default:
        return false;
    }
}

} // namespace

std::string spokenText(std::string_view utf8)
{
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(utf8.data());
    const auto length = static_cast<std::int32_t>(utf8.size());
    std::string spoken;
    spoken.reserve(utf8.size());
    // A joiner or separator seen since the last kept character, not yet written.
    std::string pendingJoiner;
    bool pendingSpace = false;
    std::int32_t i = 0;
    while (i < length) {
        const std::int32_t start = i;
        UChar32 c = 0;
        U8_NEXT(bytes, i, length, c);
        if (c >= 0 && isSpoken(c)) {
            if (!spoken.empty()) {
                if (pendingSpace) {
                    spoken += ' ';
                } else {
                    spoken += pendingJoiner;
                }
            }
            spoken.append(
                utf8.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(i - start)));
            pendingJoiner.clear();
            pendingSpace = false;
        } else if (c >= 0 && joinsWithin(c) && pendingJoiner.empty() && !pendingSpace) {
            pendingJoiner.assign(
                utf8.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(i - start)));
        } else {
            pendingSpace = true;
        }
    }
    return spoken;
}

} // namespace orthavel
