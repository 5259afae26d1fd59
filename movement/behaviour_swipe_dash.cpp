/*
 * Watches the first reported finger for the frame in which it lifts, and turns its last movement
 * into a signed sideways strength. That strength either kicks a rigid body once or drives a tween
 * that moves a character controller.
 */
#include "movement/behaviour_swipe_dash.h"

#include <algorithm>
#include <memory>

#include "engine/engine.h"
#include "engine/input/touch_input.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tweens.h"
#include "movement/touching_fingers.h"

namespace Zorvikon {

void Behaviour_SwipeDash::OnFrame()
{
    const Finger* finger = FirstFinger(engine());
    if (!finger || !finger->Up) return;
    const glm::vec2 flick = TouchInput::Of(engine()).ScaledDelta(*finger);
    if (!(glm::length(flick) > _threshold)) return;
    // The side is a share, not just a sign: a flick of (3, 4) gives 0.6, and a purely vertical one
    // gives 0.
    Dash(glm::normalize(flick).x);
}

void Behaviour_SwipeDash::Dash(float side)
{
    if (_movementType == MovementType::RigidbodyVelocity) {
        if (Rigidbody* body = GetComponent<Rigidbody>())
            body->AddForce(body->transform().Right() * side * _dashAmount, ForceMode::VelocityChange);
        return;
    }
    if (!GetComponent<CharacterController>()) return;
    // Otherwise a dash still running would go on moving the controller alongside the new one.
    _movementTween.Kill();
    const glm::vec3 target = transform().Right() * side * _dashAmount;
    // Shared so that the step lives on between the tween's calls, since each is computed from the
    // one before.
    auto step = std::make_shared<glm::vec3>(0.0f);
    _movementTween = Tweens::Float(*this, 0.0f, 1.0f, _dashTime, [this, target, step](float value) {
        const float t = std::clamp(value, 0.0f, 1.0f);
        *step += t * (target - 2.0f * *step);
        if (CharacterController* controller = GetComponent<CharacterController>()) controller->Move(*step);
    });
}

}  // namespace Zorvikon
