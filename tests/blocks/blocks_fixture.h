// Triggers for the building blocks: a static trigger box, and movers (boxes on kinematic
// bodies) that code walks into and out of it one physics step at a time.
#pragma once

#include <string>

#include "tests/engine/physics/physics_fixture.h"

namespace Zorvikon::Testing {

class BlocksTest : public PhysicsTest {
protected:
    BoxCollider& TriggerBox(const std::string& name, glm::vec3 position = {0, 0, 0})
    {
        BoxCollider& box = Add(name, position);
        box.SetTrigger(true);
        return box;
    }
    Object& Mover(const std::string& name, glm::vec3 position = {0, 10, 0}, int layer = 0, const std::string& tag = "")
    {
        BoxCollider& box = Add(name, position);
        box.object().AddComponent<Rigidbody>().SetKinematic(true);
        box.object().SetLayer(layer);
        if (!tag.empty()) box.object().SetTag(tag);
        return box.object();
    }
    // Into the trigger at the origin, and out of it again.
    void Enter(Object& mover) { mover.transform().SetPosition({0, 0, 0}); }
    void Leave(Object& mover) { mover.transform().SetPosition({0, 10, 0}); }
};

}  // namespace Zorvikon::Testing
