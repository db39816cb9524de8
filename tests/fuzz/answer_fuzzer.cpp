// libFuzzer target for what the sound helper answers, as the program reads it: any bytes
// as one answer packet, and a LanguageList's text as the list editor gets it. A packet
// that reads is exactly what its header says; the languages that come through are only
// language tags, each once, with names that are short, printable UTF-8, and they read
// back the same once sent again.

#include "fuzz_support.h"
#include "list_language.h"
#include "speech/sound_helper_protocol.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace orthavel;
    using orthavel::fuzzing::check;
    const auto answer = helper::readAnswer(data, size);
    if (answer) {
        check(size >= sizeof(helper::Header) && size <= helper::kMaxPacketBytes);
        check(answer->samples.size() <= helper::kMaxBlockSamples);
        check(answer->kind != helper::Kind::LanguageList ||
              answer->text.size() == size - sizeof(helper::Header));
    }

    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::vector<SpokenLanguage> languages = helper::readLanguageList(text);
    std::set<std::string> tags;
    for (const SpokenLanguage& language : languages) {
        check(isLanguageTag(language.tag));
        check(tags.insert(language.tag).second);
        check(language.voice.size() <= helper::kMaxVoiceNameBytes);
        for (const char c : language.voice) {
            const auto byte = static_cast<unsigned char>(c);
            check(byte >= 0x20 && byte != 0x7F);
        }
    }
    const std::string again = helper::languageListText(languages);
    if (again.size() + 64 < helper::kMaxPacketBytes) {
        check(helper::readLanguageList(again) == languages);
    }
    return 0;
}
