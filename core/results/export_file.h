#pragma once

// An export is written whole under a temporary name beside its target and renamed into
// place, so a failed or cut-short export never leaves half a file where the teacher looks,
// and never spoils the one already there.

#include "list_writer.h"

#include <functional>
#include <string>
#include <string_view>

namespace orthavel {

// Writes `path` through `write`, which is given a fresh temporary path in the same folder
// and returns 0 or the errno of its failure. None on success; otherwise why, and nothing
// is left behind. A FIFO or device at `path` is refused (it is not replaced by a file).
WriteFailure replaceFile(const std::string& path,
                         const std::function<int(const std::string& temporary)>& write);

// Writes these bytes to `path` as replaceFile does.
WriteFailure replaceFileWithBytes(const std::string& path, std::string_view bytes);

} // namespace orthavel
