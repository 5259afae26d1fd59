// Forwarding a store item's callbacks, or the store's item-used notification.
#include "store/behaviour_store_item_event.h"

#include "engine/log.h"
#include "store/manager_store.h"

namespace Zorvikon::Store {

void Behaviour_StoreItemEvent::OnFirstFrame()
{
    _store = Manager_Store::instance.Get(*this);
    SetItemEvents();
}

void Behaviour_StoreItemEvent::SetItemEvents()
{
    Manager_Store* store = _store.Get();
    if (!store) {
        Log::Warning("The store item event \"" + Name() + "\" found no store; it forwards nothing.");
        return;
    }
    if (!_itemReference) {
        store->OnItemUsed.Subscribe(Delegate<void(const std::string&)>(this, &Behaviour_StoreItemEvent::ForwardItemUseID));
        return;
    }
    Manager_Store::ItemRef item = store->GetItem(_itemReference->id, false);
    if (!item) {
        Log::Warning("The store item event \"" + Name() + "\" names the item " + _itemReference->id +
                     ", which the store does not hold; it forwards nothing.");
        return;
    }
    item->OnBuy.Add(Delegate<void()>::Owned(*this, [this] { OnBuy.Invoke(); }));
    item->OnUse.Add(Delegate<void()>::Owned(*this, [this] { OnUse.Invoke(); }));
    item->OnStopUsing.Add(Delegate<void()>::Owned(*this, [this] { OnStopUsing.Invoke(); }));
    CallIfItemAlreadyUsed(*item);
}

void Behaviour_StoreItemEvent::CallIfItemAlreadyUsed(const Data_StoreItem& item)
{
    if (item.isSelected) OnUse.Invoke();
}

}  // namespace Zorvikon::Store
