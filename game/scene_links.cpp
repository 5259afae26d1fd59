// Linking the uses of the upgrades to the upgrade order, and starting the idle timer.
#include "game/scene_links.h"

#include <string>

#include "engine/log.h"
#include "game/idle_like.h"
#include "game/upgrade_order.h"
#include "store/manager_store.h"

namespace Zorvikon::Glowpost {

void GlowpostSceneLinks::OnFirstFrame()
{
    LinkUpgradeUses();
    if (Behaviour_GLP_IdleLike* idle = idleLike.Get()) idle->ResetIdleLike();
}

// The use, not the purchase: the upgrade button buys and then uses the item it shows, and a
// step during the purchase would move what it shows (and so what it uses) to the next one.
void GlowpostSceneLinks::LinkUpgradeUses()
{
    Manager_GLP_UpgradeOrder* order = upgradeOrder.Get();
    Store::Manager_Store* store = Store::Manager_Store::instance.Get(*this);
    if (!order || !store) {
        Log::Warning("The upgrade uses are not linked: the upgrade order or the store is missing.");
        return;
    }
    const auto& upgrades = order->Upgrades();
    // The first upgrade is the starting equipment: using it never steps the chain.
    for (std::size_t i = 1; i < upgrades.size(); ++i) {
        if (!upgrades[i]) continue;
        Store::Manager_Store::ItemRef item = store->GetItem(upgrades[i]->id, false);
        if (!item) {
            Log::Warning("The upgrade " + upgrades[i]->id + " is not in the store; buying it cannot step the chain.");
            continue;
        }
        int index = static_cast<int>(i);
        item->OnUse += Delegate<void()>::Owned(*this, [this, index] { StepIfNext(index); });
    }
}

// Steps only when the used item is the next of the chain: the start-up replay of the saved
// selection uses the current upgrade again, and a use out of order must not move the index.
void GlowpostSceneLinks::StepIfNext(int usedIndex)
{
    Manager_GLP_UpgradeOrder* order = upgradeOrder.Get();
    if (order && order->currentUpgradeIndex() + 1 == usedIndex) order->Upgrade();
}

}  // namespace Zorvikon::Glowpost
