// Adds a click handler to the button on a component's own object, or warns that it has none.
#pragma once

#include "engine/callback_list.h"
#include "engine/component.h"

namespace Zorvikon {

// True when the handler was added.
bool AddClickToOwnButton(Component& component, Delegate<void()> handler);

}  // namespace Zorvikon
