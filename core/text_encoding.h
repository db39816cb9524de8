#pragma once

// How the bytes of a list file become the program's UTF-8 text.

#include <string>
#include <string_view>

namespace orthavel {

// The text as UTF-8: unchanged when it is valid UTF-8, otherwise decoded as Windows-1252.
std::string toUtf8(std::string_view bytes);

// UTF-8 text in Unicode normalisation form C, so that "e" followed by a combining acute
// and a precomposed "é" are the same text. Case, spaces and everything else are kept.
std::string toNfc(std::string_view utf8);

// Whether two UTF-8 texts are the same once both are in form C: exact in every other way.
bool sameText(std::string_view a, std::string_view b);

} // namespace orthavel
