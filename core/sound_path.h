#pragma once

#include <string>

namespace orthavel {

// Where to find a list's sound: the name itself when it is absolute or names a file
// from the current folder; otherwise the same name beside the list file, when a file
// is there; otherwise the name unchanged.
std::string resolveSoundPath(const std::string& soundName, const std::string& listPath);

} // namespace orthavel
