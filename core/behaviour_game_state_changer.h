// Applies one chosen game state to the game manager when wired content asks it to.
#pragma once

#include "core/game_state.h"
#include "engine/component.h"

namespace Zorvikon {

class Behaviour_GameStateChanger : public Component {
public:
    explicit Behaviour_GameStateChanger(GameState newGameState = GameState::Win) : _newGameState(newGameState) {}

    // Exactly as the game manager's operation for that state, final-state guard included.
    void ChangeGameState();

private:
    GameState _newGameState;
};

}  // namespace Zorvikon
