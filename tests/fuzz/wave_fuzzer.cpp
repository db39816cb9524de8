// libFuzzer target for the way a Read button's sound is decoded: any bytes as a sound
// file, opened as the player opens it, go to the sound helper's own request handling as
// a Decode request with the open file, and the answer must be one the program accepts:
// a format and samples within the bound, or "cannot decode"; never a crash, a hang or a
// leak.
//
// What it reaches: the player's open and the helper's read of the file, the request and
// answer handling, and libsndfile's choice of a format and the first frames of each
// codec (the fuzz build decodes at most ORTHAVEL_FUZZ_DECODE_FRAMES frames of one input,
// so that it runs some 17,000 inputs a second instead of 85). It cannot steer inside
// libsndfile or the codecs below it (FLAC, Vorbis, Opus, mpg123, GSM): they are the
// system's, uninstrumented, so their code adds no coverage to follow, and only a crash or
// a sanitizer's report in the parts that are instrumented shows. An instrumented build of
// them would need their Debian source packages, which are not on the machine and would
// have to be downloaded; the build does not download anything.

#include "audio/sound_file.h"
#include "fuzz_support.h"
#include "helper_answers.h"
#include "speech/sound_helper_protocol.h"
#include "speech/sound_helper_service.h"
#include "speech/speech_synthesizer.h"

#include <cstdint>
#include <vector>

#include <unistd.h>

namespace {

// One in-memory file, reopened by path on every run, as the player opens a sound.
const orthavel::fuzzing::InMemoryFile& soundFile()
{
    static const orthavel::fuzzing::InMemoryFile file("orthavel-sound");
    return file;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace orthavel;
    using orthavel::fuzzing::check;
    static SpeechSynthesizer unused; // a Decode request never speaks
    soundFile().write(data, size);

    const int fd = openSoundFile(soundFile().path());
    // An empty file is no sound; anything else opens.
    check((fd >= 0) == (size > 0));
    if (fd < 0) {
        return 0;
    }
    const std::vector<unsigned char> request =
        helper::packet({helper::kMagic, helper::Kind::Decode, 0, 0});
    fuzzing::CheckedAnswer answer;
    check(helper::serveRequest(
        request.data(), request.size(), fd, unused,
        [&answer](const std::vector<unsigned char>& p) { return answer.take(p); }));
    check(answer.ended);
    check(answer.result != helper::Result::CannotSpeak);
    check(answer.samples <=
          static_cast<std::size_t>(answer.rate) * helper::kMaxChannels * helper::kMaxSoundSeconds);
    check(answer.result == helper::Result::CannotDecode || answer.samples > 0);
    return 0;
}
