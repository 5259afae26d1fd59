/*
 * Turns the object through its transform each frame or through its body each physics step;
 * rigidbodyMode lets just one of the two paths act.
 */
#include "movement/behaviour_auto_rotate.h"

#include "engine/engine.h"
#include "engine/physics/rigidbody.h"
#include "movement/local_turn.h"

namespace Zorvikon {

void Behaviour_AutoRotate::OnEnabled()
{
    if (!randomizeStart) return;
    glm::vec3 start(0.0f);
    // Axes without a pace start at 0, so an object spinning about y alone gets no random tilt.
    for (int axis = 0; axis < 3; ++axis)
        if (speedAndDirections[axis] != 0.0f) start[axis] = static_cast<float>(engine().random().Range(0, 359));
    TurnLocally(transform(), start);
}

void Behaviour_AutoRotate::OnFrame()
{
    if (!rigidbodyMode) TurnLocally(transform(), speedAndDirections * engine().time().DeltaTime());
}

void Behaviour_AutoRotate::OnFixedStep()
{
    if (!rigidbodyMode) return;
    if (Rigidbody* body = rb.Get()) body->SetAngularVelocity(speedAndDirections * engine().time().FixedDeltaTime());
}

}  // namespace Zorvikon
