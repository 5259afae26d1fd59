// Remote configuration downloaded as arbitrary text: reading it must never crash, a value
// is kept for every key of a JSON object (text as is, anything else as its JSON), and each
// value survives the version comparison that reads it.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/platform/remote_config_loader.h"
#include "services/behaviour_version_checker.h"
#include "tests/support/scratch_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using Zorvikon::RemoteConfig::Behaviour_VersionChecker;
    // Removed when the fuzzer exits.
    static const Zorvikon::Testing::ScratchFolder folder("fuzz-remote");
    static const std::filesystem::path file = folder / "remote_config.json";
    Zorvikon::LogCapture quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;

    Zorvikon::RemoteConfigLoader loader;
    loader.ReadFile(file);
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    const bool isObject = !json.is_discarded() && json.is_object();
    if (loader.IsReady() != isObject) std::abort();
    if (!isObject) return 0;
    for (const auto& [key, value] : json.items()) {
        const std::optional<std::string> kept = loader.Value(key);
        if (value.is_null()) continue;
        if (!kept || *kept != (value.is_string() ? value.get<std::string>() : value.dump())) std::abort();
        Behaviour_VersionChecker::GetVersionArray(*kept);
    }
    return 0;
}
