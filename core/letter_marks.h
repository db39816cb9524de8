#pragma once

// Where an answer went wrong, letter by letter: the answer aligned with the correct
// spelling by the fewest edits (a letter changed, added, left out, or two neighbours
// swapped, the slip pupils make most). A "letter" is a character as the reader sees it
// (a grapheme cluster): "é", written either way, and an emoji are one letter each.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace orthavel {

enum class LetterMark {
    Right,   // stands where the other text has it
    Wrong,   // stands for another letter
    Extra,   // answer only: is not in the correct spelling at all
    Swapped, // changed places with its neighbour
    Missing, // correct spelling only: left out of the answer
};

struct LetterMarks {
    // One mark for each letter of the answer, in order.
    std::vector<LetterMark> answer;
    // For each letter missing from the answer, the position in the answer before which
    // it belongs (0 to the answer's length); a place may repeat.
    std::vector<std::size_t> missing;
    // One mark for each letter of the correct spelling: what the answer made of it.
    std::vector<LetterMark> correct;

    friend bool operator==(const LetterMarks&, const LetterMarks&) = default;
};

// The letters (grapheme clusters) of a UTF-8 text, exactly as they are written in it.
std::vector<std::string> lettersAsWritten(std::string_view utf8);

// The same letters, each in Unicode form C: what the marking compares.
std::vector<std::string> lettersOf(std::string_view utf8);

// Marks the answer against the correct spelling. Exact but for how accents are encoded,
// as the marking itself. Bounded: past kMaxAlignedLetters letters on either side the
// letters are compared place by place instead of aligned.
LetterMarks markLetters(std::string_view answer, std::string_view correct);

inline constexpr std::size_t kMaxAlignedLetters = 256;

// The pieces a description is said in, each a sentence without its full stop. English
// here; the window gives its translation. Numbers count letters from 1.
class MarkWords {
public:
    enum class Phrase {
        Wrong,           // "wrong"
        NoAnswer,        // "no answer"
        CorrectSpelling, // "correct spelling %1", the spelling spelt out
        Nothing,         // "nothing": an empty text spelt out
        Space,           // "space": a space, as a letter spelt out
        Tab,             // "tab"
        LetterWrong,     // "letter %1 wrong"
        LetterExtra,     // "letter %1 extra"
        LettersSwapped,  // "letters %1 and %2 swapped" (%2 is %1 + 1)
        Missing,         // "a letter missing", "%n letters missing": from an empty answer
        MissingBefore,   // "a letter missing before letter %1", "%n letters missing ..."
        MissingAfter,    // "a letter missing after letter %1", "%n letters missing ..."
    };
    virtual ~MarkWords() = default;
    // `count` is the number of letters missing, `letter` the letter's number, and `text`
    // what CorrectSpelling says.
    virtual std::string say(Phrase phrase, std::size_t count, std::size_t letter,
                            const std::string& text) const;
};

// The marks in words, for a screen reader, in sentences without a colon or semicolon it
// would read aloud: "wrong. f r e i n d. correct spelling f r i e n d. letters 3 and 4
// swapped.". Letters are spelt one by one, a space as "space", and counted from 1 in the
// answer.
std::string describeMarks(std::string_view answer, std::string_view correct,
                          const LetterMarks& marks, const MarkWords& words = MarkWords());

// A row answered with nothing, in the same words: "no answer. correct spelling b e c a u
// s e.".
std::string describeUnanswered(std::string_view correct, const MarkWords& words = MarkWords());

} // namespace orthavel
