/*
 * Books a delayed call at each enabling that unparents the object.
 */
#include "blocks/behaviour_detach_from_parent.h"

namespace Zorvikon {

void Behaviour_DetachFromParent::OnEnabled() { CallLater("Detach", _delay, [this] { Detach(); }); }

}  // namespace Zorvikon
