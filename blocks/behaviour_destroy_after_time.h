// Destroys its object (or only deactivates it, with `justDisable`) `timeToDestroy`
// seconds of game time after each time it is enabled.
#pragma once

#include "engine/component.h"

namespace Zorvikon {

class Behaviour_DestroyAfterTime : public Component {
public:
    float timeToDestroy = 1.0f;
    bool justDisable = false;

protected:
    void OnEnabled() override;
};

}  // namespace Zorvikon
