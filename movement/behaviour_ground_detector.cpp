/*
 * Casts a ray downwards and turns changes in its result into events. The repeating call and the
 * late frame both lead to DetectionUpdate.
 */
#include "movement/behaviour_ground_detector.h"

#include "engine/engine.h"
#include "engine/physics/physics_world.h"

namespace Zorvikon {
namespace {
constexpr char kDetection[] = "DetectionUpdate";
constexpr float kInterval = 0.01f;
}  // namespace

void Behaviour_GroundDetector::OnEnabled()
{
    // The flag is read here only on enabling; changing it later neither starts nor cancels the
    // repeating call.
    if (!_useLateUpdate) CallRepeating(kDetection, kInterval, kInterval, [this] { DetectionUpdate(); });
}

void Behaviour_GroundDetector::OnDisabled() { CancelCall(kDetection); }

void Behaviour_GroundDetector::OnLateFrame()
{
    if (_useLateUpdate) DetectionUpdate();
}

void Behaviour_GroundDetector::DetectionUpdate()
{
    RaycastHit hit;
    const bool ground = PhysicsWorld::Of(engine()).Raycast(Ray(transform().Position(), {0, -1, 0}), hit, _range, _groundLayer) &&
                        hit.transform && (_groundTag.empty() || hit.transform->object().CompareTag(_groundTag));
    // The state starts as not grounded, so a first look that finds ground raises OnGroundEnter. It
    // is stored before the event, so listeners read the new value.
    if (ground && !_isGrounded) {
        _isGrounded = true;
        OnGroundEnter.Invoke();
    } else if (!ground && _isGrounded) {
        _isGrounded = false;
        OnGroundExit.Invoke();
    }
}

}  // namespace Zorvikon
