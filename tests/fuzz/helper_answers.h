#pragma once

// The sound helper's answer to one request, as the program checks it: every packet must
// read as an answer, a format must come first and once, and the samples stay within the
// longest sound. For the fuzzers that drive the helper's own request handling.

#include "fuzz_support.h"
#include "speech/sound_helper_protocol.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace orthavel::fuzzing {

struct CheckedAnswer {
    bool formatSeen = false;
    bool ended = false;
    helper::Result result = helper::Result::Done;
    int rate = 0;
    std::size_t samples = 0;
    unsigned touched = 0;

    bool take(const std::vector<unsigned char>& bytes)
    {
        check(!ended);
        const auto answer = helper::readAnswer(bytes.data(), bytes.size());
        check(answer.has_value());
        switch (answer->kind) {
        case helper::Kind::Format:
            check(!formatSeen);
            formatSeen = true;
            rate = answer->rate;
            break;
        case helper::Kind::Samples:
            check(formatSeen);
            samples += answer->samples.size();
            for (const std::int16_t s : answer->samples) {
                touched += static_cast<unsigned>(s);
            }
            break;
        case helper::Kind::End:
            ended = true;
            result = answer->result;
            break;
        default:
            check(false);
        }
        return true;
    }
};

} // namespace orthavel::fuzzing
