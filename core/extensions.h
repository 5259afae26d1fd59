// Small stateless conveniences on colours, angles, vectors, transforms, fingers and boxes.
//
// The operations on the world (IsPositionInCollider, IsOutOfCamera, DrawBounds, Shake,
// RotateTowardWithTorque) are defined in the core_world library, so programs that do not
// use them link no physics.
#pragma once

#include <glm/glm.hpp>

#include "engine/bounds.h"
#include "engine/color.h"
#include "engine/input/finger.h"

namespace Zorvikon {

class Camera;
class Rigidbody;
class Transform;
class VirtualCamera;

class Extension_Color {
public:
    Extension_Color() = delete;
    // Red, green and blue each within `tolerance`, bounds included; alpha is ignored.
    static bool ColorEquals(const Color& a, const Color& b, float tolerance = 0.04f);
};

class Extension_Float {
public:
    Extension_Float() = delete;
    // `angle` in degrees; (0, cos, sin).
    static glm::vec3 GetVectorFromAngle3D(float angle);
    // `angle` in degrees; (cos, sin, 0).
    static glm::vec3 GetVectorFromAngle2D(float angle);
};

class Extension_Vector3 {
public:
    Extension_Vector3() = delete;
    static glm::vec3 Abs(const glm::vec3& vector);
    // Degrees in [0, 360) of the direction in the x-y plane; a zero vector gives 0.
    static float GetAngleFromVector(const glm::vec3& dir);
    // Whether any collider of the running engine's physics world (triggers included)
    // overlaps the ball of `radius` around the position.
    static bool IsPositionInCollider(const glm::vec3& position, float radius = 0.1f);
};

class Extension_Transform {
public:
    Extension_Transform() = delete;
    // Destroys the object of every child; each goes at the end of the frame.
    static void DestroyChildren(Transform& myTransform);
    // Whether the camera does not show the transform's position: outside the viewport's
    // 0..1 in x or y, or behind the camera.
    static bool IsOutOfCamera(const Transform& myTransform, const Camera& _camera);
};

class Extension_Bounds {
public:
    Extension_Bounds() = delete;
    // The twelve edges of the box as debug lines of the running engine, lasting `delay`
    // seconds: the bottom face's four (y = min), the top face's four, then the four
    // vertical edges.
    static void DrawBounds(const Bounds& bounds, const Color& color, float delay = 0.0f);
};

class Extension_VirtualCamera {
public:
    Extension_VirtualCamera() = delete;
    // Sets the amplitude gain of the camera's noise stage to `intensity`, and back to 0
    // after `time` seconds of game time, whatever was asked meanwhile; the frequency gain
    // is left alone. A camera without a noise stage is an error and nothing changes.
    static void Shake(VirtualCamera* vCam, float time, float intensity);
};

class Extension_Rigidbody {
public:
    Extension_Rigidbody() = delete;
    // Adds a torque that turns the body's forward toward `lookDirection`: their cross
    // product, scaled by the angle between them in degrees times `speed`. Facing it (or
    // straight away from it), or with a direction of no length, it adds nothing.
    static void RotateTowardWithTorque(Rigidbody& rb, const glm::vec3& lookDirection, float speed);
};

class Extension_Finger {
public:
    Extension_Finger() = delete;
    // Whatever finger of the touch facility it is given, the answer is yes.
    static bool IsTouchOnEditorScreen(const Finger& /*finger*/) { return true; }
};

}  // namespace Zorvikon
