// Locking the upgrades after the next one.
#include "game/upgrade_chain_locks.h"

#include <cstddef>

#include "engine/log.h"
#include "game/upgrade_order.h"
#include "store/manager_store.h"

namespace Zorvikon::Glowpost {

// The registration is renewed at each enabling and kept until the component is disabled; without a
// channel, only the pass at creation sets the locks.
void Behaviour_GLP_UpgradeChainLocks::OnEnabled()
{
    if (onUpgrade)
        KeepUntilDisabled(onUpgrade->Register(IntChannel::ValueCallback(this, &Behaviour_GLP_UpgradeChainLocks::OnUpgrade)));
}

void Behaviour_GLP_UpgradeChainLocks::ApplyLocks()
{
    const Manager_GLP_UpgradeOrder* order = _upgradeOrder.Get();
    Store::Manager_Store* store = Store::Manager_Store::instance.Get(*this);
    if (!order || !store) {
        Log::Warning("\"" + Name() + "\" found no upgrade order or store; the upgrades are not kept in order.");
        return;
    }
    // At index 2, open is 3: entries 0 to 3 are unlocked, entry 4 and later stay locked unless
    // some quantity of them is owned.
    const std::size_t open = static_cast<std::size_t>(order->currentUpgradeIndex()) + 1;
    const auto& upgrades = order->Upgrades();
    for (std::size_t i = 0; i < upgrades.size(); ++i) {
        // An empty slot is passed over but still counts as a position, so the entries after it
        // keep their index.
        if (!upgrades[i]) continue;
        if (Store::Manager_Store::ItemRef item = store->GetItem(upgrades[i]->id, false))
            item->isUnlock = i <= open || item->quantity > 0.0f;  // what is owned stays usable
    }
}

}  // namespace Zorvikon::Glowpost
