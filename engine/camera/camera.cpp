#include "engine/camera/camera.h"

#include <algorithm>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/engine.h"
#include "engine/ui/screen.h"

namespace Zorvikon {
namespace {

// The engine's enabled cameras, in the order they were enabled.
struct EnabledCameras {
    std::vector<Camera*> cameras;
};

// Clip planes that make no perspective (nearPlane not positive, farPlane not beyond nearPlane) are
// replaced by the nearest usable ones, so a mistyped field never yields NaN matrices.
void UsablePlanes(const Camera& camera, float& nearPlane, float& farPlane)
{
    nearPlane = camera.nearClipPlane > 1e-6f ? camera.nearClipPlane : 1e-6f;
    farPlane = camera.farClipPlane > nearPlane * 1.0001f ? camera.farClipPlane : nearPlane * 1.0001f + 1e-6f;
}

glm::vec2 ScreenSize(const Camera& camera) { return Screen::Of(camera.engine()).Size(); }

}  // namespace

Camera* Camera::Main(Engine& engine)
{
    for (Camera* camera : engine.RunState<EnabledCameras>().cameras)
        if (camera->object().CompareTag(kMainCameraTag)) return camera;
    return nullptr;
}

void Camera::OnEnabled() { engine().RunState<EnabledCameras>().cameras.push_back(this); }

void Camera::OnDisabled() { std::erase(engine().RunState<EnabledCameras>().cameras, this); }

float Camera::Aspect() const
{
    const glm::vec2 size = ScreenSize(*this);
    return size.y > 0.0f ? size.x / size.y : 1.0f;
}

glm::mat4 Camera::WorldToCameraMatrix() const
{
    const glm::mat4 cameraToWorld =
        glm::translate(glm::mat4(1.0f), transform().Position()) * glm::mat4_cast(transform().Rotation());
    return glm::inverse(cameraToWorld);
}

glm::mat4 Camera::ProjectionMatrix() const
{
    float nearPlane = 0.0f;
    float farPlane = 0.0f;
    UsablePlanes(*this, nearPlane, farPlane);
    const float fov = std::clamp(fieldOfView, 1e-3f, 179.0f);
    // Left-handed: the camera looks down +z, which keeps +x on the right of the picture.
    return glm::perspectiveLH_NO(glm::radians(fov), Aspect(), nearPlane, farPlane);
}

glm::vec3 Camera::WorldToViewportPoint(glm::vec3 world) const
{
    const glm::vec4 view = WorldToCameraMatrix() * glm::vec4(world, 1.0f);
    const glm::vec4 clip = ProjectionMatrix() * view;
    const float w = clip.w != 0.0f ? clip.w : 1e-12f;
    return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, view.z};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const
{
    const glm::vec3 viewport = WorldToViewportPoint(world);
    const glm::vec2 size = ScreenSize(*this);
    return {viewport.x * size.x, viewport.y * size.y, viewport.z};
}

glm::vec3 Camera::ViewportToWorldPoint(glm::vec3 viewport) const
{
    // The point at distance z on the line through the viewport point, in camera space:
    // x and y grow with z by the half extents of the view at distance 1.
    const float halfHeight = std::tan(glm::radians(std::clamp(fieldOfView, 1e-3f, 179.0f)) * 0.5f);
    const float halfWidth = halfHeight * Aspect();
    const glm::vec3 camera{(viewport.x * 2.0f - 1.0f) * halfWidth * viewport.z,
                           (viewport.y * 2.0f - 1.0f) * halfHeight * viewport.z, viewport.z};
    return glm::vec3(glm::inverse(WorldToCameraMatrix()) * glm::vec4(camera, 1.0f));
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const
{
    const glm::vec2 size = ScreenSize(*this);
    return ViewportToWorldPoint({size.x > 0.0f ? screen.x / size.x : 0.0f, size.y > 0.0f ? screen.y / size.y : 0.0f,
                                 screen.z});
}

Ray Camera::ViewportPointToRay(glm::vec2 viewport) const
{
    float nearPlane = 0.0f;
    float farPlane = 0.0f;
    UsablePlanes(*this, nearPlane, farPlane);
    const glm::vec3 start = ViewportToWorldPoint({viewport, nearPlane});
    const glm::vec3 further = ViewportToWorldPoint({viewport, nearPlane * 2.0f});
    return Ray(start, further - start);
}

Ray Camera::ScreenPointToRay(glm::vec2 screen) const
{
    const glm::vec2 size = ScreenSize(*this);
    return ViewportPointToRay({size.x > 0.0f ? screen.x / size.x : 0.0f, size.y > 0.0f ? screen.y / size.y : 0.0f});
}

}  // namespace Zorvikon
