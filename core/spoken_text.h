#pragma once

// What of a listed word goes to the speech synthesiser.

#include <cstddef>
#include <string>
#include <string_view>

namespace orthavel {

// Past this many letters (and marks and digits) a run is spoken in pieces of this length.
// eSpeak NG 1.51 keeps at most 200 phoneme codes of a word, stress marks included, and
// leaves the rest unsaid. Real words run together and grown a letter at a time, from
// every starting point, first lost their end at 92 letters of Persian and 102 of Urdu
// (whose short vowels are not written, so eSpeak NG adds them), 119 of Arabic, 128 of
// Lithuanian, 130 of Russian and 144 of English. Real words are shorter: the longest of
// German, Welsh and Turkish have 58 to 80 letters, a Maori place name 85. Where a letter
// stands for a syllable eSpeak NG runs out sooner (55 Hangul syllables, 61 Thai letters,
// 67 kana or Ethiopic syllables, 80 Devanagari consonants), and no cut that keeps long
// words whole elsewhere would help there.
inline constexpr std::size_t kMaxSpokenWordLetters = 90;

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
