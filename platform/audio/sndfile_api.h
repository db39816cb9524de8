#pragma once

// The libsndfile functions the program itself calls to write the editor's WAVE files,
// bound when the first is written. Decoding stays the sound helper's, which links the
// library; the program is not linked with it and opens it only to write.

#include "shared_library.h"

#include <sndfile.h>

namespace orthavel {

struct SndfileApi {
    static constexpr const char* kLibrary = "libsndfile.so.1";

    decltype(&sf_open_fd) OpenFd = nullptr;
    decltype(&sf_write_short) WriteShort = nullptr;
    decltype(&sf_close) Close = nullptr;

    bool bind(const SharedLibrary& library)
    {
        return library.bind(OpenFd, "sf_open_fd") && library.bind(WriteShort, "sf_write_short") &&
               library.bind(Close, "sf_close");
    }
};

} // namespace orthavel
