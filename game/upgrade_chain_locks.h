// Keeps the upgrade chain in order in the store: the upgrades owned and the next one are
// unlocked, those after it locked, so no screen can sell an upgrade before its turn (the
// Looks panel shows every upgrade, and a purchase out of order would give the player a
// look and likes the chain has not reached). Applied when the scene starts and on every
// step of the chain.
#pragma once

#include <memory>

#include "engine/channel.h"
#include "engine/component.h"
#include "engine/handle.h"

namespace Zorvikon::Glowpost {

class Manager_GLP_UpgradeOrder;

class Behaviour_GLP_UpgradeChainLocks : public Component {
public:
    // Authored in the scene; created after the store and the upgrade order.
    Handle<Manager_GLP_UpgradeOrder> _upgradeOrder;
    std::shared_ptr<IntChannel> onUpgrade;

    void ApplyLocks();

protected:
    void OnCreated() override { ApplyLocks(); }
    void OnEnabled() override;

private:
    void OnUpgrade(int /*index*/) { ApplyLocks(); }
};

}  // namespace Zorvikon::Glowpost
