/*
 * Turns a container's motion into two tilt values for a liquid shader. Each frame fades the stored
 * wobble, writes it out as a sine wave, and only then adds this frame's motion, which therefore
 * shows from the next frame on. OnCreated stores the starting pose that the first frame is
 * compared with.
 */
#include "visuals/behaviour_control_liquid_shader_wobble.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/render/mesh_renderer.h"

namespace Zorvikon {
namespace {

glm::vec3 EulerDegrees(const Transform& transform) { return glm::degrees(glm::eulerAngles(transform.Rotation())); }

// The shortest way from one angle to another, in degrees: a turn across 180 is a small
// turn, not nearly a whole one back.
float DeltaAngle(float from, float to)
{
    // From 170 to -170 the sum is 200, and less 180 that is a turn of 20 rather than -340.
    const float delta = std::fmod(to - from + 540.0f, 360.0f) - 180.0f;
    return std::isfinite(delta) ? delta : 0.0f;
}

float Lerp(float from, float to, float t) { return from + (to - from) * std::clamp(t, 0.0f, 1.0f); }

}  // namespace

void Behaviour_ControlLiquidShaderWobble::OnCreated()
{
    _renderer = GetComponent<MeshRenderer>();
    if (!_renderer) Log::Warning("The liquid \"" + object().Name() + "\" has no renderer to wobble.");
    _lastPos = transform().Position();
    _lastRot = EulerDegrees(transform());
}

void Behaviour_ControlLiquidShaderWobble::OnFrame()
{
    const float dt = engine().time().DeltaTime();
    _time += dt;
    // The clamp in Lerp stops a long frame at zero: with `_recovery` 1, 0.02 s takes off 2
    // percent, 2 s everything.
    _wobbleAmountToAddX = Lerp(_wobbleAmountToAddX, 0.0f, dt * _recovery);
    _wobbleAmountToAddZ = Lerp(_wobbleAmountToAddZ, 0.0f, dt * _recovery);
    _pulse = glm::two_pi<float>() * _wobbleSpeed;
    _wobbleAmountX = _wobbleAmountToAddX * std::sin(_pulse * _time);
    _wobbleAmountZ = _wobbleAmountToAddZ * std::sin(_pulse * _time);
    if (MeshRenderer* renderer = _renderer.Get()) {
        renderer->material.SetFloat("_WobbleX", _wobbleAmountX);
        renderer->material.SetFloat("_WobbleZ", _wobbleAmountZ);
    }
    const glm::vec3 position = transform().Position();
    const glm::vec3 rotation = EulerDegrees(transform());
    if (dt > 0.0f) {
        _velocity = (_lastPos - position) / dt;
        _angularVelocity = {DeltaAngle(_lastRot.x, rotation.x), DeltaAngle(_lastRot.y, rotation.y),
                            DeltaAngle(_lastRot.z, rotation.z)};
        // One frame's share is limited, not the sum: at `_maxWobble` 0.03 a velocity of 2 asks for
        // 0.06 and adds 0.03.
        _wobbleAmountToAddX += std::clamp((_velocity.x + _angularVelocity.z * 0.2f) * _maxWobble, -_maxWobble, _maxWobble);
        _wobbleAmountToAddZ += std::clamp((_velocity.z + _angularVelocity.x * 0.2f) * _maxWobble, -_maxWobble, _maxWobble);
    }
    // Kept up to date in frames without time too, so a move made in a pause is not taken for a
    // jump later.
    _lastPos = position;
    _lastRot = rotation;
}

}  // namespace Zorvikon
