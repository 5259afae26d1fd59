// The saved form of a store item: one compact, single-line JSON object per item whose
// members are named after the record's fields. Only "isUnlock", "isSelected" and
// "quantity" are ever read back.
#pragma once

#include <string>
#include <string_view>

#include "store/data_store_item.h"

namespace Zorvikon::Store {

// The part of an item that its saved entry restores.
struct ItemState {
    bool isUnlock = true;
    bool isSelected = false;
    float quantity = 0.0f;

    static ItemState Of(const Data_StoreItem& item) { return {item.isUnlock, item.isSelected, item.quantity}; }
    void ApplyTo(Data_StoreItem& item) const
    {
        item.isUnlock = isUnlock;
        item.isSelected = isSelected;
        item.quantity = quantity;
    }
    friend bool operator==(const ItemState&, const ItemState&) = default;
};

// The whole record, with the three state members taken from `state`. Text is escaped
// (non-ASCII included), so the entry is always one line of valid JSON.
std::string WriteItemRecord(const Data_StoreItem& item, const ItemState& state);

// The state an entry restores onto an item whose state is now `current`. A member that is
// missing takes the value of a fresh record (unlocked, unselected, none owned); a member of
// the wrong type, or an entry that is not a JSON object, keeps `current` for that member or
// for the whole item, with a warning naming the key.
ItemState ReadItemRecord(std::string_view text, std::string_view key, const ItemState& current);

}  // namespace Zorvikon::Store
