// The camera: how the world is seen and how screen points map back into it.
//
// A camera looks along its transform's forward (+Z) with its up (+Y) up and its right
// (+X) to the right of the picture, through a perspective of `fieldOfView` degrees
// vertically, the screen's aspect ratio, and the clip planes `nearClipPlane` and
// `farClipPlane` (world units in front of the camera). Scale on the transform is ignored.
//
// Points come in three spaces:
// - world: where objects are;
// - viewport: (0, 0) the lower-left and (1, 1) the upper-right corner of the picture, with
//   z the distance in world units in front of the camera (negative behind it);
// - screen: viewport times the screen's size in pixels, the touch facility's convention
//   (pixels from the lower-left corner, y up), with the same z.
//
//   Camera* camera = Camera::Main(engine());
//   Ray ray = camera->ScreenPointToRay(finger.ScreenPosition);
//   glm::vec3 pixel = camera->WorldToScreenPoint(block.transform().Position());
//
// The main camera is the first enabled camera, in the order they were enabled, whose
// object carries the tag "MainCamera"; without one there is none (nullptr).
#pragma once

#include <string_view>

#include <glm/glm.hpp>

#include "engine/component.h"
#include "engine/ray.h"

namespace Zorvikon {

class Camera : public Component {
public:
    static constexpr std::string_view kMainCameraTag = "MainCamera";

    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;

    static Camera* Main(Engine& engine);

    // Width over height of the screen.
    float Aspect() const;
    // World to camera space (x right, y up, z forward), and camera space to clip space.
    glm::mat4 WorldToCameraMatrix() const;
    glm::mat4 ProjectionMatrix() const;

    glm::vec3 WorldToViewportPoint(glm::vec3 world) const;
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
    // z is the distance in front of the camera of the world point wanted.
    glm::vec3 ViewportToWorldPoint(glm::vec3 viewport) const;
    glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
    // From the near plane through the point, away from the camera.
    Ray ViewportPointToRay(glm::vec2 viewport) const;
    Ray ScreenPointToRay(glm::vec2 screen) const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace Zorvikon
