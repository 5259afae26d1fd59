// Forwarding the chosen state to the game manager's state operations.
#include "core/behaviour_game_state_changer.h"

#include "core/game_manager.h"
#include "engine/log.h"

namespace Zorvikon {

void Behaviour_GameStateChanger::ChangeGameState()
{
    GameManager* manager = GameManager::instance.Get(*this);
    if (!manager) {
        Log::Warning("The game state changer on \"" + Name() + "\" found no game manager; the state is unchanged.");
        return;
    }
    // Play, Pause, Wait and Stop overwrite whatever state is set, even Win or Lose, while WinGame
    // and LoseGame return silently once the state is final. With no default case, a value outside
    // these six changes nothing.
    switch (_newGameState) {
    case GameState::Play: manager->PlayGame(); break;
    case GameState::Pause: manager->PauseGame(); break;
    case GameState::Wait: manager->WaitGame(); break;
    case GameState::Stop: manager->StopGame(); break;
    case GameState::Win: manager->WinGame(); break;
    case GameState::Lose: manager->LoseGame(); break;
    }
}

}  // namespace Zorvikon
