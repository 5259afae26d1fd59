// Keeps its object alive across scene loads.
#pragma once

#include "engine/component.h"

namespace Zorvikon {

class Behaviour_IndestructibleRoot : public Component {
protected:
    void OnCreated() override;
};

}  // namespace Zorvikon
