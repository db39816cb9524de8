/*
 * Splits an answer and the correct spelling into letters with ICU, marks each letter by walking
 * back through an edit-distance table, and puts the marks into sentences. Marks refer to letters
 * by index alone, so marking and describing both split their texts with lettersOf, and
 * describeMarks must be given the two texts its marks were made from. The missing positions must
 * be in ascending order, repeats allowed, because the description reads them in a single pass.
 */
#include "letter_marks.h"

#include "text_encoding.h"

#include <unicode/ubrk.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <cstdint>

namespace orthavel {

namespace {

std::string toUtf8Text(const UChar* text, int32_t length)
{
    UErrorCode status = U_ZERO_ERROR;
    // A UTF-16 unit needs at most three UTF-8 bytes (a surrogate pair takes four for its two
    // units), so this buffer cannot be too small.
    std::string out(static_cast<std::size_t>(length) * 3, '\0');
    int32_t written = 0;
    u_strToUTF8(out.data(), static_cast<int32_t>(out.size()), &written, text, length, &status);
    out.resize(U_SUCCESS(status) ? static_cast<std::size_t>(written) : 0);
    return out;
}

// Place by place, for answers and words too long to align.
LetterMarks markInPlace(const std::vector<std::string>& answer,
                        const std::vector<std::string>& correct)
{
    LetterMarks marks;
    for (std::size_t k = 0; k < answer.size(); ++k) {
        marks.answer.push_back(k >= correct.size()       ? LetterMark::Extra
                               : answer[k] == correct[k] ? LetterMark::Right
                                                         : LetterMark::Wrong);
    }
    for (std::size_t k = 0; k < correct.size(); ++k) {
        marks.correct.push_back(k >= answer.size()        ? LetterMark::Missing
                                : answer[k] == correct[k] ? LetterMark::Right
                                                          : LetterMark::Wrong);
    }
    // Letters past the answer's end all belong at that end, so one position repeats: "ab" against
    // "abcd" gives 2 twice.
    for (std::size_t k = answer.size(); k < correct.size(); ++k) {
        marks.missing.push_back(answer.size());
    }
    return marks;
}

} // namespace

std::vector<std::string> lettersAsWritten(std::string_view utf8)
{
    std::vector<std::string> letters;
    if (utf8.empty()) {
        return letters;
    }
    UErrorCode status = U_ZERO_ERROR;
    // UTF-16 never needs more units than the UTF-8 text has bytes; the extra one is room for the
    // terminating zero.
    std::vector<UChar> units(utf8.size() + 1);
    int32_t length = 0;
    u_strFromUTF8(units.data(), static_cast<int32_t>(units.size()), &length, utf8.data(),
                  static_cast<int32_t>(utf8.size()), &status);
    // The iterator reads the units in place, so they must outlive it. Invalid UTF-8 fails the
    // conversion above, which skips the opening and leads to the bytewise fallback.
    UBreakIterator* breaks =
        U_SUCCESS(status) ? ubrk_open(UBRK_CHARACTER, "", units.data(), length, &status) : nullptr;
    if (breaks == nullptr || U_FAILURE(status)) {
        // Without ICU's rules, each byte stands alone; the marking is then only coarser.
        for (const char c : utf8) {
            letters.emplace_back(1, c);
        }
        return letters;
    }
    // Each pair of neighbouring boundaries encloses one letter, so the pieces leave no gap in the
    // text.
    for (int32_t start = ubrk_first(breaks), end = ubrk_next(breaks); end != UBRK_DONE;
         start = end, end = ubrk_next(breaks)) {
        letters.push_back(toUtf8Text(units.data() + start, end - start));
    }
    ubrk_close(breaks);
    return letters;
}

std::vector<std::string> lettersOf(std::string_view utf8)
{
    // The letters as written, each then in form C: "é" typed as "e" and an accent is still
    // one letter, and the same one as a composed "é", so that the marks fall on the
    // letters of the text as the pupil typed it.
    std::vector<std::string> letters = lettersAsWritten(utf8);
    // Composing after the split, letter by letter, keeps the count and order of lettersAsWritten,
    // so an index into one result fits the other.
    for (std::string& letter : letters) {
        letter = toNfc(letter);
    }
    return letters;
}

LetterMarks markLetters(std::string_view answerText, std::string_view correctText)
{
    const std::vector<std::string> a = lettersOf(answerText);
    const std::vector<std::string> c = lettersOf(correctText);
    // The table's time and memory grow with the product of the two lengths; the limit holds it to
    // 257 by 257 cells.
    if (a.size() > kMaxAlignedLetters || c.size() > kMaxAlignedLetters) {
        return markInPlace(a, c);
    }
    // Optimal string alignment: d[i][j] edits turn the first i letters of the answer into
    // the first j of the correct spelling.
    const std::size_t n = a.size();
    const std::size_t m = c.size();
    std::vector<std::vector<int>> d(n + 1, std::vector<int>(m + 1, 0));
    // Against an empty prefix each letter costs one edit: i letters dropped here, j letters added
    // in the first row below.
    for (std::size_t i = 0; i <= n; ++i) {
        d[i][0] = static_cast<int>(i);
    }
    for (std::size_t j = 0; j <= m; ++j) {
        d[0][j] = static_cast<int>(j);
    }
    for (std::size_t i = 1; i <= n; ++i) {
        for (std::size_t j = 1; j <= m; ++j) {
            const int change = a[i - 1] == c[j - 1] ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + change});
            // Two crossed letters cost one edit on top of the prefixes before them. For "freind"
            // against "friend" at i = 4, j = 4, changing both letters would cost 2, but d[2][2] +
            // 1 is 1.
            if (i > 1 && j > 1 && a[i - 1] == c[j - 2] && a[i - 2] == c[j - 1]) {
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
            }
        }
    }
    // Back from the end, preferring a match, then a swap, a changed letter, an extra one
    // and last a missing one.
    LetterMarks marks;
    marks.answer.assign(n, LetterMark::Right);
    marks.correct.assign(m, LetterMark::Right);
    std::size_t i = n;
    std::size_t j = m;
    // Each pass takes a move whose cost accounts exactly for d[i][j], so the marks add up to the
    // fewest edits. At least one index falls each time, which ends the loop.
    while (i > 0 || j > 0) {
        if (i > 0 && j > 0 && a[i - 1] == c[j - 1] && d[i][j] == d[i - 1][j - 1]) {
            --i;
            --j;
        } else if (i > 1 && j > 1 && a[i - 1] == c[j - 2] && a[i - 2] == c[j - 1] &&
                   d[i][j] == d[i - 2][j - 2] + 1) {
            marks.answer[i - 1] = marks.answer[i - 2] = LetterMark::Swapped;
            marks.correct[j - 1] = marks.correct[j - 2] = LetterMark::Swapped;
            i -= 2;
            j -= 2;
        } else if (i > 0 && j > 0 && d[i][j] == d[i - 1][j - 1] + 1) {
            marks.answer[--i] = LetterMark::Wrong;
            marks.correct[--j] = LetterMark::Wrong;
        } else if (i > 0 && d[i][j] == d[i - 1][j] + 1) {
            marks.answer[--i] = LetterMark::Extra;
        } else {
            // Here j is above 0: at j = 0, d[i][0] is one more than d[i - 1][0], so the extra
            // branch has taken it. The gap lies after i letters of the answer: "becase" against
            // "because" stores 4, later said as before letter 5.
            marks.missing.push_back(i);
            marks.correct[--j] = LetterMark::Missing;
        }
    }
    // The walk met the gaps from the end backwards; describeMarks needs them in ascending order.
    std::reverse(marks.missing.begin(), marks.missing.end());
    return marks;
}

std::string MarkWords::say(Phrase phrase, std::size_t count, std::size_t letter,
                           const std::string& text) const
{
    const std::string number = std::to_string(letter);
    const std::string letters = count == 1 ? "a letter" : std::to_string(count) + " letters";
    switch (phrase) {
    case Phrase::Wrong:
        return "wrong";
    case Phrase::NoAnswer:
        return "no answer";
    case Phrase::CorrectSpelling:
        return "correct spelling " + text;
    case Phrase::Nothing:
        return "nothing";
    case Phrase::Space:
        return "space";
    case Phrase::Tab:
        return "tab";
    case Phrase::LetterWrong:
        return "letter " + number + " wrong";
    case Phrase::LetterExtra:
        return "letter " + number + " extra";
    case Phrase::LettersSwapped:
        return "letters " + number + " and " + std::to_string(letter + 1) + " swapped";
    case Phrase::Missing:
        return letters + " missing";
    case Phrase::MissingBefore:
        return letters + " missing before letter " + number;
    case Phrase::MissingAfter:
        return letters + " missing after letter " + number;
    }
    // Reached only by a value outside the enumeration.
    return {};
}

namespace {

using Phrase = MarkWords::Phrase;

// "f r e i n d": each letter on its own, a space named.
std::string spelledOut(const std::vector<std::string>& letters, const MarkWords& words)
{
    if (letters.empty()) {
        return words.say(Phrase::Nothing, 0, 0, {});
    }
    std::string out;
    for (const std::string& letter : letters) {
        if (!out.empty()) {
            out += ' ';
        }
        out += letter == " "    ? words.say(Phrase::Space, 0, 0, {})
               : letter == "\t" ? words.say(Phrase::Tab, 0, 0, {})
                                : letter;
    }
    return out;
}

} // namespace

std::string describeMarks(std::string_view answer, std::string_view correct,
                          const LetterMarks& marks, const MarkWords& words)
{
    // In sentences, so that a screen reader pauses between them and reads no punctuation
    // aloud at its usual level.
    std::string out =
        words.say(Phrase::Wrong, 0, 0, {}) + ". " + spelledOut(lettersOf(answer), words) + ". " +
        words.say(Phrase::CorrectSpelling, 0, 0, spelledOut(lettersOf(correct), words));
    const std::size_t letters = marks.answer.size();
    // The answer's faults in order, each missing letter at its place.
    std::size_t nextMissing = 0;
    // Takes the whole run of entries equal to this position, so positions must be asked for in
    // ascending order: an entry passed over would block those after it. For a two-letter answer, 2
    // stored twice becomes one sentence, "2 letters missing after letter 2".
    auto sayMissingBefore = [&](std::size_t position) {
        std::size_t count = 0;
        while (nextMissing < marks.missing.size() && marks.missing[nextMissing] == position) {
            ++count;
            ++nextMissing;
        }
        if (count == 0) {
            return;
        }
        out += ". ";
        if (letters == 0) {
            out += words.say(Phrase::Missing, count, 0, {});
        } else if (position < letters) {
            out += words.say(Phrase::MissingBefore, count, position + 1, {});
        } else {
            out += words.say(Phrase::MissingAfter, count, letters, {});
        }
    };
    for (std::size_t k = 0; k < letters; ++k) {
        sayMissingBefore(k);
        switch (marks.answer[k]) {
        case LetterMark::Right:
        case LetterMark::Missing:
            break;
        case LetterMark::Wrong:
            out += ". " + words.say(Phrase::LetterWrong, 0, k + 1, {});
            break;
        case LetterMark::Extra:
            out += ". " + words.say(Phrase::LetterExtra, 0, k + 1, {});
            break;
        case LetterMark::Swapped:
            out += ". " + words.say(Phrase::LettersSwapped, 0, k + 1, {});
            // The pair is said once, so its second letter is skipped. No gap is lost by that:
            // markLetters steps back over both swapped letters at once and never records a
            // position between them.
            ++k;
            break;
        }
    }
    // The loop covers only gaps before a letter; this one covers the end, and for an empty answer
    // it is the only call.
    sayMissingBefore(letters);
    return out + ".";
}

std::string describeUnanswered(std::string_view correct, const MarkWords& words)
{
    return words.say(Phrase::NoAnswer, 0, 0, {}) + ". " +
           words.say(Phrase::CorrectSpelling, 0, 0, spelledOut(lettersOf(correct), words)) + ".";
}

} // namespace orthavel
