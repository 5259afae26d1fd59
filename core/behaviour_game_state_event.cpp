// Subscribing to the game manager's list for the chosen state and delivering it later.
#include "core/behaviour_game_state_event.h"

#include "core/game_manager.h"

namespace Zorvikon {
namespace {

Event<GameManager>& ListFor(GameManager& manager, GameState state)
{
    switch (state) {
    case GameState::Play: return manager.OnPlay;
    case GameState::Pause: return manager.OnPause;
    case GameState::Wait: return manager.OnWait;
    case GameState::Stop: return manager.OnStop;
    case GameState::Win: return manager.OnWin;
    case GameState::Lose: break;
    }
    return manager.OnLose;
}

}  // namespace

void Behaviour_GameStateEvent::OnFirstFrame()
{
    if (GameManager* manager = GameManager::instance.Get(*this))
        KeepUntilDisabled(ListFor(*manager, _state).Subscribe({this, &Behaviour_GameStateEvent::OnGameStateEntered}));
}

// Each entry into the state schedules a delivery of its own.
void Behaviour_GameStateEvent::OnGameStateEntered() { CallLater("DeliverState", _delay, [this] { DeliverState(); }); }

void Behaviour_GameStateEvent::DeliverState() { OnState.Invoke(); }

}  // namespace Zorvikon
