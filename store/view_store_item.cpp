// Refreshing an item view: its state object, pictures and texts, in the store's order.
#include "store/view_store_item.h"

#include <algorithm>
#include <string>

#include "core/extension_component.h"
#include "core/game_manager.h"
#include "engine/log.h"
#include "engine/number_text.h"
#include "engine/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "store/manager_store.h"

namespace Zorvikon::Store {
namespace {

// Draws one store item by switching its four state objects off, choosing a view mode from the
// runtime item, filling the pictures and texts, and switching the chosen state object on. Enabling
// the view puts it in the store's list on the next frame and has the store resolve its item;
// disabling takes it out again. ChangeItem moves the purchase and use callbacks to the new item
// before redrawing. Until a runtime item is known, the authored targetItem supplies what is shown.
void ShowText(const std::vector<Handle<Text>>& texts, const std::string& shown)
{
    for (const Handle<Text>& text : texts)
        if (Text* widget = text.Get()) widget->text = shown;
}

// An image without a sprite shows nothing (not a plain rectangle).
void ShowSprite(const std::vector<Handle<Image>>& images, const std::string& sprite)
{
    for (const Handle<Image>& image : images) {
        Image* widget = image.Get();
        if (!widget) continue;
        widget->sprite = sprite;
        widget->SetEnabled(!sprite.empty());
    }
}

}  // namespace

void View_StoreItem::OnEnabled()
{
    Extension_Component::DoOnNextFrame(*this, [this] { SetOnStore(); });
}

void View_StoreItem::OnDisabled() { RemoveFromStore(); }

void View_StoreItem::SetOnStore()
{
    if (!IsActiveAndEnabled()) return;  // switched off in the frame it was enabled
    Manager_Store* store = StoreFor("show its item");
    if (!store) return;
    const Handle<StoreItemView> me(this);
    // The search keeps the view listed once even if this runs again while it is registered.
    if (std::find(store->itemViews.begin(), store->itemViews.end(), me) == store->itemViews.end())
        store->itemViews.push_back(me);
    // The store gets to resolve the runtime item first, since UpdateView would otherwise draw from
    // the authored one.
    store->UpdateItensOnView(*this);
    UpdateView();
}

void View_StoreItem::RemoveFromStore()
{
    // Looked up directly rather than through StoreFor, so a view disabled after the store has gone
    // leaves quietly, without a warning.
    Manager_Store* store = Manager_Store::instance.Get(*this);
    if (!store) return;
    const Handle<StoreItemView> me(this);
    store->itemViews.erase(std::remove(store->itemViews.begin(), store->itemViews.end(), me), store->itemViews.end());
}

Manager_Store* View_StoreItem::StoreFor(const char* what) const
{
    Manager_Store* store = Manager_Store::instance.Get(*this);
    if (!store) Log::Warning("The store view \"" + Name() + "\" found no store to " + what + ".");
    return store;
}

void View_StoreItem::SetItemEvents()
{
    // Added once per item: a view enabled again refreshes once per purchase, not once per
    // enabling. Bound to this view, so a destroyed view is never called.
    const Delegate<void()> onUse(this, &View_StoreItem::OnItemUse);
    const Delegate<void()> onBuy(this, &View_StoreItem::OnItemBuy);
    // The callbacks come off the item they were added to, which may differ from the current one.
    // When it is the same item, removing and adding again leaves a single registration.
    if (std::shared_ptr<Data_StoreItem> previous = eventsItem_.lock()) {
        previous->OnUse.Remove(onUse);
        previous->OnBuy.Remove(onBuy);
    }
    // Recorded even when the new item is null, so the next call does not return to the old item.
    eventsItem_ = item;
    if (!item) return;
    item->OnUse.Add(onUse);
    item->OnBuy.Add(onBuy);
}

// A null item is accepted: the callbacks are removed and the view falls back to targetItem, shown
// as buyable.
void View_StoreItem::ChangeItem(const std::shared_ptr<Data_StoreItem>& instanceItem)
{
    item = instanceItem;
    SetItemEvents();
    UpdateView();
}

void View_StoreItem::BuyItem()
{
    // The item may still be null here; the store checks for that and logs it.
    if (Manager_Store* store = StoreFor("buy its item")) store->BuyItem(item);
}

void View_StoreItem::UseItem()
{
    if (Manager_Store* store = StoreFor("use its item")) store->UseItem(item);
}

void View_StoreItem::UpdateView()
{
    if (IsPendingDestroy()) return;
    DisableMyViews();
    UpdateViewMode();
    // With neither a runtime nor an authored item, pictures and texts keep what they had and only
    // the state object changes.
    if (const Data_StoreItem* shown = item ? item.get() : targetItem.get()) {
        UpdateItemImages(*shown);
        UpdateCurrencyImages();
        UpdateNameTexts(*shown);
        UpdatePriceTexts();
        UpdateQuantityTexts(*shown);
    }
    // Comes after DisableMyViews, so at most one state object is on; a state with no object
    // assigned shows none.
    if (Object* state = StateObject(_viewMode).Get()) state->SetActive(true);
}

void View_StoreItem::DisableMyViews()
{
    for (ViewMode mode : {ViewMode::Lock, ViewMode::Buyable, ViewMode::Selectable, ViewMode::Select})
        if (Object* state = StateObject(mode).Get()) state->SetActive(false);
}

Handle<Object> View_StoreItem::StateObject(ViewMode mode) const
{
    switch (mode) {
    case ViewMode::Lock: return _lockViewObj;
    case ViewMode::Buyable: return _buyableViewObj;
    case ViewMode::Selectable: return _selectableViewObj;
    case ViewMode::Select: return _selectViewObj;
    }
    return {};
}

// The order of the tests sets the priority: locked, then in use, then owned, then affordable. An
// owned item thus stays selectable however little money is left.
void View_StoreItem::UpdateViewMode()
{
    if (!item) {
        _viewMode = ViewMode::Buyable;
        return;
    }
    if (!item->isUnlock) {
        _viewMode = ViewMode::Lock;
        return;
    }
    if (item->isSelected) {
        _viewMode = ViewMode::Select;
        return;
    }
    if (item->quantity > 0.0f) {
        _viewMode = ViewMode::Selectable;
        return;
    }
    // What the player cannot afford shows locked.
    if (item->currency == Currencies::Coins || item->currency == Currencies::Gems) {
        const GameManager* gameManager = GameManager::instance.Get(*this);
        if (!gameManager) {
            Log::Warning("The store view \"" + Name() + "\" found no game manager; " + item->_name +
                         " shows as buyable whatever it costs.");
        } else {
            const float funds = item->currency == Currencies::Coins ? gameManager->coins : gameManager->gems;
            // Uses the same limit as CanBuyItem: with none owned and a price of 50, 49 coins show
            // the lock and 50 show buyable.
            if (funds < item->price) {
                _viewMode = ViewMode::Lock;
                return;
            }
        }
    }
    _viewMode = ViewMode::Buyable;
}

void View_StoreItem::UpdateItemImages(const Data_StoreItem& shown) { ShowSprite(_itemImgFields, shown.sprite); }

void View_StoreItem::UpdateCurrencyImages()
{
    // UpdateView calls this only when one of the two items exists, so the fallback is not null.
    // The currency icon prefers the authored item, unlike the name and picture, which prefer the
    // runtime one.
    const Data_StoreItem& authored = targetItem ? *targetItem : *item;
    const Manager_Store* store = Manager_Store::instance.Get(*this);
    if (!store) {
        Log::Warning("Currencies sprites at " + authored._name + " will only update in play mode!.");
        return;
    }
    // Stays empty for in-app items, which makes ShowSprite switch the currency images off.
    std::string sprite;
    switch (authored.currency) {
    case Currencies::Rewarded: sprite = store->rewardedSprite; break;
    case Currencies::Gems: sprite = store->gemSprite; break;
    case Currencies::Coins: sprite = store->coinSprite; break;
    case Currencies::IAP: break;
    }
    ShowSprite(_currencyImgFields, sprite);
}

void View_StoreItem::UpdateNameTexts(const Data_StoreItem& shown) { ShowText(_nameShowerTexts, shown.exhibitionName); }

void View_StoreItem::UpdatePriceTexts()
{
    // The authored texts stay until the runtime item is known; an in-app price is the
    // purchase service's to show.
    if (!item || item->currency == Currencies::IAP) return;
    ShowText(_priceShowerTexts, item->currency == Currencies::Rewarded ? "Claim" : DisplayNumber(item->price));
}

void View_StoreItem::UpdateQuantityTexts(const Data_StoreItem& shown)
{
    ShowText(_quantityShowerTexts, DisplayNumber(shown.quantity));
}

}  // namespace Zorvikon::Store
