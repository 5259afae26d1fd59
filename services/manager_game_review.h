// Asks once per install for a store review, on a scene load once the player is past the
// second level ("GAME_REVIEW" remembers that the review flow was launched).
#pragma once

#include <string_view>

#include "engine/scene.h"

namespace Zorvikon {
class Engine;
void RegisterServiceStartHooks(Engine& engine);
}  // namespace Zorvikon

namespace Zorvikon::GameReview {

class Manager_GameReview {
public:
    static constexpr std::string_view REVIEW_KEY = "GAME_REVIEW";

private:
    friend void Zorvikon::RegisterServiceStartHooks(Engine& engine);
    static void Initialize();
    static void CheckAndShowGameViewScreen(const Scene& scene, LoadSceneMode loadSceneMode);
};

}  // namespace Zorvikon::GameReview
