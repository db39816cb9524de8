#pragma once

// What a word in a list may be, as the editor lets a teacher type it.

#include <string_view>

namespace orthavel {

// Why a list file cannot hold a word: the list's fields are quoted, so a double quote
// would end the field; a line break would end the entry; and a field has a bound.
enum class WordFault { None, Quote, LineBreak, TooLong };

// What keeps `word` (UTF-8) out of a list; None when a list holds it as it is.
WordFault wordFault(std::string_view word);

// Whether `word` starts or ends with a space or a tab: the marking is exact, so a pupil
// who leaves the space out is marked wrong.
bool hasEdgeBlanks(std::string_view word);

// `word` without the spaces and tabs at its start and end.
std::string_view withoutEdgeBlanks(std::string_view word);

} // namespace orthavel
