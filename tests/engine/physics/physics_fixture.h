// A fresh engine with its physics world installed, and the shapes tests build worlds of.
#pragma once

#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {

class PhysicsTest : public EngineTest {
protected:
    PhysicsTest() { PhysicsWorld::Install(engine()); }

    PhysicsWorld& world() { return PhysicsWorld::Of(engine()); }
    // Runs exactly `count` physics steps, one frame each.
    void Steps(int count) { Frames(count, engine().time().FixedDeltaTime()); }

    // A static slab whose top is at y = 0, 40 x 40 across.
    BoxCollider& Floor()
    {
        Object& floor = engine().CreateObject("floor");
        floor.transform().SetPosition({0, -0.5f, 0});
        BoxCollider& box = floor.AddComponent<BoxCollider>();
        box.SetSize({40, 1, 40});
        return box;
    }

    template <class C = BoxCollider>
    C& Add(const std::string& name, glm::vec3 position, Object* parent = nullptr)
    {
        Object& object = engine().CreateObject(name, parent);
        object.transform().SetPosition(position);
        return object.AddComponent<C>();
    }

    // A dynamic body with one collider of its kind on the same object.
    template <class C = BoxCollider>
    Rigidbody& Body(const std::string& name, glm::vec3 position)
    {
        C& collider = Add<C>(name, position);
        return collider.object().template AddComponent<Rigidbody>();
    }
};

}  // namespace Zorvikon::Testing
