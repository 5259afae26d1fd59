// The single instance and the forwarding of the game manager's coin changes.
#include "game/currencies.h"

#include "core/game_manager.h"
#include "engine/engine.h"
#include "engine/log.h"

namespace Zorvikon::Glowpost {

void Manager_GLP_Currencies::OnCreated()
{
    Manager_GLP_Currencies* existing = instance.Get();
    if (existing && existing != this && !existing->IsPendingDestroy()) {
        engine().Destroy(*this);
        return;
    }
    instance = this;
}

void Manager_GLP_Currencies::OnFirstFrame()
{
    GameManager* gameManager = GameManager::instance.Get();
    if (!gameManager) {
        Log::Warning("\"" + Name() + "\" found no game manager; money changes are not forwarded.");
        return;
    }
    gameManager->OnUpdateCoins.Subscribe(GameManager::OnUpdateCoinsDelegate(this, &Manager_GLP_Currencies::RaiseMoneyAtoms));
    subscribedGameManager_ = gameManager;
}

// Not subscribed again when re-enabled: the subscription belongs to the first frame.
void Manager_GLP_Currencies::OnDisabled()
{
    if (GameManager* gameManager = subscribedGameManager_.Get())
        gameManager->OnUpdateCoins.Unsubscribe(GameManager::OnUpdateCoinsDelegate(this, &Manager_GLP_Currencies::RaiseMoneyAtoms));
    subscribedGameManager_.Reset();
}

void Manager_GLP_Currencies::RaiseMoneyAtoms()
{
    if (OnAddMoney) OnAddMoney->Raise(0.0f);
}

}  // namespace Zorvikon::Glowpost
