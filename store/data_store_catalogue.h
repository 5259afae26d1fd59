// An authored store catalogue read from a JSON data asset, so the sections, items and
// prices of a game are data. Load it with engine().resources().Load<Data_StoreCatalogue>(path)
// and hand its `sections` (and icons) to the store before the store is created.
//
// The JSON form (members marked * are required; the others take the record's initial value):
//
//   {
//     "coinSprite": "coin", "gemSprite": "gem", "rewardedSprite": "ad",   currency icons
//     "sections": [                                                       in display order
//       {
//         "name"*: "Upgrades",             the section's _name (unique in a store)
//         "id"*: "upgrades",               second half of each item's save key
//         "buyMode": "NonConsumable",      or "Consumable"
//         "useMode": "Switch",             or "MultiSelect", "Consume"
//         "items": [                       in display order
//           {
//             "name"*: "Phone",            the item's _name
//             "id"*: "phone",              first half of the save key; product id of IAP items
//             "exhibitionName": "Old phone",
//             "sprite": "phone",           name of the picture
//             "isUnlock": true, "isSelected": false,
//             "quantity": 0, "price": 10,
//             "currency": "Coins"          or "Gems", "IAP", "Rewarded"
//           }
//         ]
//       }
//     ]
//   }
//
// A member of the wrong type, an unknown member or an unknown enumeration name rejects the
// whole catalogue with an error line naming where it is, so a typo never goes unseen.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "store/data_store_section.h"

namespace Zorvikon::Store {

class Data_StoreCatalogue {
public:
    std::vector<std::shared_ptr<Data_StoreSection>> sections;
    std::string coinSprite;
    std::string gemSprite;
    std::string rewardedSprite;

    // Empty (and an error line) when the JSON is not a valid catalogue.
    static std::shared_ptr<Data_StoreCatalogue> LoadFromJson(const nlohmann::json& json);
};

}  // namespace Zorvikon::Store
