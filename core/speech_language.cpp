#include "speech_language.h"

#include <algorithm>
#include <string_view>

namespace orthavel {
namespace {

char lowered(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// "de_AT.UTF-8@euro" adds "de-at" and "de", unless they are there already.
void addLocale(std::string_view locale, std::vector<std::string>& tags)
{
    locale = locale.substr(0, locale.find_first_of(".@"));
    if (locale.empty() || locale == "C" || locale == "POSIX") {
        return;
    }
    std::string full;
    for (const char c : locale) {
        full += c == '_' ? '-' : lowered(c);
    }
    const std::string primary = full.substr(0, full.find('-'));
    for (const std::string& tag : {full, primary}) {
        if (!tag.empty() && std::find(tags.begin(), tags.end(), tag) == tags.end()) {
            tags.push_back(tag);
        }
    }
}

} // namespace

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
        if (locale != nullptr && *locale != '\0') {
            addLocale(locale, tags);
            break;
        }
    }
    addLocale("en", tags);
    return tags;
}

std::string chooseVoice(const std::vector<std::string>& languages,
                        const std::vector<VoiceInfo>& voices)
{
    for (const std::string& wanted : languages) {
        const VoiceInfo* best = nullptr;
        int bestPriority = 0;
        for (const VoiceInfo& voice : voices) {
            for (const VoiceLanguage& language : voice.languages) {
                if (language.tag == wanted &&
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
    return {};
}

} // namespace orthavel
