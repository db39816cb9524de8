/*
 * Reads the optional name and value fields that follow a word list's entries, and turns a results
 * folder into the field kept in a list and back. A language value counts only if it passes the tag
 * check, and is kept in lower case. The two folder functions work on text alone and never look at
 * the disk, so ".." stays in a joined path.
 */
#include "list_language.h"

#include "word_list.h"

namespace orthavel {

namespace {

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

bool isLanguageTag(std::string_view tag)
{
    if (tag.empty() || tag.size() > kMaxLanguageTagBytes) {
        return false;
    }
    bool first = true;
    while (true) {
        const std::size_t hyphen = tag.find('-');
        const std::string_view subtag = tag.substr(0, hyphen);
        if (subtag.empty() || subtag.size() > 8) {
            return false;
        }
        for (const char c : subtag) {
            // Digits are allowed from the second subtag on: "es-419" passes, "e2" does not.
            if (!isAsciiLetter(c) && !(isAsciiDigit(c) && !first)) {
                return false;
            }
        }
        if (first && (subtag.size() < 2 || subtag.size() > 3)) {
            return false;
        }
        if (hyphen == std::string_view::npos) {
            return true;
        }
        // After a trailing hyphen, as in "en-", this leaves an empty tag, which the next turn
        // refuses as an empty subtag.
        tag.remove_prefix(hyphen + 1);
        first = false;
    }
}

ListExtras readListExtras(const std::string& path)
{
    // A handful of pairs is more than the program writes; a file that goes on past them
    // is not read further.
    constexpr int kMaxPairs = 8;
    ListExtras extras;
    FieldReader reader;
    if (reader.open(path)) {
        return extras;
    }
    // The extras are found by position alone, so every entry field has to be read past first. A
    // list that ends sooner has no extras.
    for (int field = 0; field < 2 * kListEntries; ++field) {
        if (reader.nextField().error) {
            return extras;
        }
    }
    bool languageSeen = false;
    bool resultsSeen = false;
    for (int pair = 0; pair < kMaxPairs; ++pair) {
        const auto name = reader.nextField();
        if (name.error) {
            break;
        }
        auto value = reader.nextField();
        // A name without its value is dropped, while the pairs before it are kept.
        if (value.error) {
            break;
        }
        // The first of each name counts, as a reader that knew only the language read it.
        if (name.text == kLanguageField && !languageSeen) {
            // Set before the check, so a malformed first language is not replaced by a later valid
            // one.
            languageSeen = true;
            if (isLanguageTag(value.text)) {
                for (char& c : value.text) {
                    if (c >= 'A' && c <= 'Z') {
                        c = static_cast<char>(c - 'A' + 'a');
                    }
                }
                extras.language = std::move(value.text);
            }
        } else if (name.text == kResultsField && !resultsSeen) {
            resultsSeen = true;
            extras.resultsFolder = std::move(value.text);
        }
    }
    return extras;
}

std::string readListLanguage(const std::string& path)
{
    return readListExtras(path).language;
}

std::string resultsFolderOf(const std::string& listPath, const std::string& field)
{
    if (field.empty() || field.front() == '/') {
        return field;
    }
    // "/home/a/week.tst" with "results" gives "/home/a/results". A list path without a slash
    // leaves the field as it is.
    const std::size_t slash = listPath.rfind('/');
    return slash == std::string::npos ? field : listPath.substr(0, slash + 1) + field;
}

std::string resultsFieldFor(const std::string& listPath, const std::string& folder)
{
    if (folder.empty() || folder.front() != '/' || listPath.empty() || listPath.front() != '/') {
        return folder;
    }
    // The list's folder, and its parent: "results" or "../results".
    const std::string listFolder = listPath.substr(0, listPath.rfind('/') + 1);
    // The folder must be longer than the prefix, or the field would come out empty. The prefix
    // ends in a slash, so "/home/ab" is not taken to be inside "/home/a/".
    if (folder.size() > listFolder.size() &&
        folder.compare(0, listFolder.size(), listFolder) == 0) {
        return folder.substr(listFolder.size());
    }
    // Starts before the closing slash: "/home/a/" gives 5, so the parent is "/home/". For "/a/" it
    // gives 0, and the folder stays absolute.
    const std::size_t up =
        listFolder.size() > 1 ? listFolder.rfind('/', listFolder.size() - 2) : std::string::npos;
    if (up != std::string::npos && up > 0) {
        const std::string parent = listFolder.substr(0, up + 1);
        if (folder.size() > parent.size() && folder.compare(0, parent.size(), parent) == 0) {
            return "../" + folder.substr(parent.size());
        }
    }
    return folder;
}

} // namespace orthavel
