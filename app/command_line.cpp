/*
 * Joins the arguments into one path, and turns to the installed sample only when that text is
 * empty and stat fails on the default.
 */
#include "command_line.h"

#include "installed_sample.h"

#include <sys/stat.h>

namespace orthavel {

std::string argumentText(const std::vector<std::string>& arguments)
{
    std::string text;
    for (const auto& argument : arguments) {
        // Compares addresses, not values, so a repeated argument still gets its space: "a", "a"
        // gives "a a".
        if (&argument != &arguments.front()) {
            text += ' ';
        }
        text += argument;
    }
    return text;
}

std::string ListPathAtStart(std::string_view arguments)
{
    return std::string(arguments.empty() ? kDefaultListName : arguments);
}

std::string listToOpenAtStart(const std::vector<std::string>& arguments)
{
    const std::string text = argumentText(arguments);
    std::string path = ListPathAtStart(text);
    struct stat info {};
    if (text.empty() && ::stat(path.c_str(), &info) != 0) {
        // With no installed sample either, path stays "sample.tst".
        if (std::string installed = installedSampleList(); !installed.empty()) {
            path = std::move(installed);
        }
    }
    return path;
}

} // namespace orthavel
