/*
 * Maps resource paths to files under the root and parses them as JSON. Each failure gives a
 * warning and an empty result instead of an exception.
 */
#include "engine/resources.h"

#include <fstream>

namespace Zorvikon {

std::optional<std::filesystem::path> Resources::Resolve(std::string_view path, std::string_view extension) const
{
    std::filesystem::path relative{std::string(path)};
    bool safe = !path.empty() && relative.is_relative() && !relative.has_root_name();
    // Any ".." part is refused, even in "a/../b", which would end up inside the root.
    for (const auto& part : relative)
        if (part == "..") safe = false;
    if (!safe) {
        Log::Warning("The resource path \"" + std::string(path) + "\" leaves the resources folder; it is not read.");
        return std::nullopt;
    }
    // The extension is appended, not substituted, so "a.b" becomes "a.b.json".
    return root_ / (relative.string() + std::string(extension));
}

std::optional<nlohmann::json> Resources::LoadJson(std::string_view path) const
{
    std::optional<std::filesystem::path> file = Resolve(path, ".json");
    if (!file) return std::nullopt;
    std::ifstream in(*file);
    if (!in) {
        Log::Warning("No resource at \"" + std::string(path) + "\".");
        return std::nullopt;
    }
    // With exceptions turned off, bad text comes back as a discarded value.
    nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded()) {
        Log::Warning("The resource at \"" + std::string(path) + "\" is not valid JSON.");
        return std::nullopt;
    }
    return json;
}

}  // namespace Zorvikon
