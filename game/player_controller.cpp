// The selfie routine and the tracking of the current upgrade.
#include "game/player_controller.h"

#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "game/upgrade_order.h"
#include "game/view_registration.h"
#include "store/data_store_item.h"

namespace Zorvikon::Glowpost {

void Behaviour_GLP_PlayerController::TryToLike()
{
    if (_isLiking) return;
    // A routine cannot run on an inactive object; starting one would leave the selfie stuck.
    if (!object().ActiveInHierarchy()) return;
    _isLiking = true;
    // Only the selfie routine is restarted: the deferred registration must survive a tap
    // made in the first frame.
    StopRoutine(likeRoutine_);
    likeRoutine_ = StartRoutine(LikeRoutine());
}

Routine Behaviour_GLP_PlayerController::LikeRoutine()
{
    if (onLikeStart) onLikeStart->Raise();
    while (_currentTime < SelfieCooldown()) {
        _currentTime += engine().time().DeltaTime();
        if (onWaitingLike) onWaitingLike->Raise(_currentTime);
        co_await WaitEndOfFrame();
    }
    if (onLike) onLike->Raise(_currentUpgrade ? _currentUpgrade->quantity : 0.0f);
    _currentTime = 0.0f;
    _isLiking = false;
}

float Behaviour_GLP_PlayerController::SelfieCooldown() const
{
    if (_selfieCooldown) return _selfieCooldown->Value();
    Log::Warning("\"" + Name() + "\" has no selfie cooldown; the selfie ends at once.");
    return 0.0f;
}

void Behaviour_GLP_PlayerController::OnEnabled()
{
    // A deactivation drops the selfie routine; without this the controller would stay busy.
    if (_isLiking && !engine().routines().IsRunning(likeRoutine_)) {
        _isLiking = false;
        _currentTime = 0.0f;
    }
    RegisterAtEndOfFrame(*this, onUpgrade, IntChannel::ValueCallback(this, &Behaviour_GLP_PlayerController::UpdateCurrentUpgrade));
}

void Behaviour_GLP_PlayerController::OnFirstFrame()
{
    Manager_GLP_UpgradeOrder* upgradeOrder = Manager_GLP_UpgradeOrder::instance.Get(*this);
    if (!upgradeOrder) {
        Log::Warning("\"" + Name() + "\" found no upgrade order; it has no current upgrade.");
        return;
    }
    _currentUpgrade = upgradeOrder->GetCurrentUpgrade();
}

void Behaviour_GLP_PlayerController::UpdateCurrentUpgrade(int newUpgradeIndex)
{
    Manager_GLP_UpgradeOrder* upgradeOrder = Manager_GLP_UpgradeOrder::instance.Get(*this);
    if (!upgradeOrder) {
        Log::Warning("\"" + Name() + "\" found no upgrade order; the current upgrade stays.");
        return;
    }
    const auto& upgrades = upgradeOrder->Upgrades();
    if (newUpgradeIndex < 0 || static_cast<std::size_t>(newUpgradeIndex) >= upgrades.size()) {
        Log::Warning("Upgrade index " + std::to_string(newUpgradeIndex) + " is outside the upgrade chain; the current upgrade stays.");
        return;
    }
    _currentUpgrade = upgrades[static_cast<std::size_t>(newUpgradeIndex)];
}

}  // namespace Zorvikon::Glowpost
