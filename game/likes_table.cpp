// Reading the likes table and binding its rows to the items of the upgrade section.
#include "game/likes_table.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "store/data_store_section.h"

namespace Zorvikon::Glowpost {
namespace {

// Succeeds on an empty object too: it only refuses unknown names and stops at the first one.
// Whether a member is present is therefore tested separately by the find calls in LoadFromJson.
bool OnlyMembers(const nlohmann::json& object, std::initializer_list<const char*> members)
{
    for (const auto& [name, value] : object.items()) {
        bool known = false;
        for (const char* member : members) known = known || name == member;
        if (!known) return false;
    }
    return true;
}

std::shared_ptr<Data_GLP_LikesTable> Reject(const std::string& why)
{
    Log::Error("The likes table is rejected: " + why + ".");
    return nullptr;
}

}  // namespace

std::shared_ptr<Data_GLP_LikesTable> Data_GLP_LikesTable::LoadFromJson(const nlohmann::json& json)
{
    if (!json.is_object() || !OnlyMembers(json, {"likesPerSelfie"}))
        return Reject("it must be an object with only \"likesPerSelfie\"");
    auto rows = json.find("likesPerSelfie");
    if (rows == json.end() || !rows->is_array()) return Reject("\"likesPerSelfie\" must be a list");
    // Filled row by row but handed out only after the last row passes, so a bad row drops the good
    // ones before it as well. An empty list passes and gives a table with no rows.
    auto table = std::make_shared<Data_GLP_LikesTable>();
    for (std::size_t i = 0; i < rows->size(); ++i) {
        const nlohmann::json& row = (*rows)[i];
        std::string where = "likesPerSelfie[" + std::to_string(i) + "]";
        if (!row.is_object() || !OnlyMembers(row, {"item", "likes"}))
            return Reject(where + " must be an object with only \"item\" and \"likes\"");
        auto item = row.find("item");
        auto likes = row.find("likes");
        if (item == row.end() || !item->is_string()) return Reject(where + ".item must be a text");
        // True for signed and unsigned integers alike, but not for floating-point numbers, so 2.0
        // is refused just as 2.5 is.
        if (likes == row.end() || !likes->is_number_integer()) return Reject(where + ".likes must be a whole number");
        // The library keeps signed and unsigned integers apart, so each kind is compared in its
        // own type. Read as signed, 18446744073709551615 would turn into -1 and pass; compared as
        // unsigned it is refused. The limits themselves are accepted: 2147483647 passes and
        // 2147483648 does not.
        bool fits = likes->is_number_unsigned()
                        ? likes->get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())
                        : likes->get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                              likes->get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max();
        if (!fits) return Reject(where + ".likes must fit 32 bits");
        auto count = likes->is_number_unsigned() ? static_cast<std::int64_t>(likes->get<std::uint64_t>()) : likes->get<std::int64_t>();
        table->rows.push_back({item->get<std::string>(), static_cast<std::int32_t>(count)});
    }
    return table;
}

// Searches the section from the start for each row and takes the first item with a matching id,
// passing over null entries. Two rows naming the same item both end up in the result, as nothing
// here merges them.
std::vector<LikesPerItem> Data_GLP_LikesTable::RowsFor(const Store::Data_StoreSection& section) const
{
    std::vector<LikesPerItem> bound;
    for (const Row& row : rows) {
        std::shared_ptr<const Store::Data_StoreItem> found;
        for (const auto& item : section.items)
            if (item && item->id == row.item) {
                found = item;
                break;
            }
        if (!found) {
            Log::Warning("The likes table names \"" + row.item + "\", which is no item of the section " + section._name + "; the row is left out.");
            continue;
        }
        bound.push_back({found, row.likes});
    }
    return bound;
}

}  // namespace Zorvikon::Glowpost
