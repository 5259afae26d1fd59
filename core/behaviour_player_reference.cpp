// Registering and clearing the player.
#include "core/behaviour_player_reference.h"

#include "core/game_manager.h"
#include "core/game_manager_wait.h"

namespace Zorvikon {

void Behaviour_PlayerReference::OnEnabled()
{
    // The manager may appear some frames later, so registering runs as a routine that calls
    // SetPlayer once one is found.
    StartRoutine(WaitForGameManager(*this, [this](GameManager& manager) { manager.SetPlayer(&transform()); }));
}

void Behaviour_PlayerReference::OnDisabled()
{
    if (!_removeOnDisable) return;
    if (GameManager* manager = GameManager::instance.Get(*this)) manager->SetPlayer(nullptr);
}

void Behaviour_PlayerReference::OnDestroyed()
{
    // Ignores _removeOnDisable: a player that stayed registered while disabled is still cleared
    // here.
    if (GameManager* manager = GameManager::instance.Get(*this)) manager->SetPlayer(nullptr);
}

}  // namespace Zorvikon
