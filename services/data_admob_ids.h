// The ad-unit identifiers per platform and ad format, for the ad implementation.
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

// Holds six ad-unit identifiers as plain text and fills them from JSON. LoadFromJson does not
// return null: input that is not a JSON object gives an instance with six empty strings.
struct Data_AdmobIds {
    std::string androidBannerId;
    std::string androidInterstitialId;
    std::string androidRewardedId;
    std::string iosBannerId;
    std::string iosInterstitialId;
    std::string iosRewardedId;

    // Missing fields stay empty.
    static std::shared_ptr<Data_AdmobIds> LoadFromJson(const nlohmann::json& json)
    {
        auto ids = std::make_shared<Data_AdmobIds>();
        if (!json.is_object()) return ids;
        auto read = [&json](const char* key, std::string& field) {
            // A value of another type, such as a number or null, is skipped like a missing key, so
            // get<std::string>() does not throw a type error.
            if (auto found = json.find(key); found != json.end() && found->is_string()) field = found->get<std::string>();
        };
        read("androidBannerId", ids->androidBannerId);
        read("androidInterstitialId", ids->androidInterstitialId);
        read("androidRewardedId", ids->androidRewardedId);
        read("iosBannerId", ids->iosBannerId);
        read("iosInterstitialId", ids->iosInterstitialId);
        read("iosRewardedId", ids->iosRewardedId);
        return ids;
    }
};
