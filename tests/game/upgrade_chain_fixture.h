// A small game for the screen views: the game manager, a store whose first section is the
// upgrade chain, the likes manager with its table and the upgrade order, stepped when the
// next upgrade is bought or when it is used (content may wire either).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "engine/engine.h"
#include "game/likes.h"
#include "game/upgrade_order.h"
#include "store/manager_store.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {

// BuildChain turns a plain list of upgrades into a section, a likes table and an upgrade order
// that all refer to the same items. It then ties the store to the order: buying or using the next
// item calls Upgrade(), which moves the shared index variable and raises upgradeChannel. The views
// under test can read the managers through the pointers kept here, which BuildChain sets. A test
// therefore calls BuildChain before it touches them.
class UpgradeChainTest : public EngineTest {
protected:
    // An entry with only an id is free and gives one like per selfie.
    struct Upgrade {
        std::string id;
        float price = 0.0f;
        std::int32_t likes = 1;
    };

    enum class StepOn { Purchase, Use };

    // Upgrades 0 to `owned` are owned and `owned` is the one in use.
    void BuildChain(const std::vector<Upgrade>& upgrades, int owned = 0, StepOn stepOn = StepOn::Purchase)
    {
        using Glowpost::Manager_GLP_Likes;
        using Glowpost::Manager_GLP_UpgradeOrder;
        auto section = std::make_shared<Store::Data_StoreSection>();
        section->_name = "Upgrades";
        section->id = "upgrades";
        for (std::size_t i = 0; i < upgrades.size(); ++i) {
            auto item = std::make_shared<Store::Data_StoreItem>();
            item->_name = item->id = upgrades[i].id;
            item->exhibitionName = "Name of " + upgrades[i].id;
            item->sprite = "sprite_" + upgrades[i].id;
            item->price = upgrades[i].price;
            // With three upgrades and owned = 1 the quantities become 1, 1 and 0, and only the
            // second item is selected. The index variable made below starts at the same position,
            // so store and order agree.
            item->quantity = static_cast<int>(i) <= owned ? 1.0f : 0.0f;
            item->isSelected = static_cast<int>(i) == owned;
            section->items.push_back(item);
        }
        index = std::make_shared<IntVariable>(owned);
        {
            Engine::BuildScope build(engine());
            gameManager = &engine().CreateObject("Game Manager").AddComponent<GameManager>();
            store = &engine().CreateObject("Store").AddComponent<Store::Manager_Store>();
            store->sections = {section};
            likes = &engine().CreateObject("Likes").AddComponent<Manager_GLP_Likes>();
            // Row i belongs to item i, so the table has one row for each upgrade, in chain order.
            for (std::size_t i = 0; i < upgrades.size(); ++i)
                likes->_itemLikesSetup.push_back({section->items[i], upgrades[i].likes});
            order = &engine().CreateObject("Upgrade Order").AddComponent<Manager_GLP_UpgradeOrder>();
            order->_upgrades = section->items;
            order->_currentUpgradeIndex = index;
            order->onUpgrade = upgradeChannel;
        }
        // The hooks go on the store's instancedItens, not on the authored section->items, because
        // purchases and uses go through the store. They are added after the build scope has
        // closed. front() needs the one section set above.
        const auto& items = store->instancedSections.front()->instancedItens;
        // Item 0 gets no hook, since no earlier upgrade could step to it.
        for (std::size_t i = 1; i < items.size(); ++i) {
            // The index is read when the item is bought or used, not when the hook is made. At
            // index 1 item 2 steps the chain, while item 1 used again or item 3 bought early
            // leaves it alone.
            Delegate<void()> stepIfNext = [this, i] {
                if (static_cast<std::size_t>(index->Value()) + 1 == i) order->Upgrade();
            };
            (stepOn == StepOn::Purchase ? items[i]->OnBuy : items[i]->OnUse) += stepIfNext;
        }
    }

    std::shared_ptr<Store::Data_StoreItem> RuntimeItem(std::size_t i) const
    {
        // The position is checked: at() throws std::out_of_range for an item beyond the chain.
        return store->instancedSections.front()->instancedItens.at(i);
    }

    // Each BuildChain makes a new variable, so a pointer taken before a rebuild would watch the
    // old one.
    std::shared_ptr<IntVariable> index;
    std::shared_ptr<IntChannel> upgradeChannel = std::make_shared<IntChannel>("upgrade index");
    GameManager* gameManager = nullptr;
    Store::Manager_Store* store = nullptr;
    Glowpost::Manager_GLP_Likes* likes = nullptr;
    Glowpost::Manager_GLP_UpgradeOrder* order = nullptr;
};

}  // namespace Zorvikon::Testing
