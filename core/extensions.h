// Small stateless conveniences on colours, angles, vectors, transforms and fingers.
#pragma once

#include <glm/glm.hpp>

#include "engine/color.h"
#include "engine/input/finger.h"

namespace Zorvikon {

class Transform;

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
};

class Extension_Transform {
public:
    Extension_Transform() = delete;
    // Destroys the object of every child; each goes at the end of the frame.
    static void DestroyChildren(Transform& myTransform);
};

class Extension_Finger {
public:
    Extension_Finger() = delete;
    // Whatever finger of the touch facility it is given, the answer is yes.
    static bool IsTouchOnEditorScreen(const Finger& /*finger*/) { return true; }
};

}  // namespace Zorvikon
