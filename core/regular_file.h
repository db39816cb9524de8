#pragma once

#include <string>

namespace orthavel {

// Why a file could not be opened, in the terms a person needs.
enum class OpenFailure {
    None,
    Missing,      // no such file (or no such folder on the way to it)
    Folder,       // a folder, not a file
    NotAFile,     // a FIFO, a device, a socket
    NotPermitted, // the user may not read it
    Other,
};

// The reason an open's errno gives: a link where a file was asked for without following one
// (ELOOP) is no file.
OpenFailure openFailureOf(int errorNumber);

// Opens a regular file read-only and returns its descriptor, or -1 with the reason in
// `why` when given. A folder, FIFO or device is refused at once without blocking, and
// without being opened where that can be told beforehand. The caller closes it.
int openRegularFile(const std::string& path, OpenFailure* why = nullptr);

} // namespace orthavel
