// Waiting for the game manager to appear.
#include "core/game_manager_wait.h"

#include "core/game_manager.h"
#include "engine/log.h"

namespace Zorvikon {
namespace {

constexpr int kMaxEndsOfFrame = 1000;

}  // namespace

Routine WaitForGameManager(const Component& asker, std::function<void(GameManager&)> onFound)
{
    // With a manager already present the body is skipped, and onFound is called without waiting a
    // frame.
    for (int waited = 0; waited < kMaxEndsOfFrame && !GameManager::instance.Get(asker); ++waited)
        co_await WaitEndOfFrame();
    // Looked up again because the loop also ends when its waits run out.
    GameManager* manager = GameManager::instance.Get(asker);
    if (!manager) {
        Log::Error("Game Manager not found at scene...");
        co_return;
    }
    onFound(*manager);
}

}  // namespace Zorvikon
