// The store: the single-instance component that owns the runtime copies of the catalogue,
// keeps every item's saved state, and buys and uses items.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/callback_list.h"
#include "engine/component.h"
#include "engine/delegate.h"
#include "engine/handle.h"
#include "engine/single_instance.h"
#include "store/data_store_item.h"
#include "store/data_store_section.h"
#include "store/item_record.h"

namespace Zorvikon {
class Object;
}

namespace Zorvikon::Store {

class Data_StoreCatalogue;
class StoreItemView;
class View_StoreItem;

class Manager_Store : public Component {
public:
    using OnBuyItemEv = CallbackList<>;
    using OnFailBuyItemEv = CallbackList<>;
    using ItemRef = std::shared_ptr<Data_StoreItem>;

    // The single instance of its engine; empty once it is destroyed.
    static inline SingleInstance<Manager_Store> instance;

    // Entry i: the parent of the views of authored section i.
    std::vector<Handle<Object>> sectionsInstanceRoot;
    bool _isPersistent = false;
    // A new store replaces a live instance instead of removing itself.
    bool _replacePersistent = false;
    // The authored catalogue (read only) and its runtime copies.
    std::vector<std::shared_ptr<Data_StoreSection>> sections;
    std::vector<std::shared_ptr<Data_StoreSection>> instancedSections;
    std::vector<Handle<StoreItemView>> itemViews;
    std::string coinSprite;
    std::string gemSprite;
    std::string rewardedSprite;

    OnBuyItemEv OnBuyItemEvents;
    // A refused purchase or use, or a failed rewarded ad.
    OnFailBuyItemEv OnFailBuyItemEvents;
    // The id of every accepted use, raised after the state was saved.
    Event<Manager_Store, const std::string&> OnItemUsed;

    // Takes the sections and currency icons of an authored catalogue; call before creation.
    void UseCatalogue(const Data_StoreCatalogue& catalogue);

    // Lookups over the runtime items, sections and items in order; empty when none matches.
    // `getById` has no effect: the first form always compares ids.
    ItemRef GetItem(std::string_view id, bool getById) const;
    ItemRef GetItem(std::string_view itemName) const;
    ItemRef GetItem(std::string_view itemName, std::string_view sectionName) const;
    // Keeps a text section name from being taken for the bool of the id lookup.
    ItemRef GetItem(std::string_view itemName, const char* sectionName) const
    {
        return GetItem(itemName, std::string_view(sectionName));
    }

    void InitializeSection(const std::shared_ptr<Data_StoreSection>& section);
    void SaveItensState();
    // Also schedules, for the end of the frame, the re-application of every selected item.
    void LoadItensState();
    // Deletes the entries of every authored item; the runtime items keep their state.
    void ClearItensSaveState();

    // Coin and gem purchases complete (or are refused) before this returns; in-app and
    // rewarded purchases complete when their service reports back.
    void BuyItem(const ItemRef& instanceItem);
    // Completes a purchase without checks and refunds the price in the item's currency.
    void BuyItemFree(const ItemRef& item);
    void UseItem(const ItemRef& instanceItem);

    // Makes one view per authored item of the section, from its view template, under the
    // root (nothing without a root), named after the item followed by " Item View", and
    // refreshes each against its authored item. The store does this for its sections on its
    // first frame; screens opened later make theirs with it too.
    std::vector<Handle<View_StoreItem>> InstanceViewsOfSection(const std::shared_ptr<Data_StoreSection>& section,
                                                               Object* rootOfView);
    // Resolves the view's runtime item (and section), so it follows that item, and refreshes it.
    void UpdateItensOnView(View_StoreItem& view);

protected:
    void OnCreated() override;
    void OnFirstFrame() override;

private:
    void SetSingleton();
    void InstantiateSections();
    void InstantiateItens();
    static std::string GetItemSaveKey(const Data_StoreItem& item, const Data_StoreSection& section);
    ItemState SavedStateOf(const Data_StoreItem& item) const;
    void ReapplySelectedItem(const ItemRef& item);

    bool CanBuyItem(const Data_StoreItem& instanceItem) const;
    bool CanUseItem(const Data_StoreItem& instanceItem) const;
    void OnBuyItem(const ItemRef& instanceItem);
    void WithdrawItemPrice(const Data_StoreItem& item);
    void RegisterPurchaseOnAnalytics(const Data_StoreItem& item);
    void UnselectAllItensOnSection(const Data_StoreItem& instanceItem);
    void UpdateAllViews();
    void RefuseUse(const Data_StoreItem& instanceItem);
    void FinishUse(const ItemRef& instanceItem);

    void BuyInApp(const ItemRef& instanceItem);
    void OnInAppPurchased(const std::string& productId);
    void BuyRewarded(const ItemRef& instanceItem);
    void OnRewardedEarned(const ItemRef& instanceItem);
    void OnRewardedFailed(const ItemRef& instanceItem);
    void EndRewarded();

    // Items whose in-app purchase was asked and has not succeeded yet: one grant each.
    std::vector<std::weak_ptr<Data_StoreItem>> pendingInAppItems_;
    Delegate<void(const std::string&)> inAppHandler_;
    // The item whose rewarded ad runs; its lock is temporary and never saved.
    std::weak_ptr<Data_StoreItem> pendingRewardedItem_;
};

}  // namespace Zorvikon::Store
