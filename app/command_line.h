#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orthavel {

// The list a run starts with when none is named on the command line.
inline constexpr std::string_view kDefaultListName = "sample.tst";

// The argument text of a command line: the arguments after the program's name,
// joined with single spaces, so that an unquoted path with spaces survives.
std::string argumentText(const std::vector<std::string>& arguments);

// The list to load at start-up: the argument text whole, or "sample.tst" when it is empty.
std::string ListPathAtStart(std::string_view arguments);

// The list this run opens: ListPathAtStart of the arguments, except that without an
// argument, in a folder that has no "sample.tst" (the home folder, when the applications
// menu starts the program), the installed sample stands in where there is one. A list
// named on the command line is never replaced.
std::string listToOpenAtStart(const std::vector<std::string>& arguments);

} // namespace orthavel
