// Reading a name list.
#include "progression/data_name_list.h"

#include <nlohmann/json.hpp>

#include "engine/log.h"

std::shared_ptr<Data_NameList> Data_NameList::LoadFromJson(const nlohmann::json& json)
{
    const auto refuse = [] {
        Zorvikon::Log::Error("The name list is rejected: it must be an object with only a list of texts \"names\".");
        return nullptr;
    };
    // The order of the tests matters: "names" is indexed only once it is known to exist.
    if (!json.is_object() || json.size() != 1 || !json.contains("names") || !json["names"].is_array()) return refuse();
    auto list = std::make_shared<Data_NameList>();
    // A new list starts with one default entry; without this it would stay ahead of the names
    // read.
    list->names.clear();
    for (const nlohmann::json& name : json["names"]) {
        if (!name.is_string()) return refuse();
        list->names.push_back(name.get<std::string>());
    }
    return list;
}
