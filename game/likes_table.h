// The likes table as an authored data asset: the likes per selfie of each upgrade, by item id.
//
//   { "likesPerSelfie": [ { "item": "look_0", "likes": 1 }, { "item": "look_1", "likes": 2 } ] }
//
// Anything else (a missing or unknown member, a count that is not a 32-bit whole number)
// rejects the whole table with an error line naming where it is.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/likes.h"

namespace Zorvikon::Store {
class Data_StoreSection;
}

namespace Zorvikon::Glowpost {

class Data_GLP_LikesTable {
public:
    struct Row {
        std::string item;
        std::int32_t likes = 0;
    };
    std::vector<Row> rows;

    static std::shared_ptr<Data_GLP_LikesTable> LoadFromJson(const nlohmann::json& json);

    // The table's rows whose id names an item of the section, in table order, each bound to
    // that authored item; a row naming no item of the section is left out with a warning.
    std::vector<LikesPerItem> RowsFor(const Store::Data_StoreSection& section) const;
};

}  // namespace Zorvikon::Glowpost
