#pragma once

#include <string>

namespace orthavel {

// Where to find a list's sound: the name itself when it is absolute; a relative name
// beside the list file first, when a file is there, since recordings are named after
// their words and lists of different weeks share names such as "because.wav"; otherwise
// the name unchanged, found from the current folder, as a list whose sounds are only
// there has always played them.
std::string resolveSoundPath(const std::string& soundName, const std::string& listPath);

} // namespace orthavel
