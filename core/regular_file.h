#pragma once

#include <string>

namespace orthavel {

// Opens a regular file read-only and returns its descriptor, or -1. A folder, FIFO or
// device is refused at once without blocking, and without being opened where that
// can be told beforehand. The caller closes the descriptor.
int openRegularFile(const std::string& path);

} // namespace orthavel
