// One item of the store catalogue: price, ownership, selection and its per-item callbacks.
#pragma once

#include <memory>
#include <string>

#include "engine/callback_list.h"
#include "store/currencies.h"

namespace Zorvikon::Store {

class Data_StoreSection;

class Data_StoreItem {
public:
    using OnBuyEvents = CallbackList<>;
    using OnUseEvents = CallbackList<>;
    using OnStopUsingEvents = CallbackList<>;

    // On a runtime copy: the runtime section that owns it (weak, the section owns the item).
    std::weak_ptr<Data_StoreSection> section;
    std::string _name;
    std::string exhibitionName;
    std::string id;
    std::string sprite;  // name of the item's picture
    bool isUnlock = true;
    bool isSelected = false;
    float quantity = 0.0f;
    float price = 0.0f;
    Currencies currency = Currencies::Coins;

    // Run-time only: never saved, never copied.
    OnBuyEvents OnBuy;
    OnUseEvents OnUse;
    OnStopUsingEvents OnStopUsing;

    // A new record with every stored field copied and empty callback lists.
    std::shared_ptr<Data_StoreItem> MakeRuntimeCopy() const;
};

}  // namespace Zorvikon::Store
