/*
 * Takes the first source that is set and not empty, and only builds the path, without creating the
 * folder.
 */
#include "engine/data_directory.h"

#include <cstdlib>
#include <string>

namespace Zorvikon {

std::filesystem::path ResolveDataDirectory(const std::optional<std::filesystem::path>& requested,
                                           std::string_view applicationName)
{
    if (requested && !requested->empty()) return *requested;
    const auto variable = [](const char* name) -> std::optional<std::filesystem::path> {
        const char* value = std::getenv(name);
        if (!value || !*value) return std::nullopt;
        return std::filesystem::path(value);
    };
    // Used exactly as given, whereas the later choices append the application name: HOME=/home/u
    // with "game" gives /home/u/.local/share/game.
    if (auto explicitDirectory = variable("ZORVIKON_DATA_DIR")) return *explicitDirectory;
    if (auto dataHome = variable("XDG_DATA_HOME")) return *dataHome / std::string(applicationName);
    if (auto home = variable("HOME")) return *home / ".local" / "share" / std::string(applicationName);
    // Last resort, which depends on where the program was started.
    return std::filesystem::current_path() / std::string(applicationName);
}

}  // namespace Zorvikon
