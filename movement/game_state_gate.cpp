/*
 * Compares the game manager's state with the one asked; no manager counts as a match.
 */
#include "movement/game_state_gate.h"

#include "core/game_manager.h"

namespace Zorvikon {

bool IsGameState(Engine& engine, GameState state)
{
    const GameManager* game = GameManager::instance.Get(engine);
    return !game || game->gameState == state;
}

}  // namespace Zorvikon
