// Reading an authored store catalogue from JSON.
#include "store/data_store_catalogue.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/log.h"

namespace Zorvikon::Store {
namespace {

// Thrown only inside this file, to unwind a failed read to LoadFromJson.
struct CatalogueError {
    // The place and the problem as one phrase; LoadFromJson adds the prefix and the full stop.
    std::string message;
};

// Marked noreturn because callers rely on it to leave: the code after a failed check uses the
// value as if the check had passed.
[[noreturn]] void Fail(const std::string& where, const std::string& what) { throw CatalogueError{where + " " + what}; }

// Rejects anything but an object whose member names are all in the given list. A member "prise" in
// the third item of the first section fails as: sections[0].items[2] has an unknown member
// "prise".
const nlohmann::json& RequireObject(const nlohmann::json& json, const std::string& where,
                                    std::initializer_list<std::string_view> members)
{
    if (!json.is_object()) Fail(where, "must be an object");
    for (const auto& [name, value] : json.items()) {
        bool known = false;
        for (std::string_view member : members) known = known || member == name;
        if (!known) Fail(where, "has an unknown member \"" + name + "\"");
    }
    return json;
}

// Null means the member is absent. A member written as JSON null is found, so the type checks of
// the callers reject it instead of using the initial value. The pointer refers into the parsed
// JSON and must not outlive it.
const nlohmann::json* Member(const nlohmann::json& object, const char* name)
{
    auto found = object.find(name);
    return found == object.end() ? nullptr : &*found;
}

// An absent optional member leaves the target untouched, which is how the record's initial value
// survives. The other readers below treat absence the same way.
void ReadText(const nlohmann::json& object, const std::string& where, const char* name, std::string& into,
              bool required = false)
{
    const nlohmann::json* value = Member(object, name);
    if (!value) {
        if (required) Fail(where, std::string("needs a \"") + name + "\"");
        return;
    }
    if (!value->is_string()) Fail(where + "." + name, "must be a text");
    into = value->get<std::string>();
}

void ReadBool(const nlohmann::json& object, const std::string& where, const char* name, bool& into)
{
    if (const nlohmann::json* value = Member(object, name)) {
        if (!value->is_boolean()) Fail(where + "." + name, "must be true or false");
        into = value->get<bool>();
    }
}

void ReadNumber(const nlohmann::json& object, const std::string& where, const char* name, float& into)
{
    if (const nlohmann::json* value = Member(object, name)) {
        // A wrong type is turned into NaN so that one check covers both failures. The check comes
        // after the narrowing to float, so 1e39, which fits a double but not a float, is rejected
        // too.
        float number = value->is_number() ? static_cast<float>(value->get<double>()) : NAN;
        if (!std::isfinite(number)) Fail(where + "." + name, "must be a finite number");
        into = number;
    }
}

// Compares the text exactly, including case. A value that is not a text skips the search and ends
// in the same error as an unknown name.
template <class Enum, std::size_t N>
void ReadEnum(const nlohmann::json& object, const std::string& where, const char* name,
              const std::array<std::pair<std::string_view, Enum>, N>& names, Enum& into)
{
    const nlohmann::json* value = Member(object, name);
    if (!value) return;
    if (value->is_string()) {
        const std::string& text = value->get_ref<const std::string&>();
        for (const auto& [candidate, enumValue] : names)
            if (candidate == text) {
                into = enumValue;
                return;
            }
    }
    std::string expected;
    // Lists the accepted names in table order, for example: must be one of "NonConsumable",
    // "Consumable".
    for (const auto& entry : names) expected += (expected.empty() ? "\"" : ", \"") + std::string(entry.first) + "\"";
    Fail(where + "." + name, "must be one of " + expected);
}

// These names are part of the JSON format, so renaming one makes existing catalogues fail to load.
// The size must equal the number of entries: a larger one would add an entry with an empty name,
// which an empty text would match.
constexpr std::array<std::pair<std::string_view, Currencies>, 4> kCurrencies{{
    {"Coins", Currencies::Coins},
    {"Gems", Currencies::Gems},
    {"IAP", Currencies::IAP},
    {"Rewarded", Currencies::Rewarded},
}};
constexpr std::array<std::pair<std::string_view, Data_StoreSection::BuyMode>, 2> kBuyModes{{
    {"NonConsumable", Data_StoreSection::BuyMode::NonConsumable},
    {"Consumable", Data_StoreSection::BuyMode::Consumable},
}};
constexpr std::array<std::pair<std::string_view, Data_StoreSection::UseMode>, 3> kUseModes{{
    {"Switch", Data_StoreSection::UseMode::Switch},
    {"MultiSelect", Data_StoreSection::UseMode::MultiSelect},
    {"Consume", Data_StoreSection::UseMode::Consume},
}};

std::shared_ptr<Data_StoreItem> ReadItem(const nlohmann::json& json, const std::string& where)
{
    // Each member read below must also be listed here, or a catalogue using it is rejected before
    // it is read.
    RequireObject(json, where,
                  {"name", "exhibitionName", "id", "sprite", "isUnlock", "isSelected", "quantity", "price", "currency"});
    // The record starts with its initial values and the readers overwrite only what the JSON
    // gives. The link to the owning section stays empty here.
    auto item = std::make_shared<Data_StoreItem>();
    ReadText(json, where, "name", item->_name, true);
    ReadText(json, where, "id", item->id, true);
    ReadText(json, where, "exhibitionName", item->exhibitionName);
    ReadText(json, where, "sprite", item->sprite);
    ReadBool(json, where, "isUnlock", item->isUnlock);
    ReadBool(json, where, "isSelected", item->isSelected);
    ReadNumber(json, where, "quantity", item->quantity);
    ReadNumber(json, where, "price", item->price);
    ReadEnum(json, where, "currency", kCurrencies, item->currency);
    return item;
}

std::shared_ptr<Data_StoreSection> ReadSection(const nlohmann::json& json, const std::string& where)
{
    RequireObject(json, where, {"name", "id", "buyMode", "useMode", "items"});
    auto section = std::make_shared<Data_StoreSection>();
    ReadText(json, where, "name", section->_name, true);
    ReadText(json, where, "id", section->id, true);
    ReadEnum(json, where, "buyMode", kBuyModes, section->buyMode);
    ReadEnum(json, where, "useMode", kUseModes, section->useMode);
    // A section without "items" is valid and stays empty. The index goes into the path given to
    // ReadItem, so an error names the exact item, counted from 0.
    if (const nlohmann::json* items = Member(json, "items")) {
        if (!items->is_array()) Fail(where + ".items", "must be a list");
        for (std::size_t i = 0; i < items->size(); ++i)
            section->items.push_back(ReadItem((*items)[i], where + ".items[" + std::to_string(i) + "]"));
    }
    return section;
}

}  // namespace

std::shared_ptr<Data_StoreCatalogue> Data_StoreCatalogue::LoadFromJson(const nlohmann::json& json)
{
    // A failure at any depth unwinds to the handler below and drops the partly filled catalogue,
    // so the caller gets a complete one or null. Only CatalogueError is caught; other exceptions
    // pass through to the caller.
    try {
        RequireObject(json, "catalogue", {"sections", "coinSprite", "gemSprite", "rewardedSprite"});
        auto catalogue = std::make_shared<Data_StoreCatalogue>();
        ReadText(json, "catalogue", "coinSprite", catalogue->coinSprite);
        ReadText(json, "catalogue", "gemSprite", catalogue->gemSprite);
        ReadText(json, "catalogue", "rewardedSprite", catalogue->rewardedSprite);
        if (const nlohmann::json* sections = Member(json, "sections")) {
            if (!sections->is_array()) Fail("catalogue.sections", "must be a list");
            for (std::size_t i = 0; i < sections->size(); ++i)
                catalogue->sections.push_back(ReadSection((*sections)[i], "sections[" + std::to_string(i) + "]"));
        }
        return catalogue;
    } catch (const CatalogueError& error) {
        Log::Error("Store catalogue rejected: " + error.message + ".");
        return nullptr;
    }
}

}  // namespace Zorvikon::Store
