// Invokes content-wired callbacks a set delay after the game enters one chosen state.
#pragma once

#include "core/game_state.h"
#include "engine/callback_list.h"
#include "engine/component.h"

namespace Zorvikon {

class Behaviour_GameStateEvent : public Component {
public:
    explicit Behaviour_GameStateEvent(GameState state = GameState::Play, float delay = 0.0f)
        : _state(state), _delay(delay) {}

    WiredEvent<> OnState;

protected:
    // Subscribes only here, so a re-enabled component stays unsubscribed.
    void OnFirstFrame() override;

private:
    void OnGameStateEntered();
    void DeliverState();

    GameState _state;
    float _delay;  // seconds of game time
};

}  // namespace Zorvikon
