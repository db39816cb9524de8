#pragma once

// The names of the sound files the editor makes beside a list: after their words, so
// that the folder reads as the list does ("ice-cream.wav"), and safe on any file system
// a teacher carries lists on.

#include <functional>
#include <string>
#include <string_view>

namespace orthavel {

// A file name's stem is at most this many bytes: far below any file system's limit,
// with room for "-10" and an extension.
inline constexpr std::size_t kMaxStemBytes = 60;

// The stem for the sound of `word` on row `row` (0 to 9): its letters and digits in lower
// case and form C, each run of anything else one hyphen, none at either end, cut to
// kMaxStemBytes between characters; "word-N" (N the row's number) when nothing is left.
std::string soundFileStem(std::string_view word, int row);

// The extension of `path`'s file name ("mp3" for "/a/Bird.MP3"): lower case, ASCII
// letters and digits only, at most five; empty when it has none or another.
std::string soundFileExtension(std::string_view path);

// The first of "stem.ext", "stem-2.ext", "stem-3.ext" ... that `free` accepts ("stem" and
// so on when `extension` is empty). `free` must accept some name: the numbers run on.
std::string firstFreeName(const std::string& stem, const std::string& extension,
                          const std::function<bool(const std::string& name)>& free);

} // namespace orthavel
