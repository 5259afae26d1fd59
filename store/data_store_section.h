// A section of the store catalogue: its items and how they are bought and used.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/object_template.h"
#include "store/data_store_item.h"

namespace Zorvikon::Store {

class Data_StoreSection {
public:
    enum class BuyMode : std::int32_t {
        NonConsumable = 0,  // an item can be owned once
        Consumable = 1,     // an item can be bought again and again
    };
    enum class UseMode : std::int32_t {
        Switch = 0,       // using an item selects it and deselects the others of the section
        MultiSelect = 1,  // using an item toggles its selection
        Consume = 2,      // using an item spends one unit
    };

    std::string _name;
    std::string id;
    BuyMode buyMode = BuyMode::NonConsumable;
    UseMode useMode = UseMode::Switch;
    ObjectTemplate viewTemplate;
    std::vector<std::shared_ptr<Data_StoreItem>> items;
    // Runtime copies of `items`; filled only on runtime sections.
    std::vector<std::shared_ptr<Data_StoreItem>> instancedItens;

    // A new record with every field copied; both lists are new lists of the same items.
    std::shared_ptr<Data_StoreSection> MakeRuntimeCopy() const;
};

}  // namespace Zorvikon::Store
