// Tells whether something stands on the ground: a ray from the object straight down,
// `_range` long, against the ground layers (and, when set, only objects of the ground
// tag). It looks every 0.01 seconds, or every frame after the regular updates with
// `_useLateUpdate`, and raises OnGroundEnter on landing and OnGroundExit on leaving.
#pragma once

#include <string>

#include "engine/callback_list.h"
#include "engine/component.h"
#include "engine/layer_mask.h"

namespace Zorvikon {

class Behaviour_GroundDetector : public Component {
public:
    using OnGroundEnterEvents = CallbackList<>;
    using OnGroundExitEvents = CallbackList<>;

    bool _useLateUpdate = false;
    std::string _groundTag;
    LayerMask _groundLayer;
    float _range = 5.0f;
    OnGroundEnterEvents OnGroundEnter;
    OnGroundExitEvents OnGroundExit;

    bool isGrounded() const { return _isGrounded; }
    // One look down, as the schedule runs it.
    void DetectionUpdate();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame() override;

private:
    bool _isGrounded = false;
};

}  // namespace Zorvikon
