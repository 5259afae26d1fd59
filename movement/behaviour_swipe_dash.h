// Dashes sideways when a finger is lifted after a quick flick: the flick's last movement
// along x picks the side. A rigid body gets the dash as a change of velocity along its
// right; a character controller is moved over `_dashTime` by a tween whose steps follow
// m = m + t (target - 2m), which by design does not add up to the whole dash.
#pragma once

#include "engine/component.h"
#include "engine/tween/tween.h"

namespace Zorvikon {

class Behaviour_SwipeDash : public Component {
public:
    enum class MovementType { RigidbodyVelocity = 0, CharacterController = 1 };

    MovementType _movementType = MovementType::RigidbodyVelocity;
    // The least movement of the lifted finger's last frame (reference pixels) that dashes.
    float _threshold = 0.1f;
    float _dashAmount = 100.0f;
    float _dashTime = 0.25f;

protected:
    void OnFrame() override;

private:
    void Dash(float side);

    Tween _movementTween;
};

}  // namespace Zorvikon
