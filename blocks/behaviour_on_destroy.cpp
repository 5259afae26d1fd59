/*
 * Forwards two lifecycle hooks to wired lists and optional code callbacks.
 */
#include "blocks/behaviour_on_destroy.h"

namespace Zorvikon {

void Behaviour_OnDestroy::Disabled()
{
    OnDisabled.Invoke();
    // Calling an empty std::function throws, hence the test.
    if (OnDisabledAction) OnDisabledAction();
}

void Behaviour_OnDestroy::Destroyed()
{
    OnDestroyed.Invoke();
    if (OnDestroyedAction) OnDestroyedAction();
}

}  // namespace Zorvikon
