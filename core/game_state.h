// The states a game can be in; Win and Lose are final.
#pragma once

#include <cstdint>

namespace Zorvikon {

enum class GameState : std::int32_t { Play = 0, Pause = 1, Wait = 2, Stop = 3, Win = 4, Lose = 5 };

}  // namespace Zorvikon
