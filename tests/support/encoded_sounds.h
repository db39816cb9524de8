/*
 * Encodes a short sine tone in memory, in each of a table of formats, and measures signals so that
 * a decoder's output can be compared with it. encodedTone turns the samples of toneSamples into
 * floats and gives them to libsndfile, which writes through the callbacks in detail into a growing
 * byte vector. Those callbacks share one Sink, which must outlive the open SNDFILE. For codecs
 * that alter the samples, the crossing rate and the RMS level still tell whether the tone
 * survived.
 */
#pragma once

// Sound files in the formats teachers bring, made by libsndfile's own encoders: a short
// tone, so that what a decoder gives back can be checked against what went in.

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace orthavel::testing_support {

struct EncodedFormat {
    const char* name;
    friend void PrintTo(const EncodedFormat& c, std::ostream* os) { *os << c.name; }
    int format; // libsndfile's major | minor format
    int rate;   // the file's sample rate
    int channels;
    // Every row marked true is mono at 22050 Hz. The 16-bit PCM rows with another rate or two
    // channels are marked false, although PCM itself stores their samples exactly.
    bool lossless; // decodes to the very samples, within a step of rounding
};

inline const std::vector<EncodedFormat>& encodedFormats()
{
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid. Opus accepts only a few sample rates, 22050 not among them, hence 48000 in its
    // row.
    static const std::vector<EncodedFormat> formats{
        {"wav_pcm_16", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 1, true},
        {"wav_pcm_16_stereo_44100", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, false},
        {"wav_pcm_24", SF_FORMAT_WAV | SF_FORMAT_PCM_24, 22050, 1, true},
        {"wav_pcm_32", SF_FORMAT_WAV | SF_FORMAT_PCM_32, 22050, 1, true},
        {"wav_pcm_u8", SF_FORMAT_WAV | SF_FORMAT_PCM_U8, 22050, 1, false},
        {"wav_float", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 22050, 1, true},
        {"wav_double", SF_FORMAT_WAV | SF_FORMAT_DOUBLE, 22050, 1, true},
        {"wav_mu_law", SF_FORMAT_WAV | SF_FORMAT_ULAW, 22050, 1, false},
        {"wav_a_law", SF_FORMAT_WAV | SF_FORMAT_ALAW, 22050, 1, false},
        {"wav_ima_adpcm", SF_FORMAT_WAV | SF_FORMAT_IMA_ADPCM, 22050, 1, false},
        {"wav_ms_adpcm", SF_FORMAT_WAV | SF_FORMAT_MS_ADPCM, 22050, 1, false},
        {"wav_gsm", SF_FORMAT_WAV | SF_FORMAT_GSM610, 8000, 1, false},
        {"wavex_pcm_16_48000", SF_FORMAT_WAVEX | SF_FORMAT_PCM_16, 48000, 1, false},
        {"aiff_pcm_16", SF_FORMAT_AIFF | SF_FORMAT_PCM_16, 22050, 1, true},
        {"flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 22050, 1, true},
        {"ogg_vorbis", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 22050, 1, false},
        {"ogg_opus", SF_FORMAT_OGG | SF_FORMAT_OPUS, 48000, 1, false},
        {"mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 22050, 1, false},
    };
    return formats;
}

inline constexpr double kToneHz = 440.0;
inline constexpr double kToneSeconds = 0.5;

// The tone's samples at `rate`, every channel alike: a sine at half of full scale.
inline std::vector<std::int16_t> toneSamples(int rate, int channels)
{
    // Counts frames, not samples: 11025 at 22050 Hz; at 44100 Hz in stereo 22050, which makes
    // 44100 samples.
    const auto frames = static_cast<std::size_t>(kToneSeconds * rate);
    std::vector<std::int16_t> samples;
    for (std::size_t f = 0; f < frames; ++f) {
        const auto value = static_cast<std::int16_t>(
            std::lround(16000.0 * std::sin(2 * M_PI * kToneHz * static_cast<double>(f) / rate)));
        // Repeats the value once for each channel, which gives interleaved frames.
        samples.insert(samples.end(), static_cast<std::size_t>(channels), value);
    }
    return samples;
}

namespace detail {

// An in-memory file: its content and the one position that reads, writes and seeks share.
struct Sink {
    std::vector<unsigned char> bytes;
    sf_count_t at = 0;
};

inline sf_count_t sinkLength(void* data)
{
    return static_cast<sf_count_t>(static_cast<Sink*>(data)->bytes.size());
}
// A target before the start is held at 0, but one past the end is kept, as in a real file. With
// 100 bytes, an offset of -10 from the end gives 90 and -200 gives 0.
inline sf_count_t sinkSeek(sf_count_t offset, int whence, void* data)
{
    auto* sink = static_cast<Sink*>(data);
    const sf_count_t base = whence == SEEK_SET   ? 0
                            : whence == SEEK_CUR ? sink->at
                                                 : static_cast<sf_count_t>(sink->bytes.size());
    sink->at = std::max<sf_count_t>(0, base + offset);
    return sink->at;
}
inline sf_count_t sinkRead(void* into, sf_count_t count, void* data)
{
    auto* sink = static_cast<Sink*>(data);
    const sf_count_t size = static_cast<sf_count_t>(sink->bytes.size());
    // Never more than what remains: at 90 of 100 bytes, a request for 20 takes 10. At or past the
    // end it takes 0, which libsndfile reads as end of file.
    const sf_count_t taken = std::clamp<sf_count_t>(size - sink->at, 0, count);
    std::copy_n(sink->bytes.begin() + sink->at, taken, static_cast<unsigned char*>(into));
    sink->at += taken;
    return taken;
}
// Overwrites in place and grows the vector only when the write passes its end. Encoders need both,
// as they go back to put final sizes in a header: 4 bytes written at 4 in a 44-byte file leave its
// length at 44.
inline sf_count_t sinkWrite(const void* from, sf_count_t count, void* data)
{
    auto* sink = static_cast<Sink*>(data);
    const auto end = static_cast<std::size_t>(sink->at + count);
    if (sink->bytes.size() < end) {
        // Must come before the iterator below is taken, since growing may move the bytes. A gap
        // left by a seek past the end fills with zeros.
        sink->bytes.resize(end);
    }
    const auto* bytes = static_cast<const unsigned char*>(from);
    std::copy(bytes, bytes + count, sink->bytes.begin() + sink->at);
    sink->at += count;
    return count;
}
inline sf_count_t sinkTell(void* data)
{
    return static_cast<Sink*>(data)->at;
}

} // namespace detail

// The tone encoded in `format`; empty when libsndfile cannot write it.
inline std::vector<unsigned char> encodedTone(const EncodedFormat& format)
{
    detail::Sink sink;
    // The order of the callbacks is fixed by libsndfile's struct: length, seek, read, write, tell.
    SF_VIRTUAL_IO io{detail::sinkLength, detail::sinkSeek, detail::sinkRead, detail::sinkWrite,
                     detail::sinkTell};
    SF_INFO info{};
    info.samplerate = format.rate;
    info.channels = format.channels;
    info.format = format.format;
    SNDFILE* file = sf_open_virtual(&io, SFM_WRITE, &info, &sink);
    // The usual reason is a libsndfile built without that codec, such as MP3 or Opus; callers can
    // tell by the empty result.
    if (file == nullptr) {
        return {};
    }
    // Written as full-scale floats, which every encoder takes the same way.
    std::vector<float> samples;
    for (const std::int16_t s : toneSamples(format.rate, format.channels)) {
        // Brings the samples into the -1 to 1 range that libsndfile expects of floats: the peak of
        // 16000 becomes about 0.488.
        samples.push_back(static_cast<float>(s) / 32767.0F);
    }
    const sf_count_t frames = static_cast<sf_count_t>(samples.size()) / format.channels;
    const bool written = sf_writef_float(file, samples.data(), frames) == frames;
    // Closing flushes what the encoder still holds and completes the header, so the bytes are
    // taken only afterwards. It also happens after a short write, so the handle is not leaked.
    sf_close(file);
    return written ? sink.bytes : std::vector<unsigned char>{};
}

// How many times a mono or interleaved signal's first channel crosses zero upwards, a
// second: the tone's frequency, whatever the codec did to its shape.
inline double risingCrossingsPerSecond(const std::vector<std::int16_t>& samples, int rate,
                                       int channels)
{
    int crossings = 0;
    // Starts at the second frame, as each step looks back one frame in the first channel.
    for (std::size_t k = static_cast<std::size_t>(channels); k < samples.size();
         k += static_cast<std::size_t>(channels)) {
        // A sample of exactly 0 counts as already risen, so no crossing is counted twice. The
        // tone's start at 0 has nothing negative before it: 219 of its 220 periods count, giving
        // 438 a second, not 440.
        crossings += samples[k - static_cast<std::size_t>(channels)] < 0 && samples[k] >= 0;
    }
    const double seconds =
        static_cast<double>(samples.size()) / static_cast<double>(channels) / rate;
    return seconds > 0 ? crossings / seconds : 0;
}

// Sums in double, as the squares would soon overflow an int. The tone gives about 11314, which is
// 16000 divided by the square root of 2, for any number of channels, as they are alike; no samples
// give 0.
inline double rms(const std::vector<std::int16_t>& samples)
{
    double sum = 0;
    for (const std::int16_t v : samples) {
        sum += static_cast<double>(v) * v;
    }
    return samples.empty() ? 0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

} // namespace orthavel::testing_support
