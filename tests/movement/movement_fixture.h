// A world for movers: the physics world on a floor, a character made of the parts a test
// asks for, a game manager when the game state matters, and exact frames.
#pragma once

#include <string>

#include "core/game_manager.h"
#include "engine/physics/character_controller.h"
#include "tests/engine/physics/physics_fixture.h"

namespace Zorvikon::Testing {

class MovementTest : public PhysicsTest {
protected:
    // A capsule 2 high with its feet at the transform.
    CharacterController& Controller(Object& object)
    {
        auto& controller = object.AddComponent<CharacterController>();
        controller.SetCenter({0, 1, 0});
        return controller;
    }
    Object& Character(glm::vec3 feet, const std::string& name = "character")
    {
        Object& object = engine().CreateObject(name);
        object.transform().SetPosition(feet);
        return object;
    }
    GameManager& Game(GameState state)
    {
        auto& game = engine().CreateObject("game").AddComponent<GameManager>();
        game.canLoadCoinsOnStart = false;
        game.canLoadGemOnStart = false;
        game.gameState = state;
        return game;
    }
};

}  // namespace Zorvikon::Testing
