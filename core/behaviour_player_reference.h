// Registers its object as the game manager's player while enabled.
#pragma once

#include "engine/component.h"

namespace Zorvikon {

class Behaviour_PlayerReference : public Component {
public:
    explicit Behaviour_PlayerReference(bool removeOnDisable = true) : _removeOnDisable(removeOnDisable) {}

protected:
    void OnEnabled() override;
    // Clears whichever player is registered, not only this one.
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    bool _removeOnDisable;
};

}  // namespace Zorvikon
