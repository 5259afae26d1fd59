// The conveniences that reach into the world: physics, camera and debug lines.
#include <algorithm>
#include <array>
#include <cmath>

#include "core/extension_component.h"
#include "core/extensions.h"
#include "engine/camera/camera.h"
#include "engine/camera/virtual_camera.h"
#include "engine/camera/virtual_camera_noise.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/debug_lines.h"
#include "engine/transform.h"

namespace Zorvikon {

bool Extension_Vector3::IsPositionInCollider(const glm::vec3& position, float radius)
{
    // Whether, not which: a buffer of one answers it without allocating.
    std::array<Collider*, 1> found{};
    return PhysicsWorld::Of(Engine::Current()).OverlapSphereNonAlloc(position, radius, found) > 0;
}

bool Extension_Transform::IsOutOfCamera(const Transform& myTransform, const Camera& _camera)
{
    const glm::vec3 viewport = _camera.WorldToViewportPoint(myTransform.Position());
    // Behind the camera the projection mirrors, so x and y alone could read as on screen.
    return viewport.z <= 0.0f || viewport.x < 0.0f || viewport.x > 1.0f || viewport.y < 0.0f || viewport.y > 1.0f;
}

void Extension_Bounds::DrawBounds(const Bounds& bounds, const Color& color, float delay)
{
    Engine& engine = Engine::Current();
    const glm::vec3 low = bounds.Min();
    const glm::vec3 high = bounds.Max();
    // The corners of a face at height y, around its edge.
    const auto corners = [&](float y) {
        return std::array<glm::vec3, 4>{glm::vec3(low.x, y, low.z), glm::vec3(high.x, y, low.z),
                                        glm::vec3(high.x, y, high.z), glm::vec3(low.x, y, high.z)};
    };
    const std::array<glm::vec3, 4> bottom = corners(low.y);
    const std::array<glm::vec3, 4> top = corners(high.y);
    for (const auto& face : {bottom, top})
        for (std::size_t i = 0; i < 4; ++i) DebugLines::Draw(engine, face[i], face[(i + 1) % 4], color, delay);
    for (std::size_t i = 0; i < 4; ++i) DebugLines::Draw(engine, bottom[i], top[i], color, delay);
}

void Extension_VirtualCamera::Shake(VirtualCamera* vCam, float time, float intensity)
{
    VirtualCameraNoise* noise = vCam ? vCam->Noise() : nullptr;
    if (!noise) {
        Log::Error("The virtual camera " + (vCam ? "\"" + vCam->Name() + "\" " : std::string()) +
                   "has no noise component to shake.");
        return;
    }
    if (!std::isfinite(intensity)) {
        Log::Warning("A shake of \"" + vCam->Name() + "\" was asked with an intensity that is not a number; it is skipped.");
        return;
    }
    // A shake that never ended would shake for good: a bad length ends it at the next frame.
    if (!std::isfinite(time) || time < 0.0f) {
        Log::Warning("A shake of \"" + vCam->Name() + "\" was asked for a time that is not a length; it ends at once.");
        time = 0.0f;
    }
    noise->amplitudeGain = intensity;
    // The reset outlives anything: it finds the stage again, and leaves a destroyed one be.
    Extension_Component::DoDelayed(*noise, time, [stage = Handle<VirtualCameraNoise>(noise)] {
        if (VirtualCameraNoise* alive = stage.Get()) alive->amplitudeGain = 0.0f;
    });
}

void Extension_Rigidbody::RotateTowardWithTorque(Rigidbody& rb, const glm::vec3& lookDirection, float speed)
{
    const glm::vec3 forward = rb.transform().Forward();
    const float lengths = glm::length(forward) * glm::length(lookDirection);
    if (!std::isfinite(lengths) || !(lengths > 0.0f) || !std::isfinite(speed)) return;
    // Rounding can take the cosine of two parallel directions just past 1.
    const float cosine = std::clamp(glm::dot(forward, lookDirection) / lengths, -1.0f, 1.0f);
    const float degrees = glm::degrees(std::acos(cosine));
    rb.AddTorque(glm::cross(forward, lookDirection) * degrees * speed);
}

}  // namespace Zorvikon
