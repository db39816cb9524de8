#pragma once

// Which list a result was taken on, as its content says and not its name: two copies of
// one list give one digest, and a list edited after the test gives another.

#include "word_list.h"

#include <string>
#include <string_view>

namespace orthavel {

// The SHA-256 of `bytes`, as 64 lower-case hex digits.
std::string sha256Hex(std::string_view bytes);

// "sha256:" and the SHA-256 of the list's twenty fields in the file's order (each word, then
// its sound, each followed by a NUL byte) and then its language tag and a NUL byte.
std::string listDigest(const WordEntries& entries, std::string_view language);

} // namespace orthavel
