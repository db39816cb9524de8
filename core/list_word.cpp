/*
 * Checks a word for what a list field cannot hold, reporting only the first fault found, and finds
 * or trims blanks at its ends, which are no fault here.
 */
#include "list_word.h"

#include "word_list.h"

namespace orthavel {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

} // namespace

WordFault wordFault(std::string_view word)
{
    if (word.find('"') != std::string_view::npos) {
        return WordFault::Quote;
    }
    if (word.find_first_of("\r\n") != std::string_view::npos) {
        return WordFault::LineBreak;
    }
    // Bytes, not letters: a UTF-8 accented letter counts as two or more, and exactly
    // kMaxFieldBytes still passes.
    if (word.size() > kMaxFieldBytes) {
        return WordFault::TooLong;
    }
    return WordFault::None;
}

bool hasEdgeBlanks(std::string_view word)
{
    return !word.empty() && (isBlank(word.front()) || isBlank(word.back()));
}

std::string_view withoutEdgeBlanks(std::string_view word)
{
    while (!word.empty() && isBlank(word.front())) {
        word.remove_prefix(1);
    }
    // A word of blanks alone is already empty here.
    while (!word.empty() && isBlank(word.back())) {
        word.remove_suffix(1);
    }
    return word;
}

} // namespace orthavel
