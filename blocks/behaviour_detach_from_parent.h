// Makes its object a root object, where it is in the world, `_delay` seconds of game time
// after each time it is enabled.
#pragma once

#include "engine/component.h"

namespace Zorvikon {

class Behaviour_DetachFromParent : public Component {
public:
    float _delay = 0.0f;

protected:
    void OnEnabled() override;

private:
    void Detach() { object().SetParent(nullptr, true); }
};

}  // namespace Zorvikon
