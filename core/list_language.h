#pragma once

// The language a list's words are spoken in, and the folder its pupils' results are kept
// in. They travel in the list file itself, as pairs of fields after the tenth entry
// ("#language","fr","#results","results"), where the test's reader never looks: a list
// with them loads for the test exactly as one without, and a list without them, or with
// anything else there, is spoken in the desktop's language and keeps no results.

#include <string>
#include <string_view>

namespace orthavel {

// The field that says the next one is the language of the list's words.
inline constexpr std::string_view kLanguageField = "#language";

// The field that says the next one is the folder the pupils' results of this list are kept
// in: relative to the list's own folder, or absolute.
inline constexpr std::string_view kResultsField = "#results";

// A language tag longer than this is no tag ("chr-us-qaaa-x-west" has 18 bytes).
inline constexpr std::size_t kMaxLanguageTagBytes = 35;

// Whether `tag` is a language tag as voices name their languages: subtags of one to
// eight ASCII letters and digits joined by hyphens, the first of two or three letters,
// at most kMaxLanguageTagBytes in all ("fr", "en-gb", "en-gb-x-rp", "cmn").
bool isLanguageTag(std::string_view tag);

// What a list says after its tenth entry, as pairs of a name field and its value, in any
// order; a pair of another name is passed over, and only the first few pairs are read.
struct ListExtras {
    // A lower-case language tag; empty when the list names none, or something that is no
    // language tag.
    std::string language;
    // The results folder as the list gives it; empty when it names none.
    std::string resultsFolder;

    friend bool operator==(const ListExtras&, const ListExtras&) = default;
};

// The extras of the list at `path`; as far as they go when the file cannot be read to
// their end, and none when it cannot be read to its tenth entry.
ListExtras readListExtras(const std::string& path);

// The language named by the list at `path` (readListExtras).
std::string readListLanguage(const std::string& path);

// The folder a list's results field names, as a path: a relative one taken from the
// folder of the list at `listPath`. Empty when the field is.
std::string resultsFolderOf(const std::string& listPath, const std::string& field);

// The field a list at `listPath` (a whole path) names the results folder `folder` (a whole
// path) with: relative to the list's folder when the folder is in it or beside it, so that
// a list and its results moved together, or a share mounted elsewhere on each pupil's
// machine, still meet; else the whole path. Empty when `folder` is.
std::string resultsFieldFor(const std::string& listPath, const std::string& folder);

} // namespace orthavel
