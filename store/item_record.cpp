// Writing and reading the saved entries of store items.
#include "store/item_record.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/number_text.h"

namespace Zorvikon::Store {
namespace {

// Through the shortest float text, so 0.1f is written "0.1" and reads back as 0.1f.
double ToJsonNumber(float value) { return std::strtod(FloatToText(value).c_str(), nullptr); }

void WarnMember(std::string_view key, const char* member, const char* expected)
{
    Log::Warning("Saved entry " + std::string(key) + " has a \"" + member + "\" that is not " + expected +
                 "; the item keeps its value.");
}

// A missing member gives the fresh value, while one of the wrong type gives the current value and
// a warning. So "isUnlock": 1 keeps what the item has now.
bool ReadBool(const nlohmann::json& record, std::string_view key, const char* member, bool fresh, bool current)
{
    auto found = record.find(member);
    if (found == record.end()) return fresh;
    if (found->is_boolean()) return found->get<bool>();
    WarnMember(key, member, "a boolean");
    return current;
}

float ReadQuantity(const nlohmann::json& record, std::string_view key, float fresh, float current)
{
    auto found = record.find("quantity");
    if (found == record.end()) return fresh;
    if (found->is_number()) {
        float value = static_cast<float>(found->get<double>());
        // A number too large for a float fails this check and is treated like a wrong type.
        if (std::isfinite(value)) return value;
    }
    WarnMember(key, "quantity", "a finite number");
    return current;
}

}  // namespace

// The changing values come from the state, the descriptive ones from the item. ReadItemRecord
// restores only isUnlock, isSelected and quantity; the rest is written but not read back there.
std::string WriteItemRecord(const Data_StoreItem& item, const ItemState& state)
{
    nlohmann::ordered_json record;
    record["_name"] = item._name;
    record["exhibitionName"] = item.exhibitionName;
    record["id"] = item.id;
    record["sprite"] = item.sprite;
    record["isUnlock"] = state.isUnlock;
    record["isSelected"] = state.isSelected;
    record["quantity"] = ToJsonNumber(state.quantity);
    record["price"] = ToJsonNumber(item.price);
    // Saved as its number, so renumbering the enumeration would change what existing entries say.
    record["currency"] = static_cast<std::int32_t>(item.currency);
    // Invalid UTF-8 in a name is replaced rather than allowed to stop the save.
    return record.dump(-1, ' ', true, nlohmann::ordered_json::error_handler_t::replace);
}

ItemState ReadItemRecord(std::string_view text, std::string_view key, const ItemState& current)
{
    // With exceptions turned off, broken text gives a discarded value, which the next check
    // handles together with valid JSON that is not an object.
    nlohmann::json record = nlohmann::json::parse(text, nullptr, false);
    if (record.is_discarded() || !record.is_object()) {
        Log::Warning("Saved entry " + std::string(key) + " is not a JSON object; the item keeps its values.");
        return current;
    }
    // Holds the initial values that stand in for members an entry lacks.
    const ItemState fresh;
    ItemState restored;
    restored.isUnlock = ReadBool(record, key, "isUnlock", fresh.isUnlock, current.isUnlock);
    restored.isSelected = ReadBool(record, key, "isSelected", fresh.isSelected, current.isSelected);
    restored.quantity = ReadQuantity(record, key, fresh.quantity, current.quantity);
    return restored;
}

}  // namespace Zorvikon::Store
