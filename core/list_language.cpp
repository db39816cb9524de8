/*
 * Checks the form of a language tag and reads the one a word list may carry in the two fields
 * after its entries, a marker and then the tag. A file that cannot be read that far, or has
 * another marker or a malformed tag, gives an empty string.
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
        // An empty subtag also catches a hyphen at either end or two in a row, as in "en-".
        if (subtag.empty() || subtag.size() > 8) {
            return false;
        }
        for (const char c : subtag) {
            // Digits are allowed only after the first subtag: "es-419" passes, "e1" does not.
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
        tag.remove_prefix(hyphen + 1);
        first = false;
    }
}

std::string readListLanguage(const std::string& path)
{
    FieldReader reader;
    if (reader.open(path)) {
        return {};
    }
    for (int field = 0; field < 2 * kListEntries; ++field) {
        if (reader.nextField().error) {
            return {};
        }
    }
    const auto marker = reader.nextField();
    if (marker.error || marker.text != kLanguageField) {
        return {};
    }
    auto language = reader.nextField();
    if (language.error || !isLanguageTag(language.text)) {
        return {};
    }
    // Lower case gives one spelling for each tag: "en-GB" is returned as "en-gb".
    for (char& c : language.text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return std::move(language.text);
}

} // namespace orthavel
