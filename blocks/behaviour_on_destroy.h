// Relays its object's going away: disabling raises OnDisabled (then OnDisabledAction),
// destruction raises OnDestroyed (then OnDestroyedAction). A destroyed object is disabled
// first, so it raises OnDisabled before OnDestroyed.
#pragma once

#include <functional>

#include "engine/callback_list.h"
#include "engine/component.h"

namespace Zorvikon {

// The lifecycle hooks under the names content uses for the lists.
class OnDestroyHooks : public Component {
protected:
    void OnDisabled() final { Disabled(); }
    void OnDestroyed() final { Destroyed(); }
    virtual void Disabled() = 0;
    virtual void Destroyed() = 0;
};

class Behaviour_OnDestroy : public OnDestroyHooks {
public:
    WiredEvent<> OnDestroyed;
    WiredEvent<> OnDisabled;
    std::function<void()> OnDestroyedAction;
    std::function<void()> OnDisabledAction;

protected:
    void Disabled() override;
    void Destroyed() override;
};

}  // namespace Zorvikon
