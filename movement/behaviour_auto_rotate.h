// Turns its object at a constant pace about its own axes (degrees per second each), every
// frame, or in rigidbody mode by setting its body's angular velocity at every physics step
// (to the pace times the step time, as authored paces expect). It may start at a random
// turn.
#pragma once

#include <glm/glm.hpp>

#include "engine/component.h"
#include "engine/handle.h"

namespace Zorvikon {

class Rigidbody;

class Behaviour_AutoRotate : public Component {
public:
    glm::vec3 speedAndDirections{0.0f};
    bool rigidbodyMode = false;
    bool randomizeStart = false;

    glm::vec3 currentSpeedAndDirection() const { return speedAndDirections; }
    void SetCurrentSpeedAndDirection(glm::vec3 value) { speedAndDirections = value; }

protected:
    void OnCreated() override { rb = GetComponent<Rigidbody>(); }
    void OnEnabled() override;
    void OnFrame() override;
    void OnFixedStep() override;

private:
    Handle<Rigidbody> rb;
};

}  // namespace Zorvikon
