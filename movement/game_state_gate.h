// Whether the game is in a state, for movers that only move while the game is played. A
// scene without a game manager is in any state: its movers never wait for one.
#pragma once

#include "core/game_state.h"

namespace Zorvikon {

class Engine;

bool IsGameState(Engine& engine, GameState state);

}  // namespace Zorvikon
