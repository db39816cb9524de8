#pragma once

// The language a list's words are spoken in. It travels in the list file itself, as two
// fields after the tenth entry ("#language","fr"), where the test's reader never looks:
// a list with it loads for the test exactly as one without, and a list without it, or
// with anything else there, is spoken in the desktop's language as before.

#include <string>
#include <string_view>

namespace orthavel {

// The field that says the next one is the language of the list's words.
inline constexpr std::string_view kLanguageField = "#language";

// A language tag longer than this is no tag ("chr-us-qaaa-x-west" has 18 bytes).
inline constexpr std::size_t kMaxLanguageTagBytes = 35;

// Whether `tag` is a language tag as voices name their languages: subtags of one to
// eight ASCII letters and digits joined by hyphens, the first of two or three letters,
// at most kMaxLanguageTagBytes in all ("fr", "en-gb", "en-gb-x-rp", "cmn").
bool isLanguageTag(std::string_view tag);

// The language named by the list at `path`, as a lower-case tag; empty when the list
// names none, names something that is no language tag, or cannot be read to there.
std::string readListLanguage(const std::string& path);

} // namespace orthavel
