#include "audio/sound_decoder.h"

#include "speech/sound_helper_protocol.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace orthavel {

namespace {

// The file's bytes, read through libsndfile's virtual I/O: nothing is opened by name.
struct Source {
    const unsigned char* bytes;
    sf_count_t size;
    sf_count_t at = 0;
};

sf_count_t length(void* data)
{
    return static_cast<Source*>(data)->size;
}

sf_count_t seek(sf_count_t offset, int whence, void* data)
{
    auto* source = static_cast<Source*>(data);
    sf_count_t base = 0;
    switch (whence) {
    case SEEK_SET:
        break;
    case SEEK_CUR:
        base = source->at;
        break;
    case SEEK_END:
        base = source->size;
        break;
    default:
        return -1;
    }
    // Past either end is refused, not clamped: a decoder must not read what is not there.
    if ((offset < 0 && -offset > base) || (offset > 0 && offset > source->size - base)) {
        return -1;
    }
    source->at = base + offset;
    return source->at;
}

sf_count_t read(void* into, sf_count_t count, void* data)
{
    auto* source = static_cast<Source*>(data);
    const sf_count_t taken = std::clamp<sf_count_t>(count, 0, source->size - source->at);
    std::copy_n(source->bytes + source->at, taken, static_cast<unsigned char*>(into));
    source->at += taken;
    return taken;
}

sf_count_t write(const void*, sf_count_t, void*)
{
    return 0;
}

sf_count_t tell(void* data)
{
    return static_cast<Source*>(data)->at;
}

std::int16_t toSample(float value)
{
    // Values beyond full scale are clipped, and NaN is silence.
    if (!(value > -1.0F)) {
        return value <= -1.0F ? INT16_MIN : 0;
    }
    if (value >= 1.0F) {
        return INT16_MAX;
    }
    return static_cast<std::int16_t>(std::lround(value * 32767.0F));
}

} // namespace

bool decodeSound(const unsigned char* bytes, std::size_t size, int maxSeconds,
                 const DecodeSink& sink)
{
    if (bytes == nullptr || size == 0) {
        return false;
    }
    Source source{bytes, static_cast<sf_count_t>(size)};
    SF_VIRTUAL_IO io{length, seek, read, write, tell};
    SF_INFO info{};
    SNDFILE* file = sf_open_virtual(&io, SFM_READ, &info, &source);
    if (file == nullptr) {
        return false;
    }
    const bool usable = info.samplerate >= helper::kMinRate &&
                        info.samplerate <= helper::kMaxRate && info.channels >= 1 &&
                        info.channels <= helper::kMaxChannels;
    bool decoded = false;
    if (usable) {
        sink.format(info.samplerate, info.channels);
        const auto channels = static_cast<std::size_t>(info.channels);
        // Blocks that fit one packet, whole frames each; 16-bit samples come through as
        // they are.
        const std::size_t frames = helper::kMaxBlockSamples / channels;
        std::vector<std::int16_t> block(frames * channels);
        // Floating-point samples are read as they are and brought to 16 bits here:
        // libsndfile would take them as integers, or scale them by the file's own peak.
        const int encoding = info.format & SF_FORMAT_SUBMASK;
        const bool floating = encoding == SF_FORMAT_FLOAT || encoding == SF_FORMAT_DOUBLE;
        std::vector<float> floats(floating ? block.size() : 0);
        sf_count_t left = static_cast<sf_count_t>(info.samplerate) * maxSeconds;
#if defined(ORTHAVEL_FUZZ_DECODE_FRAMES)
        // The fuzz build decodes the start of a sound only (see wave_fuzzer.cpp).
        left = std::min<sf_count_t>(left, ORTHAVEL_FUZZ_DECODE_FRAMES);
#endif
        while (left > 0) {
            const sf_count_t want = std::min<sf_count_t>(left, static_cast<sf_count_t>(frames));
            const sf_count_t got = floating ? sf_readf_float(file, floats.data(), want)
                                            : sf_readf_short(file, block.data(), want);
            if (floating && got > 0) {
                std::transform(floats.begin(),
                               floats.begin() + static_cast<std::ptrdiff_t>(got) *
                                                    static_cast<std::ptrdiff_t>(channels),
                               block.begin(), toSample);
            }
            if (got <= 0) {
                break;
            }
            sink.samples(block.data(), static_cast<std::size_t>(got) * channels);
            left -= got;
            decoded = true;
        }
    }
    sf_close(file);
    return usable && decoded;
}

} // namespace orthavel
