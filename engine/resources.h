// Assets loaded by resource path ("Zorvikon/StoreUrl"): registered in code, read from a
// JSON file under the resources folder by the type's own `LoadFromJson`, or from a file of
// the type's `kFileExtension` by its `LoadFromFile` (sounds). Loaded assets are shared and
// cached, so every load of one path yields the same asset. An engine keeps its resources for
// the whole session: assets outlive scene loads.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/log.h"

namespace Zorvikon {

class Resources {
public:
    explicit Resources(std::filesystem::path root = {}) : root_(std::move(root)) {}

    const std::filesystem::path& Root() const { return root_; }
    void SetRoot(std::filesystem::path root) { root_ = std::move(root); }

    template <class T>
    void Register(std::string path, std::shared_ptr<T> asset)
    {
        assets_.insert_or_assign(std::move(path), Entry{std::type_index(typeid(T)), std::move(asset)});
    }

    // The asset at the path, made by `make` (returning a std::shared_ptr<T>) and kept the
    // first time it is asked for. Channels and shared variables are made this way, once per
    // session, so objects that survive a scene load keep the very channels the new scene
    // uses. Something of another type at the path is a warning and a fresh asset, not kept.
    template <class T, class Make>
    std::shared_ptr<T> Obtain(std::string_view path, Make make)
    {
        if (auto found = assets_.find(std::string(path)); found != assets_.end()) {
            if (found->second.type == std::type_index(typeid(T))) return std::static_pointer_cast<T>(found->second.asset);
            Log::Warning("The resource at \"" + std::string(path) + "\" is not of the asked type; a fresh one is used.");
            return make();
        }
        std::shared_ptr<T> asset = make();
        Register<T>(std::string(path), asset);
        return asset;
    }

    // Empty (and a warning) when nothing of that type is at the path.
    template <class T>
    std::shared_ptr<T> Load(std::string_view path)
    {
        if (auto found = assets_.find(std::string(path)); found != assets_.end()) {
            if (found->second.type == std::type_index(typeid(T))) return std::static_pointer_cast<T>(found->second.asset);
            Log::Warning("The resource at \"" + std::string(path) + "\" is not of the asked type.");
            return nullptr;
        }
        if constexpr (requires(const nlohmann::json& json) { T::LoadFromJson(json); }) {
            std::optional<nlohmann::json> json = LoadJson(path);
            if (!json) return nullptr;
            std::shared_ptr<T> asset = T::LoadFromJson(*json);
            if (asset) Register<T>(std::string(path), asset);
            return asset;
        } else if constexpr (requires(const std::filesystem::path& file) { T::LoadFromFile(file); }) {
            std::optional<std::filesystem::path> file = Resolve(path, T::kFileExtension);
            if (!file) return nullptr;
            std::shared_ptr<T> asset = T::LoadFromFile(*file);
            if (asset) Register<T>(std::string(path), asset);
            return asset;
        } else {
            Log::Warning("No resource at \"" + std::string(path) + "\".");
            return nullptr;
        }
    }

    // Reads "<root>/<path>.json". Paths are relative and stay inside the root; anything
    // else, a missing file or bad JSON, is a warning and empty.
    std::optional<nlohmann::json> LoadJson(std::string_view path) const;
    // The file the path names, when it is a safe relative path.
    std::optional<std::filesystem::path> Resolve(std::string_view path, std::string_view extension) const;

private:
    struct Entry {
        std::type_index type;
        std::shared_ptr<void> asset;
    };

    std::filesystem::path root_;
    std::unordered_map<std::string, Entry> assets_;
};

}  // namespace Zorvikon
