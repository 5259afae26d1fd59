// Buying and using store items: the checks, the payment in each currency, the purchase
// completion, the three use modes and the start-up re-application of selected items.
#include "store/manager_store.h"

#include "core/game_manager.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/number_text.h"
#include "services/zorvik_ads.h"
#include "services/zorvik_analytics.h"

namespace Zorvikon::Store {
namespace {

// Ordinary purchases pass through CanBuyItem and then split by currency: coins and gems complete
// at once in OnBuyItem, while rewarded items wait for an ad callback and in-app items for the
// purchase service. OnBuyItem is the common completion, which adds a unit, tells the item's
// listeners, saves, takes the price and then notifies the store's listeners. Using an item follows
// its section's use mode and ends in FinishUse, which saves and announces the item's id. While an
// ad is pending, its item is held locked and pendingRewardedItem_ remembers which one it is.
GameManager* LiveGameManager(const Manager_Store& store, std::string_view forWhat)
{
    GameManager* gameManager = GameManager::instance.Get(store);
    if (!gameManager) Log::Error("No game manager to " + std::string(forWhat) + ".");
    return gameManager;
}

}  // namespace

// Changes nothing, and the first check that fails logs its reason and decides the answer. Rewarded
// items skip the funds check but still need a section, because the section's buy mode decides
// whether a second unit is allowed.
bool Manager_Store::CanBuyItem(const Data_StoreItem& instanceItem) const
{
    if (!instanceItem.isUnlock) {
        Log::Warning("Item " + instanceItem._name + " is locked to buy.");
        return false;
    }
    // In-app items are accepted here, ahead of the funds and section checks.
    if (instanceItem.currency == Currencies::IAP) return true;
    if (instanceItem.currency == Currencies::Coins || instanceItem.currency == Currencies::Gems) {
        GameManager* gameManager = LiveGameManager(*this, "pay for " + instanceItem._name);
        if (!gameManager) return false;
        float funds = instanceItem.currency == Currencies::Coins ? gameManager->coins : gameManager->gems;
        // A price equal to the funds passes: 50 coins buy an item priced 50, 49 do not.
        if (instanceItem.price > funds) {
            Log::Warning("Item " + instanceItem._name + " is too expensive.");
            return false;
        }
    }
    std::shared_ptr<Data_StoreSection> section = instanceItem.section.lock();
    if (!section) {
        Log::Warning("Item " + instanceItem._name + " belongs to no store section.");
        return false;
    }
    if (instanceItem.quantity > 0 && section->buyMode == Data_StoreSection::BuyMode::NonConsumable) {
        Log::Warning("Item " + instanceItem._name + " is non-consumable (can only have 1).");
        return false;
    }
    return true;
}

// A null item is only logged, while a refused one also raises OnFailBuyItemEvents.
void Manager_Store::BuyItem(const ItemRef& instanceItem)
{
    if (!instanceItem) {
        Log::Warning("Cannot buy: no store item was given.");
        return;
    }
    if (!CanBuyItem(*instanceItem)) {
        OnFailBuyItemEvents.Invoke();
        Log::Warning("Cannot buy " + instanceItem->_name);
        return;
    }
    // Only the coin and gem branch has granted the item by the time this returns; the other two
    // start a request whose grant arrives later.
    switch (instanceItem->currency) {
    case Currencies::IAP: BuyInApp(instanceItem); break;
    case Currencies::Rewarded: BuyRewarded(instanceItem); break;
    case Currencies::Coins:
    case Currencies::Gems: OnBuyItem(instanceItem); break;
    }
}

// Grants without asking CanBuyItem. The argument only supplies an id, and the item granted is the
// one the store returns for it.
void Manager_Store::BuyItemFree(const ItemRef& item)
{
    if (!item) {
        Log::Warning("Cannot buy for free: no store item was given.");
        return;
    }
    ItemRef instanceItem = GetItem(item->id, false);
    if (!instanceItem) {
        Log::Warning("Cannot buy for free: the store has no item with id " + item->id + ".");
        return;
    }
    // The refund cancels the withdrawal of the completion, in the same currency and
    // without a notification of its own; in-app and rewarded items cost nothing here.
    if (instanceItem->currency == Currencies::Coins || instanceItem->currency == Currencies::Gems) {
        // With 100 coins and a price of 30, the balance rises to 130 here and WithdrawItemPrice
        // brings it back to 100. Without a game manager both steps are skipped and the item is
        // still granted.
        if (GameManager* gameManager = LiveGameManager(*this, "refund " + instanceItem->_name)) {
            float& funds = instanceItem->currency == Currencies::Coins ? gameManager->coins : gameManager->gems;
            funds += instanceItem->price;
        }
    }
    OnBuyItem(instanceItem);
}

// Makes no checks of its own, so a caller must already have decided on the grant and must pass a
// non-null item.
void Manager_Store::OnBuyItem(const ItemRef& instanceItem)
{
    // The unit is added before OnBuy so that a view refreshing on that event already counts it.
    instanceItem->quantity += 1;
    instanceItem->OnBuy.Invoke();
    Log::Info("Buy " + instanceItem->_name + " sucess.");
    SaveItensState();
    WithdrawItemPrice(*instanceItem);
    RegisterPurchaseOnAnalytics(*instanceItem);
    OnBuyItemEvents.Invoke();
}

void Manager_Store::RegisterPurchaseOnAnalytics(const Data_StoreItem& item)
{
    Analytics::ZorvikAnalytics::RegisterEvent("PurchaseItem:" + item.id);
}

void Manager_Store::BuyRewarded(const ItemRef& instanceItem)
{
    using Ads::ZorvikAds;
    // A newer request takes the ad over; the item it replaces must not stay locked.
    if (ItemRef replaced = pendingRewardedItem_.lock(); replaced && replaced != instanceItem) {
        replaced->isUnlock = true;
        Log::Warning("The rewarded purchase of " + replaced->_name + " was replaced by one of " + instanceItem->_name +
                     ".");
    }
    // Held weakly, as in the callbacks below, so a pending ad does not keep the item alive; if the
    // item is gone, the result is ignored.
    pendingRewardedItem_ = instanceItem;
    std::weak_ptr<Data_StoreItem> weakItem = instanceItem;
    // Assigning a new list instead of adding to the old one drops the callbacks of an earlier
    // request, so one ad result completes one item.
    ZorvikAds::OnEarnRewarded() = CallbackList<>(Delegate<void()>::Owned(*this, [this, weakItem] {
        if (ItemRef item = weakItem.lock()) OnRewardedEarned(item);
    }));
    ZorvikAds::OnFailRewarded() = CallbackList<>(Delegate<void()>::Owned(*this, [this, weakItem] {
        if (ItemRef item = weakItem.lock()) OnRewardedFailed(item);
    }));
    // The lock makes CanBuyItem refuse the item until the ad is earned or fails, and both outcomes
    // lift it.
    instanceItem->isUnlock = false;
    UpdateAllViews();
    if (!ZorvikAds::ShowRewarded().IsEmpty()) {
        ZorvikAds::ShowRewarded().Invoke();
        return;
    }
    // With no ad action set, the purchase succeeds after one second of game time through the same
    // callback an ad would use. The list is tested when the timer fires because EndRewarded may
    // have emptied it by then.
    engine().timers().After(1.0, TimeKind::Game, [] {
        Log::Warning("No rewarded action set (possible missing ad implementation), calling success");
        if (!ZorvikAds::OnEarnRewarded().IsEmpty()) ZorvikAds::OnEarnRewarded().Invoke();
    });
}

void Manager_Store::OnRewardedEarned(const ItemRef& instanceItem)
{
    // Unlocking comes before OnBuyItem because a view refreshing on OnBuy tests the lock first and
    // would still show the item as locked.
    instanceItem->isUnlock = true;
    pendingRewardedItem_.reset();
    OnBuyItem(instanceItem);
    UpdateAllViews();
    EndRewarded();
}

void Manager_Store::OnRewardedFailed(const ItemRef& instanceItem)
{
    instanceItem->isUnlock = true;
    pendingRewardedItem_.reset();
    OnFailBuyItemEvents.Invoke();
    UpdateAllViews();
    EndRewarded();
}

// Both outcomes end here. Clearing the two lists keeps a repeated ad result from completing the
// same request twice, and the save comes after the item has been unlocked.
void Manager_Store::EndRewarded()
{
    Ads::ZorvikAds::OnEarnRewarded().Clear();
    Ads::ZorvikAds::OnFailRewarded().Clear();
    SaveItensState();
}

// In-app and rewarded items leave here untouched, which lets OnBuyItem call this for every
// currency.
void Manager_Store::WithdrawItemPrice(const Data_StoreItem& item)
{
    if (item.currency != Currencies::Coins && item.currency != Currencies::Gems) return;
    GameManager* gameManager = LiveGameManager(*this, "withdraw the price of " + item._name);
    if (!gameManager) return;
    if (item.currency == Currencies::Gems) {
        gameManager->AddGems(-item.price);
        gameManager->SaveGems();
    } else {
        gameManager->AddCoins(-item.price);
        gameManager->SaveCoins();
    }
}

bool Manager_Store::CanUseItem(const Data_StoreItem& instanceItem) const
{
    if (!instanceItem.isUnlock) {
        Log::Warning("Cannot use item " + instanceItem._name + ", it`s locked.");
        return false;
    }
    if (instanceItem.quantity != 0) return true;
    Log::Warning("Cannot use item " + instanceItem._name + ", you have none of them.");
    return false;
}

// Refused uses raise the same event as refused purchases, so its listeners hear both.
void Manager_Store::RefuseUse(const Data_StoreItem& instanceItem)
{
    OnFailBuyItemEvents.Invoke();
    Log::Warning("Cannot use item " + instanceItem._name);
}

void Manager_Store::UseItem(const ItemRef& instanceItem)
{
    if (!instanceItem) {
        Log::Warning("Cannot use item: no store item was given.");
        return;
    }
    if (!CanUseItem(*instanceItem)) {
        RefuseUse(*instanceItem);
        return;
    }
    std::shared_ptr<Data_StoreSection> section = instanceItem->section.lock();
    if (!section) {
        Log::Warning("Cannot use item " + instanceItem->_name + ": it belongs to no store section.");
        return;
    }
    switch (section->useMode) {
    case Data_StoreSection::UseMode::Switch:
        // The whole section is cleared first, this item included, so it must be selected
        // afterwards. Its own OnStopUsing therefore fires before its OnUse, even if it was already
        // selected.
        UnselectAllItensOnSection(*instanceItem);
        instanceItem->isSelected = true;
        instanceItem->OnUse.Invoke();
        Log::Info("Swtiched to " + instanceItem->_name);
        break;
    case Data_StoreSection::UseMode::Consume:
        // The unit is taken before OnUse so that listeners see what is left. The log adds it back:
        // going from 3 to 2 reads "Consumed 1 of 3".
        instanceItem->quantity -= 1;
        instanceItem->OnUse.Invoke();
        Log::Info("Consumed 1 of " + FloatToText(instanceItem->quantity + 1) + " " + instanceItem->_name);
        break;
    case Data_StoreSection::UseMode::MultiSelect:
        // OnUse fires when the item is switched off as well as on, so a listener has to read
        // isSelected to tell which happened.
        instanceItem->isSelected = !instanceItem->isSelected;
        instanceItem->OnUse.Invoke();
        Log::Info("Enabled " + instanceItem->_name);
        break;
    }
    FinishUse(instanceItem);
}

void Manager_Store::FinishUse(const ItemRef& instanceItem)
{
    SaveItensState();
    OnItemUsed.Raise(instanceItem->id);
}

void Manager_Store::ReapplySelectedItem(const ItemRef& item)
{
    std::shared_ptr<Data_StoreSection> section = item->section.lock();
    // Switch items can go through the full UseItem because repeating it leaves the same item
    // selected.
    if (section && section->useMode == Data_StoreSection::UseMode::Switch) {
        UseItem(item);
        return;
    }
    // A restart tells the listeners about the saved selection without toggling it off or
    // spending a unit.
    if (!CanUseItem(*item)) {
        RefuseUse(*item);
        return;
    }
    item->OnUse.Invoke();
    FinishUse(item);
}

void Manager_Store::UnselectAllItensOnSection(const Data_StoreItem& instanceItem)
{
    if (std::shared_ptr<Data_StoreSection> section = instanceItem.section.lock()) {
        // The walk is over the list as it was: a callback may not change the section under it.
        std::vector<ItemRef> itens = section->instancedItens;
        for (const auto& item : itens) {
            item->isSelected = false;
            item->OnStopUsing.Invoke();
        }
    }
    // Delayed by 0.1 so that the refresh runs after the caller has selected the new item.
    CallLater("UpdateAllViews", 0.1f, [this] { UpdateAllViews(); });
}

}  // namespace Zorvikon::Store
