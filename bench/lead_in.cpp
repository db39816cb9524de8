// How long each sound is silent before it starts, and how long it then sounds, as the
// sound helper gives it: a file decoded, or a word (anything that is not a file) spoken.
// The latency table takes the first off, so that the time to a sound's first sample is
// the program's, not the recording's, and compares the second with what the sink heard.
//
//   lead_in FILE_OR_WORD...    prints "lead_ms sounding_ms" for each

#include "audio/sound_decoder.h"
#include "speech/speech_synthesizer.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kThreshold = 64; // as the sink monitor hears a sound start

struct Lead {
    int rate = 0;
    int channels = 1;
    std::size_t seen = 0;
    std::size_t first = 0;
    std::size_t last = 0; // one past the last loud sample
    bool sounded = false;

    void take(const std::int16_t* samples, std::size_t count)
    {
        for (std::size_t k = 0; k < count; ++k, ++seen) {
            if (std::abs(samples[k]) > kThreshold) {
                if (!sounded) {
                    first = seen;
                    sounded = true;
                }
                last = seen + 1;
            }
        }
    }
    double ms(std::size_t samples) const
    {
        return rate > 0 ? 1000.0 * static_cast<double>(samples) / channels / rate : 0;
    }
};

} // namespace

int main(int argc, char** argv)
{
    orthavel::SpeechSynthesizer speech;
    for (int k = 1; k < argc; ++k) {
        const std::string arg = argv[k];
        Lead lead;
        if (std::filesystem::is_regular_file(arg)) {
            std::ifstream in(arg, std::ios::binary);
            const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
            orthavel::decodeSound(
                bytes.data(), bytes.size(), 30,
                {[&lead](int rate, int channels) {
                     lead.rate = rate;
                     lead.channels = channels;
                 },
                 [&lead](const std::int16_t* s, std::size_t n) { lead.take(s, n); }});
        } else if (speech.start()) {
            lead.rate = speech.sampleRate();
            speech.speak(arg, [&lead](const std::int16_t* s, std::size_t n) { lead.take(s, n); });
        }
        std::printf("%.1f %.1f\n", lead.ms(lead.first), lead.ms(lead.last - lead.first));
    }
    return 0;
}
