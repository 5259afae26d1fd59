// A scene for the agents: a game manager, the agents manager with a 20 x 20 path finder on
// the same object, and helpers that make agents and targets.
#pragma once

#include <glm/glm.hpp>

#include "agents/behaviour_agent.h"
#include "agents/behaviour_target_subscribe.h"
#include "agents/manager_agents.h"
#include "core/game_manager.h"
#include "engine/navigation/destination_setter.h"
#include "engine/navigation/path_agent.h"
#include "engine/navigation/path_finder.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {

class AgentsTest : public EngineTest {
protected:
    // Where agents stand by default: 3 units from their wander point.
    static constexpr glm::vec3 kAway{0.0f, 0.0f, -5.0f};

    AgentsTest() { BuildScene(); }

    void BuildScene()
    {
        Object& managers = engine().CreateObject("Agents");
        finder = &managers.AddComponent<PathFinder>();
        finder->width = 20;
        finder->depth = 20;
        finder->obstacleLayers = LayerMask::Nothing();
        manager = &managers.AddComponent<Manager_Agents>();
        manager->_pathFinder = finder;
        game = &engine().CreateObject("Game").AddComponent<GameManager>();
    }

    // An agent that stands still and only searches, unless a test says otherwise: no
    // wandering or stuck check after the first ones, at 0.1 s, and its wander point lies
    // straight out from the origin 8 units away (an agent off the origin's 8 circle never
    // stands on it; one on the origin would, and would arrive every frame).
    Behaviour_Agent& Agent(glm::vec3 position = kAway, float probabilityToFollow = 99.0f)
    {
        Object& object = engine().CreateObject("Agent");
        object.transform().SetPosition(position);
        object.AddComponent<PathAgent>();
        object.AddComponent<DestinationSetter>();
        auto& agent = object.AddComponent<Behaviour_Agent>();
        agent._probabilityToFollow = probabilityToFollow;
        agent._moveSpeed = 0.0f;
        agent._changeRandomDirectionTime = 1000.0f;
        agent._timeoutStopped = 1000.0f;
        agent._radiusRandomMoviment = 0.0f;
        agent._distanceMoveRandom = 8.0f;
        return agent;
    }

    Object& Target(const char* name, glm::vec3 position)
    {
        Object& object = engine().CreateObject(name);
        object.transform().SetPosition(position);
        return object;
    }

    Object& SubscribedTarget(const char* name, glm::vec3 position, int weight)
    {
        Object& object = Target(name, position);
        object.AddComponent<Behaviour_TargetSubscribe>()._weight = weight;
        return object;
    }

    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrameSeconds + 0.5f)); }

    PathFinder* finder = nullptr;
    Manager_Agents* manager = nullptr;
    GameManager* game = nullptr;
};

}  // namespace Zorvikon::Testing
