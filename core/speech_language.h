#pragma once

// Which voice speaks the words: the desktop's language where a voice has it, else English.

#include <string>
#include <vector>

namespace orthavel {

// The locale settings that name the desktop's language, as the environment gives them
// (null or empty when unset).
struct LocaleSettings {
    const char* language = nullptr;   // LANGUAGE: a colon-separated list, most wanted first
    const char* lcAll = nullptr;      // LC_ALL
    const char* lcMessages = nullptr; // LC_MESSAGES
    const char* lang = nullptr;       // LANG
};

// The settings as this process's environment gives them: what the voice and the program's
// translation are chosen from.
LocaleSettings desktopLocaleSettings();

// The language tags to look for, most wanted first: each LANGUAGE entry, then the first
// of LC_ALL, LC_MESSAGES and LANG that is set, each as "ll-cc" and then "ll"
// ("pt_BR.UTF-8" gives "pt-br" and "pt"), lower case, without codeset or modifier; "C"
// and "POSIX" name no language. Norwegian's two written standards and the language they
// share a name under come together ("nn" is followed by "nb" and "no"), since a voice for
// one reads the others. "en" always comes last.
std::vector<std::string> speechLanguages(const LocaleSettings& settings);

// A voice as the synthesiser lists it: the languages it speaks, each with a priority
// (the lower, the better the voice suits that language).
struct VoiceLanguage {
    int priority = 0;
    std::string tag;
};
struct VoiceInfo {
    std::string identifier;
    std::vector<VoiceLanguage> languages;
    std::string name; // as its data names it: "English_(Lancaster)"
};

// The identifier of the voice for the first of `languages` that any voice speaks (the
// one with the lowest priority for it, the first listed on a tie); empty when none does.
// A voice speaks a language it lists, in any case, or one it lists more exactly: a voice
// for "chr-US-Qaaa-x-west" speaks "chr-us" and "chr", where no voice lists those.
std::string chooseVoice(const std::vector<std::string>& languages,
                        const std::vector<VoiceInfo>& voices);

// A language an installed voice speaks, with the name of the voice that speaks it best
// (empty when none can be told): what the list editor offers.
struct SpokenLanguage {
    std::string tag;
    std::string voice;
    bool operator==(const SpokenLanguage&) const = default;
};

// Every language tag the voices list that is a language tag, lower case, once each and in
// order, with the name of the voice chooseVoice() takes for it.
std::vector<SpokenLanguage> spokenLanguages(const std::vector<VoiceInfo>& voices);

} // namespace orthavel
