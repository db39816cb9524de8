#include "answer_slips.h"

#include "letter_marks.h"

#include <cstddef>

namespace orthavel {

namespace {

// One step along the alignment: a letter of the answer, of the word, or of both paired.
struct Step {
    int answerLetter = -1; // index into the answer's letters, or -1
    int wordLetter = -1;   // index into the word's letters, or -1
};

// The alignment markLetters found, walked from the start: an extra letter of the answer and
// a missing one of the word stand alone, every other pair of letters stands together.
std::vector<Step> alignment(const LetterMarks& marks)
{
    std::vector<Step> steps;
    std::size_t a = 0;
    std::size_t w = 0;
    while (a < marks.answer.size() || w < marks.correct.size()) {
        if (w < marks.correct.size() && marks.correct[w] == LetterMark::Missing) {
            steps.push_back({-1, static_cast<int>(w++)});
        } else if (a < marks.answer.size() &&
                   (marks.answer[a] == LetterMark::Extra || w >= marks.correct.size())) {
            steps.push_back({static_cast<int>(a++), -1});
        } else if (a < marks.answer.size()) {
            steps.push_back({static_cast<int>(a++), static_cast<int>(w++)});
        } else {
            // A word letter with no answer letter left that is not marked missing: marks
            // that do not add up; count it as missing rather than lose it.
            steps.push_back({-1, static_cast<int>(w++)});
        }
    }
    return steps;
}

} // namespace

std::vector<Slip> slipsOf(std::string_view answer, std::string_view word)
{
    const std::vector<std::string> written = lettersAsWritten(answer);
    const std::vector<std::string> letters = lettersAsWritten(word);
    const LetterMarks marks = markLetters(answer, word);
    const std::vector<Step> steps = alignment(marks);
    std::vector<Slip> slips;
    int nextWordLetter = 0; // the word's letter the next extra one stands before
    for (std::size_t s = 0; s < steps.size(); ++s) {
        const Step& step = steps[s];
        if (step.wordLetter >= 0) {
            nextWordLetter = step.wordLetter + 1;
        }
        if (step.answerLetter < 0) {
            slips.push_back({Slip::Kind::Missing,
                             step.wordLetter + 1,
                             {},
                             letters[static_cast<std::size_t>(step.wordLetter)]});
            continue;
        }
        const std::string& wrote = written[static_cast<std::size_t>(step.answerLetter)];
        if (step.wordLetter < 0) {
            slips.push_back({Slip::Kind::Extra, nextWordLetter + 1, wrote, {}});
            continue;
        }
        const std::string& expected = letters[static_cast<std::size_t>(step.wordLetter)];
        switch (marks.answer[static_cast<std::size_t>(step.answerLetter)]) {
        case LetterMark::Wrong:
            slips.push_back({Slip::Kind::Wrong, step.wordLetter + 1, wrote, expected});
            break;
        case LetterMark::Swapped:
            // The pair's first letter carries the slip; its second is skipped with it.
            if (s + 1 < steps.size() && steps[s + 1].answerLetter >= 0 &&
                steps[s + 1].wordLetter >= 0) {
                const Step& next = steps[s + 1];
                slips.push_back({Slip::Kind::Swapped, step.wordLetter + 1,
                                 wrote + written[static_cast<std::size_t>(next.answerLetter)],
                                 expected + letters[static_cast<std::size_t>(next.wordLetter)]});
                nextWordLetter = next.wordLetter + 1;
                ++s;
            }
            break;
        default:
            break;
        }
    }
    return slips;
}

LetterSequences letterSequences(std::string_view answer, std::string_view word)
{
    const LetterMarks marks = markLetters(answer, word);
    const std::vector<Step> steps = alignment(marks);
    LetterSequences result;
    result.possible = static_cast<int>(marks.correct.size()) + 1;
    // Walk the word's letters with the word's start before them and its end after: a pair
    // counts when both stand right and nothing extra came between them in the answer.
    bool previousRight = true; // the word's start is always in its place
    bool extraSince = false;
    for (const Step& step : steps) {
        if (step.wordLetter < 0) {
            extraSince = true;
            continue;
        }
        const bool right =
            step.answerLetter >= 0 &&
            marks.answer[static_cast<std::size_t>(step.answerLetter)] == LetterMark::Right;
        if (previousRight && right && !extraSince) {
            ++result.correct;
        }
        previousRight = right;
        extraSince = false;
    }
    if (previousRight && !extraSince) {
        ++result.correct; // the last letter and the word's end
    }
    return result;
}

} // namespace orthavel
