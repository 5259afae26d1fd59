// Adding and removing an enemy.
#include "core/behaviour_enemy_reference.h"

#include "core/game_manager.h"
#include "core/game_manager_wait.h"

namespace Zorvikon {

void Behaviour_EnemyReference::OnEnabled()
{
    StartRoutine(WaitForGameManager(*this, [this](GameManager& manager) { manager.AddEnemy(transform()); }));
}

void Behaviour_EnemyReference::OnDisabled()
{
    if (!_removeOnDisable) return;
    if (GameManager* manager = GameManager::instance.Get(*this)) manager->RemoveEnemy(transform());
}

// After a removal on disable this asks again, and the game manager warns that it is gone.
void Behaviour_EnemyReference::OnDestroyed()
{
    if (GameManager* manager = GameManager::instance.Get(*this)) manager->RemoveEnemy(transform());
}

}  // namespace Zorvikon
