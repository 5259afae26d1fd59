// Raises its wired list `_timeToCall` seconds of game time after each time it is enabled.
// A call already on its way goes on if the component is disabled meanwhile, and being
// enabled twice before the time raises the list twice, as calls by name do.
#pragma once

#include "engine/callback_list.h"
#include "engine/component.h"

namespace Zorvikon {

class Behaviour_TimedEvent : public Component {
public:
    float _timeToCall = 1.0f;
    WiredEvent<> _event;

    float timeToCall() const { return _timeToCall; }
    void SetTimeToCall(float newtime) { _timeToCall = newtime; }

protected:
    void OnEnabled() override;

private:
    void CallEvent() { _event.Invoke(); }
};

}  // namespace Zorvikon
