#include "spoken_text.h"

#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utf8.h>

#include <cstdint>
#include <vector>

namespace orthavel {
namespace {

bool isSpoken(UChar32 c)
{
    return (U_GET_GC_MASK(c) & (U_GC_L_MASK | U_GC_M_MASK | U_GC_N_MASK)) != 0;
}

bool isDigit(UChar32 c)
{
    return (U_GET_GC_MASK(c) & U_GC_N_MASK) != 0;
}

bool isHebrewLetter(UChar32 c)
{
    UErrorCode status = U_ZERO_ERROR;
    return (U_GET_GC_MASK(c) & U_GC_L_MASK) != 0 &&
           uscript_getScript(c, &status) == USCRIPT_HEBREW && U_SUCCESS(status);
}

// Invisible characters that only say where a word may or may not be broken across lines:
// the word is spoken as if they were not there ("in­formation" is "information").
bool isLeftOut(UChar32 c)
{
    return c == U'\u00AD'     // soft hyphen
           || c == U'\u2060'  // word joiner
           || c == U'\uFEFF'; // zero-width no-break space, the word joiner of old
}

// Characters that belong to a word between two of its letters or digits ("don't",
// "well-known"); a full stop or comma only between two digits ("3.5", "1,000"). Between
// letters eSpeak NG reads a full stop as an abbreviation's, and spelling out the long
// word after one overruns its buffers (1.51 aborts on "g." and 84 letters "ÿ").
bool joinsWithin(UChar32 c, UChar32 before, UChar32 after)
{
    switch (c) {
    case U'\'':
    case U'\u2019': // right single quotation mark, the typographer's apostrophe
    case U'\u02BC': // modifier letter apostrophe
    case U'-':
    case U'\u2010': // hyphen
    case U'\u2011': // non-breaking hyphen
    case U'\u00B7': // middle dot, Catalan's "l·l"
    case U'\u05F3': // Hebrew geresh, "ג׳ירפה"
    case U'\u05F4': // Hebrew gershayim, "צה״ל"
    case U'\u200C': // zero-width non-joiner, Persian's "می‌خواهم"
    case U'\u200D': // zero-width joiner
        return true;
    case U'"': // a gershayim as typed on a keyboard without one
        return isHebrewLetter(before) && isHebrewLetter(after);
    case U'.':
    case U',':
        return isDigit(before) && isDigit(after);
    default:
        return false;
    }
}

// Characters that belong to the word before them even where nothing of it follows: the
// (non-)joiners that shape a letter (Malayalam's "അവന്‍" ends in one), and a geresh,
// or an apostrophe typed as one, after a Hebrew letter ("מסאז׳", a loanword's "zh").
bool endsWithin(UChar32 c, UChar32 before)
{
    switch (c) {
    case U'\u200C':
    case U'\u200D':
        return true;
    case U'\u05F3':
    case U'\'':
    case U'\u2019':
        return isHebrewLetter(before);
    default:
        return false;
    }
}

} // namespace

std::string spokenText(std::string_view utf8)
{
    // The code points first, invalid UTF-8 as -1, so each joiner can see both neighbours.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(utf8.data());
    const auto length = static_cast<std::int32_t>(utf8.size());
    struct Unit {
        UChar32 c;
        std::int32_t start;
        std::int32_t end;
    };
    std::vector<Unit> units;
    for (std::int32_t i = 0; i < length;) {
        const std::int32_t start = i;
        UChar32 c = 0;
        U8_NEXT(bytes, i, length, c);
        if (!isLeftOut(c)) {
            units.push_back({c, start, i});
        }
    }
    auto spoken = [&units](std::size_t k) { return units[k].c >= 0 && isSpoken(units[k].c); };

    std::string out;
    out.reserve(utf8.size());
    bool pendingSpace = false;
    std::size_t letters = 0; // in the word being written
    for (std::size_t k = 0; k < units.size(); ++k) {
        const Unit& u = units[k];
        const auto text = utf8.substr(static_cast<std::size_t>(u.start),
                                      static_cast<std::size_t>(u.end - u.start));
        if (spoken(k)) {
            // A run too long for the synthesiser to say whole is spoken in pieces.
            const bool cut = letters == kMaxSpokenWordLetters;
            if (!out.empty() && (pendingSpace || cut)) {
                out += ' ';
                letters = 0;
            }
            out.append(text);
            ++letters;
            pendingSpace = false;
        } else if (!out.empty() && !pendingSpace && u.c >= 0 && spoken(k - 1) &&
                   letters < kMaxSpokenWordLetters &&
                   (endsWithin(u.c, units[k - 1].c) ||
                    (k + 1 < units.size() && spoken(k + 1) &&
                     joinsWithin(u.c, units[k - 1].c, units[k + 1].c)))) {
            out.append(text);
        } else {
            pendingSpace = true;
        }
    }
    return out;
}

} // namespace orthavel
