// Linking the upgrade purchases to the upgrade order, and starting the idle timer.
#include "game/scene_links.h"

#include <string>

#include "engine/log.h"
#include "game/idle_like.h"
#include "game/upgrade_order.h"
#include "store/manager_store.h"

namespace Zorvikon::Glowpost {

void GlowpostSceneLinks::OnFirstFrame()
{
    LinkUpgradePurchases();
    if (Behaviour_GLP_IdleLike* idle = idleLike.Get()) idle->ResetIdleLike();
}

void GlowpostSceneLinks::LinkUpgradePurchases()
{
    Manager_GLP_UpgradeOrder* order = upgradeOrder.Get();
    Store::Manager_Store* store = Store::Manager_Store::instance.Get();
    if (!order || !store) {
        Log::Warning("The upgrade purchases are not linked: the upgrade order or the store is missing.");
        return;
    }
    const auto& upgrades = order->Upgrades();
    // The first upgrade is the starting equipment: nothing buys it.
    for (std::size_t i = 1; i < upgrades.size(); ++i) {
        if (!upgrades[i]) continue;
        Store::Manager_Store::ItemRef item = store->GetItem(upgrades[i]->id, false);
        if (!item) {
            Log::Warning("The upgrade " + upgrades[i]->id + " is not in the store; buying it cannot step the chain.");
            continue;
        }
        int index = static_cast<int>(i);
        item->OnBuy += Delegate<void()>::Owned(*this, [this, index] { StepIfNext(index); });
    }
}

// Steps only when the bought item is the next of the chain, so a purchase out of order (a
// free grant, a tool) cannot move the index away from the owned upgrade.
void GlowpostSceneLinks::StepIfNext(int boughtIndex)
{
    Manager_GLP_UpgradeOrder* order = upgradeOrder.Get();
    if (order && order->currentUpgradeIndex() + 1 == boughtIndex) order->Upgrade();
}

}  // namespace Zorvikon::Glowpost
