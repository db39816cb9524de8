#pragma once

// What a class's results keep of each answer beyond its verdict: its slips, one for each
// place the letter marks found it wrong, and its correct letter sequences, the count
// curriculum-based spelling measures score (adjacent letter pairs of the word, its two
// ends counted as letters, that stand together in the answer as they do in the word).

#include <string>
#include <string_view>
#include <vector>

namespace orthavel {

struct Slip {
    enum class Kind {
        Wrong,   // a letter written for another
        Extra,   // a letter the word does not have
        Swapped, // two neighbours in each other's place
        Missing, // a letter of the word left out
    };
    Kind kind = Kind::Wrong;
    // The letter of the word the slip is at, from 1: the word's letter written wrong, left
    // out or the first of the two swapped; for an extra letter, the word's letter it was put
    // before (one past the last when it came at the end).
    int letter = 0;
    // What the answer has there (empty for a missing letter), and what the word has (empty
    // for an extra letter); two letters each for a swap.
    std::string written;
    std::string expected;

    friend bool operator==(const Slip&, const Slip&) = default;
};

// The slips of an answer against the list's word, in the word's order, as markLetters
// aligns them. None for a right answer; an empty answer misses every letter.
std::vector<Slip> slipsOf(std::string_view answer, std::string_view word);

struct LetterSequences {
    int correct = 0;
    // The word's letters plus one: every pair, the word's start and end included.
    int possible = 0;

    friend bool operator==(const LetterSequences&, const LetterSequences&) = default;
};

// The correct letter sequences of an answer to a word ("freind" for "friend": 4 of 7).
LetterSequences letterSequences(std::string_view answer, std::string_view word);

} // namespace orthavel
