// Registers its object as one of the game manager's enemies while enabled.
#pragma once

#include "engine/component.h"

namespace Zorvikon {

class Behaviour_EnemyReference : public Component {
public:
    explicit Behaviour_EnemyReference(bool removeOnDisable = true) : _removeOnDisable(removeOnDisable) {}

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    bool _removeOnDisable;
};

}  // namespace Zorvikon
