// Compares the installed version with the latest one published in remote configuration
// and fires a wired list when the game is out of date.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/callback_list.h"
#include "engine/component.h"

namespace Zorvikon::RemoteConfig {

class Behaviour_VersionChecker : public Component {
public:
    using VersionArray = std::array<int, 3>;

    WiredEvent<> OnOutdated;
    std::string VERSION_KEY_REMOTE = "game_version";

    // Used in the log line only.
    std::string VERSION_KEY() const;

    void CheckGameVersions();
    bool gameHasStoreUrl() const;

    // "1.2" reads as 1, 2, 0. Empty for more than three parts, a part that is not a plain
    // number, or a number beyond 32 bits: such a version cannot be compared.
    static std::optional<VersionArray> GetVersionArray(const std::string& version);
    // True when remote is greater, the first element most significant.
    static bool IsNewer(const VersionArray& remote, const VersionArray& local);

protected:
    void OnFirstFrame() override;
};

}  // namespace Zorvikon::RemoteConfig
