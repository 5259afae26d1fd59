// The store's single instance, its runtime copies of the catalogue, the lookups and the
// saved item state.
#include "store/manager_store.h"

#include <algorithm>

#include "core/extension_component.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "store/data_store_catalogue.h"
#include "store/store_item_view.h"
#include "store/view_store_item.h"

namespace Zorvikon::Store {

// The vector is copied but its section objects stay shared with the catalogue, so state changes
// belong on the runtime copies only. OnCreated builds those copies from `sections`; a call made
// later leaves instancedSections as it was built.
void Manager_Store::UseCatalogue(const Data_StoreCatalogue& catalogue)
{
    sections = catalogue.sections;
    coinSprite = catalogue.coinSprite;
    gemSprite = catalogue.gemSprite;
    rewardedSprite = catalogue.rewardedSprite;
}

void Manager_Store::OnCreated()
{
    // All four steps run even on a duplicate that has just removed itself; its deferred
    // re-applications check that it is still the live store.
    SetSingleton();
    InstantiateSections();
    InstantiateItens();
    LoadItensState();
}

void Manager_Store::SetSingleton()
{
    Manager_Store* existing = instance.Get(*this);
    if (existing && existing != this && !existing->IsPendingDestroy()) {
        if (!_replacePersistent) {
            engine().Destroy(*this);
            return;
        }
        engine().Destroy(*existing);
    }
    instance = this;
    object().SetParent(nullptr);
    if (_isPersistent) object().SurviveSceneLoads();
}

void Manager_Store::InstantiateSections()
{
    // Without this, a rebuild would find each name already known in InitializeSection and keep the
    // old copies.
    instancedSections.clear();
    for (const auto& section : sections) InitializeSection(section);
}

// Sections are told apart by name and the first one wins. Skipped entries shift the positions:
// authored A, empty, B gives runtime A, B, so B is entry 2 of `sections` but entry 1 of
// instancedSections.
void Manager_Store::InitializeSection(const std::shared_ptr<Data_StoreSection>& section)
{
    if (!section) {
        Log::Warning("Store section skipped: the catalogue has an empty entry.");
        return;
    }
    bool known = std::any_of(instancedSections.begin(), instancedSections.end(),
                             [&](const auto& instanced) { return instanced->_name == section->_name; });
    if (!known) instancedSections.push_back(section->MakeRuntimeCopy());
}

// Run this once per build of instancedSections: it appends without clearing, so a second pass over
// the same sections would list each item twice.
void Manager_Store::InstantiateItens()
{
    for (const auto& section : instancedSections)
        for (const auto& item : section->items) {
            if (!item) continue;
            std::shared_ptr<Data_StoreItem> copy = item->MakeRuntimeCopy();
            // Buying and using read the section's modes through this link. It is weak because the
            // section already owns the item, and two owning links would keep both alive.
            copy->section = section;
            section->instancedItens.push_back(std::move(copy));
        }
}

// Ids are compared across all sections and the first match wins, so an id used in two sections
// only reaches the item of the earlier one.
Manager_Store::ItemRef Manager_Store::GetItem(std::string_view id, bool /*getById*/) const
{
    for (const auto& section : instancedSections)
        for (const auto& item : section->instancedItens)
            if (item->id == id) return item;
    return nullptr;
}

Manager_Store::ItemRef Manager_Store::GetItem(std::string_view itemName) const
{
    for (const auto& section : instancedSections)
        for (const auto& item : section->instancedItens)
            if (item->_name == itemName) return item;
    return nullptr;
}

Manager_Store::ItemRef Manager_Store::GetItem(std::string_view itemName, std::string_view sectionName) const
{
    for (const auto& section : instancedSections) {
        if (section->_name != sectionName) continue;
        for (const auto& item : section->instancedItens)
            if (item->_name == itemName) return item;
    }
    return nullptr;
}

// Item "hat" in section "skins" is saved under "hat_skins". Display names play no part, so they
// can change freely, while changing either id leaves the old entry unread.
std::string Manager_Store::GetItemSaveKey(const Data_StoreItem& item, const Data_StoreSection& section)
{
    return item.id + "_" + section.id;
}

// A save can run while the ad is still showing, for instance when another item is used, because
// each save writes the whole store. The item is matched by address, so it must be the runtime copy
// itself.
ItemState Manager_Store::SavedStateOf(const Data_StoreItem& item) const
{
    ItemState state = ItemState::Of(item);
    // The lock of a running rewarded ad must not outlive a restart.
    if (pendingRewardedItem_.lock().get() == &item) state.isUnlock = true;
    return state;
}

void Manager_Store::SaveItensState()
{
    SettingsStore& settings = engine().settings();
    for (const auto& section : instancedSections) {
        for (const auto& item : section->instancedItens)
            settings.SetString(GetItemSaveKey(*item, *section), WriteItemRecord(*item, SavedStateOf(*item)));
        Log::Info("Saving data of itens on section " + section->_name);
    }
}

void Manager_Store::LoadItensState()
{
    SettingsStore& settings = engine().settings();
    for (const auto& section : instancedSections) {
        for (const auto& item : section->instancedItens) {
            std::string key = GetItemSaveKey(*item, *section);
            // An item without an entry keeps the state it was copied with; reading an empty record
            // instead would reset it to the fresh values.
            if (settings.HasKey(key))
                ReadItemRecord(settings.GetString(key), key, ItemState::Of(*item)).ApplyTo(*item);
            // This test stands outside the entry check, so an item authored as selected is
            // re-applied on its first start too.
            if (item->isSelected) {
                Extension_Component::DoOnNextFrame(*this, [this, weakItem = std::weak_ptr<Data_StoreItem>(item)] {
                    ItemRef selected = weakItem.lock();
                    if (!IsPendingDestroy() && selected) ReapplySelectedItem(selected);
                });
            }
        }
        Log::Info("Loading data of itens on section " + section->_name);
    }
}

// The authored sections are walked, so sections that got no runtime copy are covered as well. The
// next SaveItensState writes entries again from the unchanged runtime items.
void Manager_Store::ClearItensSaveState()
{
    SettingsStore& settings = engine().settings();
    for (const auto& section : sections) {
        if (!section) continue;
        for (const auto& item : section->items) {
            if (!item) continue;
            std::string key = GetItemSaveKey(*item, *section);
            if (settings.HasKey(key)) settings.DeleteKey(key);
        }
        Log::Warning("Erasing save data of " + section->_name);
    }
}

void Manager_Store::OnFirstFrame()
{
    for (std::size_t i = 0; i < sections.size(); ++i) {
        InstanceViewsOfSection(sections[i], i < sectionsInstanceRoot.size() ? sectionsInstanceRoot[i].Get() : nullptr);
    }
}

std::vector<Handle<View_StoreItem>> Manager_Store::InstanceViewsOfSection(
    const std::shared_ptr<Data_StoreSection>& section, Object* rootOfView)
{
    std::vector<Handle<View_StoreItem>> views;
    if (!rootOfView || !section) return views;
    if (!section->viewTemplate.IsSet()) {
        Log::Warning("The store section " + section->_name + " has no view template; its items get no views.");
        return views;
    }
    for (const auto& authoredItem : section->items) {
        if (!authoredItem) continue;
        Object& made = engine().Instantiate(section->viewTemplate, rootOfView);
        View_StoreItem* view = made.GetComponent<View_StoreItem>();
        if (!view) {
            Log::Warning("The view template " + section->viewTemplate.Name() + " of the store section " + section->_name +
                         " makes no store item view; the section gets no views.");
            engine().Destroy(made);
            return views;
        }
        made.SetName(authoredItem->_name + " Item View");
        view->targetSection = section;
        view->targetItem = authoredItem;
        view->UpdateView();
        views.emplace_back(view);
    }
    return views;
}

void Manager_Store::UpdateItensOnView(View_StoreItem& view)
{
    if (!view.targetItem) {
        Log::Warning("The store view \"" + view.Name() + "\" stands for no item; it is not refreshed.");
        return;
    }
    ItemRef found;
    if (view.targetSection) {
        found = GetItem(view.targetItem->_name, std::string_view(view.targetSection->_name));
        if (found) view.section = found->section.lock();
    } else {
        found = GetItem(view.targetItem->_name);
    }
    if (!found) {
        Log::Warning("The store view \"" + view.Name() + "\" stands for " + view.targetItem->_name +
                     ", which the store does not hold; it keeps showing the authored item.");
        return;
    }
    view.item = found;
    view.SetItemEvents();
    view.UpdateView();
}

void Manager_Store::UpdateAllViews()
{
    // A refresh may register or remove views; walk the list as it was.
    std::vector<Handle<StoreItemView>> views = itemViews;
    for (const auto& view : views)
        if (StoreItemView* live = view.Get()) live->UpdateView();
}

}  // namespace Zorvikon::Store
