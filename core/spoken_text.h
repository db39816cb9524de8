#pragma once

// What of a listed word goes to the speech synthesiser.

#include <cstddef>
#include <string>
#include <string_view>

namespace orthavel {

// Past this many letters a "word" is junk, and is spoken in pieces of this length:
// English's longest dictionary word has 45.
inline constexpr std::size_t kMaxSpokenWordLetters = 48;

// The word's letters, marks and digits, in order, with every other character (punctuation,
// symbols, control and format characters, spaces) turned into one space between words
// and none at either end. An apostrophe or hyphen between two kept characters stays
// ("don't", "well-known"), a full stop or comma between two digits ("3.5", "1,000").
// Invalid UTF-8 counts as a separator. The synthesiser then has nothing to read aloud as
// punctuation, no markup, phoneme brackets or embedded commands to obey, and an empty
// result means there is nothing to say.
std::string spokenText(std::string_view utf8);

} // namespace orthavel
