#pragma once

// How the bytes of a list file become the program's UTF-8 text.

#include <string>
#include <string_view>

namespace orthavel {

// The text as UTF-8: unchanged when it is valid UTF-8, otherwise decoded as Windows-1252.
std::string toUtf8(std::string_view bytes);

} // namespace orthavel
