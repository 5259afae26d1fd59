// The game's page in the Android and iOS stores, loaded from "Zorvikon/StoreUrl".
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace Zorvikon::RemoteConfig {

struct Data_GameStoreUrl {
    static constexpr const char* RESOURCE_PATH = "Zorvikon/StoreUrl";

    std::string androidGameUrl;
    std::string iosGameUrl;

    // Missing fields stay empty.
    static std::shared_ptr<Data_GameStoreUrl> LoadFromJson(const nlohmann::json& json)
    {
        auto urls = std::make_shared<Data_GameStoreUrl>();
        if (!json.is_object()) return urls;
        if (auto found = json.find("androidGameUrl"); found != json.end() && found->is_string())
            urls->androidGameUrl = found->get<std::string>();
        if (auto found = json.find("iosGameUrl"); found != json.end() && found->is_string())
            urls->iosGameUrl = found->get<std::string>();
        return urls;
    }
};

}  // namespace Zorvikon::RemoteConfig
