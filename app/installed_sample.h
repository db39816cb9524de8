#pragma once

#include <string>

namespace orthavel {

// Where the package puts the sample list, relative to a data folder.
inline constexpr char kInstalledSampleList[] = "orthavel/sample/sample.tst";

// The installed sample list, for a start without an argument in a folder that has no
// "sample.tst" (as when the applications menu starts the program in the home folder):
// beside the program (../share/orthavel/sample, so a moved installation still finds
// it), else in the desktop's data folders (XDG_DATA_HOME, XDG_DATA_DIRS). Empty when
// there is none.
std::string installedSampleList();

} // namespace orthavel
