#pragma once

// The eSpeak NG functions Orthavel calls, bound when the first word without a playable
// recording is to be spoken: the synthesiser is opened on first use, not with the program.

#include "shared_library.h"

#include <espeak-ng/espeak_ng.h>

namespace orthavel {

struct EspeakApi {
    static constexpr const char* kLibrary = "libespeak-ng.so.1";

    decltype(&espeak_ng_InitializePath) InitializePath = nullptr;
    decltype(&espeak_ng_Initialize) Initialize = nullptr;
    decltype(&espeak_ng_ClearErrorContext) ClearErrorContext = nullptr;
    decltype(&espeak_ng_InitializeOutput) InitializeOutput = nullptr;
    decltype(&espeak_ng_GetSampleRate) GetSampleRate = nullptr;
    decltype(&espeak_ListVoices) ListVoices = nullptr;
    decltype(&espeak_ng_SetVoiceByName) SetVoiceByName = nullptr;
    decltype(&espeak_ng_SetParameter) SetParameter = nullptr;
    decltype(&espeak_SetSynthCallback) SetSynthCallback = nullptr;
    decltype(&espeak_ng_Synthesize) Synthesize = nullptr;
    decltype(&espeak_ng_Terminate) Terminate = nullptr;
    // What a text sounds as, in eSpeak NG's phoneme names: how a word as written and as
    // sent are compared.
    decltype(&espeak_TextToPhonemes) TextToPhonemes = nullptr;

    bool bind(const SharedLibrary& library)
    {
        return library.bind(InitializePath, "espeak_ng_InitializePath") &&
               library.bind(Initialize, "espeak_ng_Initialize") &&
               library.bind(ClearErrorContext, "espeak_ng_ClearErrorContext") &&
               library.bind(InitializeOutput, "espeak_ng_InitializeOutput") &&
               library.bind(GetSampleRate, "espeak_ng_GetSampleRate") &&
               library.bind(ListVoices, "espeak_ListVoices") &&
               library.bind(SetVoiceByName, "espeak_ng_SetVoiceByName") &&
               library.bind(SetParameter, "espeak_ng_SetParameter") &&
               library.bind(SetSynthCallback, "espeak_SetSynthCallback") &&
               library.bind(Synthesize, "espeak_ng_Synthesize") &&
               library.bind(Terminate, "espeak_ng_Terminate") &&
               library.bind(TextToPhonemes, "espeak_TextToPhonemes");
    }
};

} // namespace orthavel
