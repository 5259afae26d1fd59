// Version strings as remote configuration may send them: reading one never crashes; what
// reads as a version writes back as the same numbers; comparing two is a strict order.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "services/behaviour_version_checker.h"

namespace {

std::string Joined(const Zorvikon::RemoteConfig::Behaviour_VersionChecker::VersionArray& version)
{
    return std::to_string(version[0]) + "." + std::to_string(version[1]) + "." + std::to_string(version[2]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using Zorvikon::RemoteConfig::Behaviour_VersionChecker;
    // The input is two versions separated by a line break: the remote one and the local one.
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::size_t split = text.find('\n');
    const std::string remoteText = text.substr(0, split);
    const std::string localText = split == std::string::npos ? std::string() : text.substr(split + 1);

    const auto remote = Behaviour_VersionChecker::GetVersionArray(remoteText);
    const auto local = Behaviour_VersionChecker::GetVersionArray(localText);
    for (const auto& version : {remote, local}) {
        if (!version) continue;
        for (int part : *version)
            if (part < 0) std::abort();
        if (Behaviour_VersionChecker::GetVersionArray(Joined(*version)) != version) std::abort();
        if (Behaviour_VersionChecker::IsNewer(*version, *version)) std::abort();
    }
    if (remote && local) {
        const bool newer = Behaviour_VersionChecker::IsNewer(*remote, *local);
        const bool older = Behaviour_VersionChecker::IsNewer(*local, *remote);
        if (newer && older) std::abort();
        if (!newer && !older && *remote != *local) std::abort();
    }
    return 0;
}
