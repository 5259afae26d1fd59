// A routine for components that need the game manager and may start before it exists.
#pragma once

#include <functional>

#include "engine/routine.h"

namespace Zorvikon {

class Component;
class GameManager;

// Waits for the end of a frame while there is no game manager, at most 1000 times, then
// hands it to `onFound`, or logs that none was found. The manager is the one of the asker's engine.
Routine WaitForGameManager(const Component& asker, std::function<void(GameManager&)> onFound);

}  // namespace Zorvikon
