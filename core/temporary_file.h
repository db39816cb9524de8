#pragma once

#include <string>
#include <string_view>

namespace orthavel {

// Creates a new, empty file in `folder` (with its final slash, or "" for the current
// folder) named `prefix`, twelve random hex digits and `suffix`, under a name no other
// file has, with the usual permissions (0666 less the umask). Its descriptor (open for
// writing, close-on-exec) and its path in `name`, or -1 with errno set.
int createUniqueFile(const std::string& folder, std::string_view prefix, std::string_view suffix,
                     std::string& name);

// The folder part of a path, with its final slash ("" for a bare file name).
std::string folderOf(const std::string& path);

// Writes all of `bytes` to `fd`, or returns false with errno set (ENOSPC for a write that
// took nothing).
bool writeAll(int fd, std::string_view bytes);

} // namespace orthavel
