// The single instance and the forwarding of the game manager's coin changes.
#include "game/currencies.h"

#include "core/game_manager.h"
#include "engine/engine.h"
#include "engine/log.h"

namespace Zorvikon::Glowpost {

void Manager_GLP_Currencies::OnCreated()
{
    Manager_GLP_Currencies* existing = instance.Get(*this);
    if (existing && existing != this && !existing->IsPendingDestroy()) {
        engine().Destroy(*this);
        return;
    }
    instance = this;
}

void Manager_GLP_Currencies::OnFirstFrame()
{
    GameManager* gameManager = GameManager::instance.Get(*this);
    if (!gameManager) {
        Log::Warning("\"" + Name() + "\" found no game manager; money changes are not forwarded.");
        return;
    }
    // Not subscribed again when re-enabled: the subscription belongs to the first frame.
    KeepUntilDisabled(gameManager->OnUpdateCoins.Subscribe({this, &Manager_GLP_Currencies::RaiseMoneyAtoms}));
}

void Manager_GLP_Currencies::RaiseMoneyAtoms()
{
    if (OnAddMoney) OnAddMoney->Raise(0.0f);
}

}  // namespace Zorvikon::Glowpost
