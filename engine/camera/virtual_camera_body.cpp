/*
 * Eases the raw position towards the follow target plus its offset, and supplies the decay that
 * the aim stage shares.
 */
#include "engine/camera/virtual_camera_body.h"

#include <cmath>

#include "engine/object.h"

namespace Zorvikon {
namespace {
// ln(100): a gap falls to a hundredth in `damping` seconds.
constexpr float kHundredthDecay = 4.6051702f;
}  // namespace

float RemainingGap(float damping, float seconds, bool continuing)
{
    // Written as a negated test so that a NaN damping also cuts.
    if (!continuing || !(damping > 0.0f)) return 0.0f;
    if (!(seconds > 0.0f)) return 1.0f;  // paused: no time to close anything
    // Exponential, so frame rate does not matter: with damping 1, half a second leaves 0.1, and
    // two such steps leave 0.01, as one full second does.
    return std::exp(-kHundredthDecay * seconds / damping);
}

void VirtualCameraBody::Mutate(const VirtualCamera& camera, CameraState& state, const CameraFrame& frame)
{
    const Object* target = camera.follow.Get();
    if (!target) return;
    const glm::vec3 offset = space == OffsetSpace::Target ? target->transform().Rotation() * followOffset : followOffset;
    const glm::vec3 wanted = target->transform().Position() + offset;
    const glm::vec3 gap = state.rawPosition - wanted;
    const glm::vec3 left{RemainingGap(damping.x, frame.deltaTime, frame.continuing),
                         RemainingGap(damping.y, frame.deltaTime, frame.continuing),
                         RemainingGap(damping.z, frame.deltaTime, frame.continuing)};
    state.rawPosition = wanted + gap * left;
}

}  // namespace Zorvikon
