#include "speech/speech_synthesizer.h"

#include "speech/espeak_api.h"
#include "speech_language.h"

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <string_view>
#include <vector>

#include <langinfo.h>

namespace orthavel {
namespace {

// A little slower than eSpeak NG's 175 words a minute, for a pupil writing the word down.
constexpr int kWordsPerMinute = 150;
// How much speech the synthesiser makes before handing it on.
constexpr int kBlockMilliseconds = 50;

struct Synthesis {
    const SpeechSynthesizer::Sink* sink;
    std::size_t samplesLeft;
};

// eSpeak NG calls this with each block it makes, and once with none at the end; a
// nonzero answer stops it.
int onSamples(short* samples, int count, espeak_EVENT* events)
{
    if (events == nullptr || events->user_data == nullptr) {
        return 1;
    }
    auto* synthesis = static_cast<Synthesis*>(events->user_data);
    if (samples != nullptr && count > 0 && synthesis->samplesLeft > 0) {
        const std::size_t taken = std::min(static_cast<std::size_t>(count), synthesis->samplesLeft);
        (*synthesis->sink)(samples, taken);
        synthesis->samplesLeft -= taken;
    }
    return synthesis->samplesLeft == 0 ? 1 : 0;
}

// The voices of the installed voice data, with the languages each speaks.
std::vector<VoiceInfo> listedVoices(const EspeakApi& api)
{
    std::vector<VoiceInfo> voices;
    const espeak_VOICE** listed = api.ListVoices(nullptr);
    for (; listed != nullptr && *listed != nullptr; ++listed) {
        const espeak_VOICE& voice = **listed;
        if (voice.identifier == nullptr || voice.languages == nullptr) {
            continue;
        }
        VoiceInfo info{voice.identifier, {}, voice.name != nullptr ? voice.name : ""};
        // Pairs of a priority byte and a language name, ended by a zero priority.
        for (const char* entry = voice.languages; *entry != '\0';) {
            const int priority = static_cast<unsigned char>(*entry++);
            std::string tag = entry;
            entry += tag.size() + 1;
            info.languages.push_back({priority, std::move(tag)});
        }
        voices.push_back(std::move(info));
    }
    return voices;
}

// eSpeak NG switches the process to a UTF-8 character type as it starts, for its own
// letter classes. Where the program already has one (Qt sees to that), it is put back,
// so that nothing else, such as the print service's messages, changes with the first word.
espeak_ng_STATUS initializeKeepingCharacterType(const EspeakApi& api,
                                                espeak_ng_ERROR_CONTEXT* context)
{
    const char* current = std::setlocale(LC_CTYPE, nullptr);
    const std::string before = current != nullptr ? current : "";
    const bool utf8 = std::string_view(::nl_langinfo(CODESET)) == "UTF-8";
    const espeak_ng_STATUS status = api.Initialize(context);
    if (utf8 && !before.empty()) {
        std::setlocale(LC_CTYPE, before.c_str());
    }
    return status;
}

// The synthesiser as started once for the whole run: its sample rate (0 when it could
// not start) and its voice. Loading reads the library, the voice data and the voice; the
// output is set up after, so that the sound helper can wall itself off in between.
struct Engine {
    bool loaded = false;
    int sampleRate = 0;
    std::string voice;
    // Listed once, while the voice data can still be read: behind the helper's walls it
    // cannot be listed again.
    std::vector<VoiceInfo> voices;
};

// The language asked for by the first load, before the desktop's.
std::string& wantedLanguage()
{
    static std::string language;
    return language;
}

Engine& engine()
{
    static Engine loaded = []() -> Engine {
        const EspeakApi* api = lazyApi<EspeakApi>();
        if (api == nullptr) {
            return {};
        }
        // The voice data where eSpeak NG looks for it: ESPEAK_DATA_PATH, then its own folder.
        api->InitializePath(nullptr);
        espeak_ng_ERROR_CONTEXT context = nullptr;
        const espeak_ng_STATUS status = initializeKeepingCharacterType(*api, &context);
        api->ClearErrorContext(&context);
        if (status != ENS_OK) {
            // Nothing to undo; eSpeak NG's Terminate would wait for a thread never started.
            return {};
        }
        std::vector<VoiceInfo> voices = listedVoices(*api);
        std::vector<std::string> languages = speechLanguages(desktopLocaleSettings());
        if (!wantedLanguage().empty()) {
            languages.insert(languages.begin(), wantedLanguage());
        }
        const std::string voice = chooseVoice(languages, voices);
        // The voice before the speed: choosing a voice sets its own.
        const bool ready = !voice.empty() && api->SetVoiceByName(voice.c_str()) == ENS_OK &&
                           api->SetParameter(espeakRATE, kWordsPerMinute, 0) == ENS_OK;
        return ready ? Engine{true, 0, voice, std::move(voices)} : Engine{};
    }();
    return loaded;
}

// The output, once: samples handed back in blocks, never played by eSpeak NG itself.
const Engine& startedEngine()
{
    static const bool started = [] {
        Engine& e = engine();
        const EspeakApi* api = lazyApi<EspeakApi>();
        if (!e.loaded || api->InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, kBlockMilliseconds,
                                               nullptr) != ENS_OK) {
            return false;
        }
        // eSpeak NG keeps these two for the text it reads next but answers EINVAL.
        api->SetParameter(espeakCAPITALS, 0, 0);
        api->SetParameter(espeakPUNCTUATION, espeakPUNCT_NONE, 0);
        api->SetSynthCallback(&onSamples);
        e.sampleRate = std::max(api->GetSampleRate(), 0);
        return e.sampleRate > 0;
    }();
    (void)started;
    return engine();
}

} // namespace

bool SpeechSynthesizer::load(const std::string& language)
{
    static const bool first = [&language] {
        wantedLanguage() = language;
        return true;
    }();
    (void)first;
    return engine().loaded;
}

bool SpeechSynthesizer::start()
{
    return startedEngine().sampleRate > 0;
}

int SpeechSynthesizer::sampleRate() const
{
    return startedEngine().sampleRate;
}

std::string SpeechSynthesizer::voice() const
{
    return engine().voice;
}

std::vector<VoiceInfo> SpeechSynthesizer::installedVoices() const
{
    return engine().voices;
}

void SpeechSynthesizer::speak(const std::string& text, const Sink& sink)
{
    if (text.empty() || !start()) {
        return;
    }
    Synthesis synthesis{&sink, static_cast<std::size_t>(sampleRate()) * kMaxSpeechSeconds};
    // Plain UTF-8 text: neither SSML nor [[phoneme]] input is asked for, and the word
    // ends without the pause that would follow a sentence.
    lazyApi<EspeakApi>()->Synthesize(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0,
                                     espeakCHARS_UTF8, nullptr, &synthesis);
}

} // namespace orthavel
