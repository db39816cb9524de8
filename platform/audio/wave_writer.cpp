/*
 * Encodes mono 16-bit samples as a WAVE file through libsndfile, looked up on demand. The path
 * version creates a temporary file in the target's folder, lets the descriptor version write and
 * flush it, then closes it and renames it over the target. That order means the target name never
 * points at a file whose flush failed.
 */
#include "audio/wave_writer.h"

#include "audio/sndfile_api.h"
#include "temporary_file.h"

#include <cerrno>

#include <unistd.h>

namespace orthavel {

int writeWaveInto(int fd, const std::vector<std::int16_t>& samples, int rate)
{
    if (rate < 1000 || rate > 384000) {
        return EINVAL;
    }
    const SndfileApi* sndfile = lazyApi<SndfileApi>();
    if (sndfile == nullptr) {
        return ENOSYS;
    }
    int failure = 0;
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    // libsndfile writes through the descriptor and leaves it open for the flush below.
    errno = 0;
    SNDFILE* file = sndfile->OpenFd(fd, SFM_WRITE, &info, SF_FALSE);
    if (file == nullptr) {
        // The library can fail without a failing system call, leaving errno at 0; EIO keeps that
        // from reading as success.
        failure = errno != 0 ? errno : EIO;
    } else {
        const auto count = static_cast<sf_count_t>(samples.size());
        errno = 0;
        if (sndfile->WriteShort(file, samples.data(), count) != count) {
            failure = errno != 0 ? errno : EIO;
        }
        // Closing writes the header's final sizes.
        errno = 0;
        if (sndfile->Close(file) != 0 && failure == 0) {
            failure = errno != 0 ? errno : EIO;
        }
    }
    if (failure == 0 && ::fsync(fd) != 0) {
        failure = errno;
    }
    return failure;
}

int writeWaveFile(const std::string& path, const std::vector<std::int16_t>& samples, int rate)
{
    // Tested before the temporary file is created, so a bad rate leaves the folder untouched.
    if (rate < 1000 || rate > 384000) {
        return EINVAL;
    }
    if (lazyApi<SndfileApi>() == nullptr) {
        return ENOSYS;
    }
    std::string temporary;
    const int fd = createUniqueFile(folderOf(path), ".orthavel-wave-", ".wav", temporary);
    if (fd < 0) {
        return errno;
    }
    int failure = writeWaveInto(fd, samples, rate);
    // Closed even after a failure, but an earlier error is the one reported.
    if (::close(fd) != 0 && failure == 0) {
        failure = errno;
    }
    if (failure == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) {
        failure = errno;
    }
    if (failure != 0) {
        ::unlink(temporary.c_str());
    }
    return failure;
}

} // namespace orthavel
