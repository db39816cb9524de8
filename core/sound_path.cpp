/*
 * Resolves a sound name against the folder of its list file, falling back to the name as given.
 */
#include "sound_path.h"

#include <filesystem>
#include <system_error>

namespace orthavel {

std::string resolveSoundPath(const std::string& soundName, const std::string& listPath)
{
    namespace fs = std::filesystem;
    const fs::path sound(soundName);
    std::error_code ignored;
    if (soundName.empty() || sound.is_absolute()) {
        return soundName;
    }
    const fs::path folder = fs::path(listPath).parent_path();
    if (folder.empty()) {
        return soundName;
    }
    const fs::path besideList = folder / sound;
    // With an error_code, exists() returns false on a failed check instead of throwing.
    return fs::exists(besideList, ignored) ? besideList.string() : soundName;
}

} // namespace orthavel
