/*
 * Books one delayed call per enabling, which removes or hides the object.
 */
#include "blocks/behaviour_destroy_after_time.h"

#include "engine/engine.h"

namespace Zorvikon {

void Behaviour_DestroyAfterTime::OnEnabled()
{
    CallLater("DestroyStep", timeToDestroy, [this] {
        // Read when the call fires, so a change during the wait counts.
        if (justDisable)
            object().SetActive(false);
        else
            engine().Destroy(object());
    });
}

}  // namespace Zorvikon
