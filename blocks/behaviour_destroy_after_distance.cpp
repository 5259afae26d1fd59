/*
 * Polls the object's position in a routine at each frame's end and destroys the object once a
 * watched axis reaches its target.
 */
#include "blocks/behaviour_destroy_after_distance.h"

#include "engine/engine.h"

namespace Zorvikon {

bool Behaviour_DestroyAfterDistance::Reached() const
{
    const glm::vec3 position = transform().Position();
    // A target of -5 is met at once from 0, since 0 >= -5.
    for (int axis = 0; axis < 3; ++axis)
        if (targetPosition[axis] != 0.0f && position[axis] >= targetPosition[axis]) return true;
    return false;
}

Routine Behaviour_DestroyAfterDistance::Watch()
{
    for (;;) {
        co_await WaitEndOfFrame();
        if (!Reached()) continue;
        engine().Destroy(object());
        co_return;
    }
}

}  // namespace Zorvikon
