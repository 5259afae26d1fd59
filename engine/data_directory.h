// Where the program keeps what it writes (the settings store, analytics lines): the
// folder given on the command line, else $ZORVIKON_DATA_DIR, else the user's data folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace Zorvikon {

std::filesystem::path ResolveDataDirectory(const std::optional<std::filesystem::path>& requested,
                                           std::string_view applicationName);

}  // namespace Zorvikon
