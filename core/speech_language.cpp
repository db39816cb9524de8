/*
 * Works out which languages to speak from the locale settings, and which voice speaks them.
 * speechLanguages() builds a list of lower-case tags, most wanted first, and chooseVoice() walks
 * such a list and stops at the first tag some voice matches. spokenLanguages() starts from the
 * voices' own tags instead and asks chooseVoice() about each, so both agree on the voice for a
 * tag.
 */
#include "speech_language.h"

#include "list_language.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string_view>

namespace orthavel {
namespace {

// ASCII only and independent of the C locale, which tolower() would follow; other bytes pass
// unchanged.
char lowered(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string lowered(std::string_view tag)
{
    std::string lower;
    for (const char c : tag) {
        lower += lowered(c);
    }
    return lower;
}

// "de_AT.UTF-8@euro" adds "de-at" and "de", and "nn_NO" adds "nn-no", "nn", "nb" and
// "no", unless they are there already.
void addLocale(std::string_view locale, std::vector<std::string>& tags)
{
    // Cut first, so that "C.UTF-8" is caught as "C" below; without either sign find_first_of()
    // gives npos and the whole text stays.
    locale = locale.substr(0, locale.find_first_of(".@"));
    if (locale.empty() || locale == "C" || locale == "POSIX") {
        return;
    }
    std::string full = lowered(locale);
    std::replace(full.begin(), full.end(), '_', '-');
    const std::string primary = full.substr(0, full.find('-'));
    std::vector<std::string> wanted = {full, primary};
    if (primary == "nb" || primary == "nn" || primary == "no") {
        // The loop below drops repeats, so "nb_NO" gives "nb-no", "nb", "no" and "nn".
        wanted.insert(wanted.end(), {"nb", "no", "nn"});
    }
    for (const std::string& tag : wanted) {
        if (!tag.empty() && std::find(tags.begin(), tags.end(), tag) == tags.end()) {
            tags.push_back(tag);
        }
    }
}

// How well a voice's language serves the wanted one: exactly, or as a more exact tag of
// it ("chr-us-qaaa-x-west" for "chr-us" or "chr").
enum class Match { None, Exact, Narrower };

// Only the listed tag is lowered here; wanted has to be lower case already.
Match match(const std::string& wanted, const std::string& listed)
{
    const std::string tag = lowered(listed);
    if (tag == wanted) {
        return Match::Exact;
    }
    // The hyphen test keeps "en" from matching "eng"; the size test before it keeps the index in
    // range.
    return tag.size() > wanted.size() && tag.compare(0, wanted.size(), wanted) == 0 &&
                   tag[wanted.size()] == '-'
               ? Match::Narrower
               : Match::None;
}

} // namespace

LocaleSettings desktopLocaleSettings()
{
    return {std::getenv("LANGUAGE"), std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
            std::getenv("LANG")};
}

std::vector<std::string> speechLanguages(const LocaleSettings& settings)
{
    std::vector<std::string> tags;
    if (settings.language != nullptr) {
        std::string_view list = settings.language;
        while (!list.empty()) {
            const std::size_t colon = list.find(':');
            addLocale(list.substr(0, colon), tags);
            list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
        }
    }
    // As for messages: LC_ALL overrides LC_MESSAGES, which overrides LANG.
    for (const char* locale : {settings.lcAll, settings.lcMessages, settings.lang}) {
        // The first one set ends the search even when it names no language: LC_ALL=C with
        // LANG=de_DE gives just "en" when LANGUAGE is unset.
        if (locale != nullptr && *locale != '\0') {
            addLocale(locale, tags);
            break;
        }
    }
    // Added only if not there yet, so the list is never empty and an earlier "en" keeps its place.
    addLocale("en", tags);
    return tags;
}

std::string chooseVoice(const std::vector<std::string>& languages,
                        const std::vector<VoiceInfo>& voices)
{
    // The order of languages outranks both match and priority: a narrower tag for the first
    // language wins over an exact one for the second.
    for (const std::string& wanted : languages) {
        // A voice that lists the language itself before one that lists a narrower tag.
        for (const Match kind : {Match::Exact, Match::Narrower}) {
            const VoiceInfo* best = nullptr;
            int bestPriority = 0;
            for (const VoiceInfo& voice : voices) {
                for (const VoiceLanguage& language : voice.languages) {
                    // bestPriority means nothing until best is set, hence the null test.
                    if (match(wanted, language.tag) == kind &&
                        (best == nullptr || language.priority < bestPriority)) {
                        best = &voice;
                        bestPriority = language.priority;
                    }
                }
            }
            if (best != nullptr) {
                return best->identifier;
            }
        }
    }
    return {};
}

std::vector<SpokenLanguage> spokenLanguages(const std::vector<VoiceInfo>& voices)
{
    std::set<std::string> tags;
    for (const VoiceInfo& voice : voices) {
        for (const VoiceLanguage& language : voice.languages) {
            std::string tag = language.tag;
            std::transform(tag.begin(), tag.end(), tag.begin(), [](char c) {
                return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
            });
            if (isLanguageTag(tag)) {
                tags.insert(std::move(tag));
            }
        }
    }
    std::vector<SpokenLanguage> spoken;
    for (const std::string& tag : tags) {
        const std::string chosen = chooseVoice({tag}, voices);
        // chooseVoice() gives only an identifier, so the voice is looked up again for its name.
        const auto voice =
            std::find_if(voices.begin(), voices.end(),
                         [&chosen](const VoiceInfo& v) { return v.identifier == chosen; });
        spoken.push_back({tag, voice != voices.end() ? voice->name : std::string()});
    }
    return spoken;
}

} // namespace orthavel
