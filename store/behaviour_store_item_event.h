// Connects one store item to lists wired by content: the item's purchase, use and
// stop-using are forwarded to OnBuy, OnUse and OnStopUsing (and OnUse is raised at once on
// the first frame when the item is already in use). Without an item, every item-used
// notification of the store is forwarded to OnItemUseID with the used item's id.
//
// The forwarders are bound to this component: once it is destroyed (its scene unloaded
// while a persistent store lives on) they are skipped.
#pragma once

#include <memory>
#include <string>

#include "engine/callback_list.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "store/data_store_item.h"

namespace Zorvikon::Store {

class Manager_Store;

class Behaviour_StoreItemEvent : public Component {
public:
    WiredEvent<> OnBuy;
    WiredEvent<> OnUse;
    WiredEvent<> OnStopUsing;
    WiredEvent<const std::string&> OnItemUseID;

    // The authored item; read on the first frame.
    const std::shared_ptr<Data_StoreItem>& itemReference() const { return _itemReference; }
    void SetItemReference(std::shared_ptr<Data_StoreItem> item) { _itemReference = std::move(item); }

protected:
    void OnFirstFrame() override;

private:
    void SetItemEvents();
    void CallIfItemAlreadyUsed(const Data_StoreItem& item);
    void ForwardItemUseID(const std::string& id) { OnItemUseID.Invoke(id); }

    std::shared_ptr<Data_StoreItem> _itemReference;
    Handle<Manager_Store> _store;
};

}  // namespace Zorvikon::Store
