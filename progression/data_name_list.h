// A list of names to draw fake competitors' names from, loaded by resource path.
//
//   { "names": [ "Mira Vale", "Tobin Quell" ] }
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

class Data_NameList {
public:
    static constexpr const char* DEFAULT_RESOURCE_PATH = "Zorvikon/FakeNamesListDefault";

    std::vector<std::string> names{""};

    // None, with an error line, unless it is an object with only a list of texts "names".
    static std::shared_ptr<Data_NameList> LoadFromJson(const nlohmann::json& json);
};
