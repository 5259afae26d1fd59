// The click of a store item button.
#include "store/view_store_item_button.h"

#include "engine/log.h"
#include "engine/ui/button.h"
#include "store/manager_store.h"

namespace Zorvikon::Store {

// Turns a click into a purchase by looking up the store's item by id, buying it normally or for
// free, and optionally using it straight away. The click listener is held only while the component
// is enabled.
void View_StoreItemButton::OnEnabled()
{
    Button* button = GetComponent<Button>();
    if (!button) {
        Log::Warning("The store item button \"" + Name() + "\" has no button; it buys nothing.");
        return;
    }
    KeepUntilDisabled(button->onClick.AddListener(Delegate<void()>(this, &View_StoreItemButton::ButtonAction)));
}

void View_StoreItemButton::ButtonAction()
{
    // An assigned _item wins over _itemID, but only its id is used.
    const std::string& id = _item ? _item->id : _itemID;
    Manager_Store* store = Manager_Store::instance.Get(*this);
    if (!store) {
        Log::Warning("The store item button \"" + Name() + "\" found no store; " + id + " is not bought.");
        return;
    }
    Manager_Store::ItemRef item = store->GetItem(id, false);
    if (!item) {
        Log::Warning("The store item button \"" + Name() + "\" names the item " + id +
                     ", which the store does not hold; nothing is bought.");
        return;
    }
    if (_buyAsFree)
        store->BuyItemFree(item);
    else
        store->BuyItem(item);
    if (!_useOnBuy) return;
    // The store is looked up again because purchase callbacks have run since. UseItem makes its
    // own checks, so after a refused purchase an unowned item is refused here too.
    if (Manager_Store* after = Manager_Store::instance.Get(*this)) after->UseItem(item);
}

}  // namespace Zorvikon::Store
