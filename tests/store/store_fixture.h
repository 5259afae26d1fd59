// A store test: builds catalogues in code, creates the game manager and the store in one
// piece of content, and restarts over a settings file kept in a temporary folder.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "store/data_store_item.h"
#include "store/data_store_section.h"
#include "store/manager_store.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Store::Testing {

// An item to author, written Draft("hat").Price(5).Quantity(1).Selected().
struct ItemDraft {
    std::string name;
    float price = 0.0f;
    Currencies currency = Currencies::Coins;
    float quantity = 0.0f;
    bool isSelected = false;
    bool isUnlock = true;
    std::string id;  // the name when empty

    ItemDraft Price(float value) const { return With(&ItemDraft::price, value); }
    ItemDraft Currency(Currencies value) const { return With(&ItemDraft::currency, value); }
    ItemDraft Quantity(float value) const { return With(&ItemDraft::quantity, value); }
    ItemDraft Selected() const { return With(&ItemDraft::isSelected, true); }
    ItemDraft Locked() const { return With(&ItemDraft::isUnlock, false); }
    ItemDraft Id(std::string value) const { return With(&ItemDraft::id, std::move(value)); }

private:
    template <class T>
    ItemDraft With(T ItemDraft::*member, T value) const
    {
        ItemDraft copy = *this;
        copy.*member = std::move(value);
        return copy;
    }
};

inline ItemDraft Draft(std::string name)
{
    ItemDraft draft;
    draft.name = std::move(name);
    return draft;
}

std::shared_ptr<Data_StoreItem> MakeItem(const ItemDraft& draft);
std::shared_ptr<Data_StoreSection> MakeSection(std::string name, std::vector<ItemDraft> items,
                                               Data_StoreSection::BuyMode buyMode = Data_StoreSection::BuyMode::NonConsumable,
                                               Data_StoreSection::UseMode useMode = Data_StoreSection::UseMode::Switch);

class StoreTest : public Zorvikon::Testing::EngineTest {
protected:
    StoreTest();
    ~StoreTest() override;

    // A game manager holding these coins and gems, and a store over the catalogue.
    Manager_Store& CreateStore(std::vector<std::shared_ptr<Data_StoreSection>> catalogue, float coins = 0.0f,
                               float gems = 0.0f, const std::function<void(Manager_Store&)>& configure = {});
    // Only a store, as a later scene would add one.
    Manager_Store& AddStore(std::vector<std::shared_ptr<Data_StoreSection>> catalogue,
                            const std::function<void(Manager_Store&)>& configure = {});
    GameManager& gameManager() { return *GameManager::instance.Get(engine()); }

    // A restart over the settings file of this test (its first call opens it).
    void RestartKeepingSettings();
    void UseSettingsFile();

    // The saved entry of an item, parsed; empty when there is none.
    std::string SavedEntry(const std::string& key) { return engine().settings().GetString(key); }

private:
    std::filesystem::path folder_;
};

}  // namespace Zorvikon::Store::Testing
