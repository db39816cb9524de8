#pragma once

// What of a listed word goes to the speech synthesiser.

#include <cstddef>
#include <string>
#include <string_view>

namespace orthavel {

// Past this many letters a "word" is junk, and is spoken in pieces of this length:
// English's longest dictionary word has 45.
inline constexpr std::size_t kMaxSpokenWordLetters = 48;

// The word's letters, marks and digits as written, with the characters that live inside
// a word: between two kept characters an apostrophe or hyphen ("don't", "well-known",
// "l'homme"), a middle dot (Catalan "col·lecció"), a geresh or gershayim (also typed as
// ' and "), a zero-width joiner or non-joiner (Persian, Indic scripts), and a full stop
// or comma only between two digits ("3.5", "1,000"). A joiner or non-joiner after a kept
// character stays even at the end of a word (Malayalam's old chillu letters end in one),
// as does a geresh after a Hebrew letter ("מסאז׳"). A soft hyphen or word joiner is left
// out. Every other character (punctuation, symbols, control and other format characters,
// spaces) becomes one space between words, none at either end; invalid UTF-8 counts as
// a separator. The synthesiser then has nothing to read aloud as punctuation, no markup,
// phoneme brackets or embedded commands to obey, and an empty result means there is
// nothing to say.
std::string spokenText(std::string_view utf8);

} // namespace orthavel
