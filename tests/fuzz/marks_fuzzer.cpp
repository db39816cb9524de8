// libFuzzer target for the letter marks: the bytes up to the first line end are a pupil's
// answer, the rest the correct spelling, each cut to kMaxWordBytes. Their marks must be
// one a letter on either side and fit together into an edit that turns the answer into
// the correct spelling, and that edit must be as small as any: its size must equal the
// fewest edits by a plain optimal string alignment computed here, apart from the
// program's own. A wrong answer's description must name each kind of fault it has.

#include "fuzz_support.h"
#include "letter_marks.h"
#include "text_encoding.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using orthavel::LetterMark;
using orthavel::fuzzing::check;
using Letters = std::vector<std::string>;

// Long enough for any word a pupil spells, short enough that each run is quick; within
// kMaxAlignedLetters on both sides, so every input is aligned, not compared in place.
constexpr std::size_t kMaxWordBytes = 64;
static_assert(kMaxWordBytes <= orthavel::kMaxAlignedLetters);

// The fewest changed, added, left out or swapped letters that turn `from` into `to`, no
// letter edited twice (restricted Damerau-Levenshtein), by the textbook recurrence.
std::size_t fewestEdits(const Letters& from, const Letters& to)
{
    const std::size_t columns = to.size() + 1;
    std::vector<std::size_t> cost((from.size() + 1) * columns);
    auto at = [&](std::size_t i, std::size_t j) -> std::size_t& { return cost[i * columns + j]; };
    for (std::size_t i = 0; i <= from.size(); ++i) {
        for (std::size_t j = 0; j <= to.size(); ++j) {
            if (i == 0 || j == 0) {
                at(i, j) = i + j;
                continue;
            }
            std::size_t best = std::min(at(i - 1, j), at(i, j - 1)) + 1;
            best = std::min(best, at(i - 1, j - 1) + (from[i - 1] == to[j - 1] ? 0 : 1));
            if (i > 1 && j > 1 && from[i - 1] == to[j - 2] && from[i - 2] == to[j - 1]) {
                best = std::min(best, at(i - 2, j - 2) + 1);
            }
            at(i, j) = best;
        }
    }
    return at(from.size(), to.size());
}

// Walks the answer's marks, the missing places and the correct spelling's marks together
// and checks that they describe one edit: each Right letter equal to its partner, each
// Wrong one different, each swapped pair crossed, each missing letter at its place. The
// edit's size, one for every changed, extra, missing letter and swapped pair.
std::size_t editsMarked(const orthavel::LetterMarks& marks, const Letters& answer,
                        const Letters& correct)
{
    check(marks.answer.size() == answer.size());
    check(marks.correct.size() == correct.size());
    std::size_t edits = 0;
    std::size_t j = 0;    // the next letter of the correct spelling
    std::size_t gone = 0; // the next missing place
    auto missingBefore = [&](std::size_t place) {
        while (gone < marks.missing.size() && marks.missing[gone] == place) {
            check(j < correct.size() && marks.correct[j] == LetterMark::Missing);
            ++j;
            ++gone;
            ++edits;
        }
    };
    for (std::size_t i = 0; i < answer.size(); ++i) {
        missingBefore(i);
        switch (marks.answer[i]) {
        case LetterMark::Right:
            check(j < correct.size() && marks.correct[j] == LetterMark::Right);
            check(answer[i] == correct[j]);
            ++j;
            break;
        case LetterMark::Wrong:
            check(j < correct.size() && marks.correct[j] == LetterMark::Wrong);
            check(answer[i] != correct[j]);
            ++j;
            ++edits;
            break;
        case LetterMark::Extra:
            ++edits;
            break;
        case LetterMark::Swapped:
            check(i + 1 < answer.size() && marks.answer[i + 1] == LetterMark::Swapped);
            check(j + 1 < correct.size() && marks.correct[j] == LetterMark::Swapped &&
                  marks.correct[j + 1] == LetterMark::Swapped);
            check(answer[i] == correct[j + 1] && answer[i + 1] == correct[j]);
            // Two equal letters swapped would be no slip at all.
            check(answer[i] != answer[i + 1]);
            // No missing letter can stand between the two.
            check(gone == marks.missing.size() || marks.missing[gone] > i + 1);
            ++i;
            j += 2;
            ++edits;
            break;
        case LetterMark::Missing:
            check(false); // only the correct spelling's letters go missing
        }
    }
    missingBefore(answer.size());
    // Every missing place used, in order, and every letter of the correct spelling met.
    check(gone == marks.missing.size());
    check(j == correct.size());
    return edits;
}

// The letters of a text: as written they are together the whole text, none empty; each
// compared letter is its written letter in form C, and together they are the text in
// form C.
Letters lettersOfWhole(const std::string& text)
{
    const Letters written = orthavel::lettersAsWritten(text);
    Letters letters = orthavel::lettersOf(text);
    check(letters.size() == written.size());
    std::string joinedWritten;
    std::string joined;
    for (std::size_t k = 0; k < letters.size(); ++k) {
        check(!written[k].empty());
        check(letters[k] == orthavel::toNfc(written[k]));
        joinedWritten += written[k];
        joined += letters[k];
    }
    check(joinedWritten == text);
    check(orthavel::toNfc(joined) == orthavel::toNfc(text));
    return letters;
}

bool contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace orthavel;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t lineEnd = input.find('\n');
    const std::string_view answerBytes = input.substr(0, std::min(lineEnd, kMaxWordBytes));
    const std::string_view correctBytes = lineEnd == std::string_view::npos
                                              ? std::string_view()
                                              : input.substr(lineEnd + 1, kMaxWordBytes);
    // As the board has them: an answer as typed, a word as the list gives it, both UTF-8.
    const std::string answer = toUtf8(answerBytes);
    const std::string correct = toUtf8(correctBytes);

    const Letters a = lettersOfWhole(answer);
    const Letters c = lettersOfWhole(correct);

    const LetterMarks marks = markLetters(answer, correct);
    const std::size_t edits = editsMarked(marks, a, c);
    check(static_cast<std::size_t>(std::count(marks.correct.begin(), marks.correct.end(),
                                              LetterMark::Missing)) == marks.missing.size());
    for (const std::size_t place : marks.missing) {
        check(place <= marks.answer.size());
    }
    // Past the bound the letters are compared in place, which need not be the fewest.
    if (a.size() <= kMaxAlignedLetters && c.size() <= kMaxAlignedLetters) {
        check(edits == fewestEdits(a, c));
    }

    if (sameText(answer, correct)) {
        check(edits == 0 && marks.missing.empty());
        check(std::all_of(marks.answer.begin(), marks.answer.end(),
                          [](LetterMark m) { return m == LetterMark::Right; }));
        return 0;
    }
    check(edits > 0);
    // A wrong answer is described to a screen reader, each kind of fault it has named (a
    // letter of the words is spelt on its own, so it cannot make these words).
    const std::string said = describeMarks(answer, correct, marks);
    check(said.starts_with("wrong. ") && said.ends_with(".") && toUtf8(said) == said);
    auto has = [&marks](LetterMark kind) {
        return std::find(marks.answer.begin(), marks.answer.end(), kind) != marks.answer.end();
    };
    check(contains(said, " wrong") == has(LetterMark::Wrong));
    check(contains(said, " extra") == has(LetterMark::Extra));
    check(contains(said, " swapped") == has(LetterMark::Swapped));
    check(contains(said, " missing") == !marks.missing.empty());
    return 0;
}
