// Makes the liquid in a container wobble when the container moves or turns: the faster it
// moves, the more the surface tilts (at most `_maxWobble` a frame), swinging back and forth
// at `_wobbleSpeed` swings a second and settling at `_recovery`. It writes the tilt to the
// material floats "_WobbleX" and "_WobbleZ" of the renderer on its object.
//
// Frames without time (a paused game) move nothing, so the wobble never turns into NaN;
// and the wobble starts still wherever the container starts.
#pragma once

#include <glm/glm.hpp>

#include "engine/component.h"

namespace Zorvikon {

class MeshRenderer;

class Behaviour_ControlLiquidShaderWobble : public Component {
public:
    float _maxWobble = 0.03f;
    float _wobbleSpeed = 1.0f;
    float _recovery = 1.0f;

    float wobbleAmountX() const { return _wobbleAmountX; }
    float wobbleAmountZ() const { return _wobbleAmountZ; }

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    Handle<MeshRenderer> _renderer;
    glm::vec3 _lastPos{0.0f};
    glm::vec3 _velocity{0.0f};
    glm::vec3 _lastRot{0.0f};
    glm::vec3 _angularVelocity{0.0f};
    float _wobbleAmountX = 0.0f;
    float _wobbleAmountZ = 0.0f;
    float _wobbleAmountToAddX = 0.0f;
    float _wobbleAmountToAddZ = 0.0f;
    float _pulse = 0.0f;
    float _time = 0.5f;
};

}  // namespace Zorvikon
