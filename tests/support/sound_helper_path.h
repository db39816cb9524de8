#pragma once

// The sound helper this build made, for the tests and benchmarks that play real sounds:
// their programs are not where the installed program looks for it.

namespace orthavel::testing_support {

inline constexpr const char* kSoundHelper = ORTHAVEL_SOUND_HELPER;

} // namespace orthavel::testing_support
