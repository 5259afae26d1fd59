/*
 * Books one delayed raise of the wired list per enabling.
 */
#include "blocks/behaviour_timed_event.h"

namespace Zorvikon {

void Behaviour_TimedEvent::OnEnabled() { CallLater("CallEvent", _timeToCall, [this] { CallEvent(); }); }

}  // namespace Zorvikon
