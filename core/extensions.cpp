// The colour, angle, vector and transform conveniences.
#include "core/extensions.h"

#include <cmath>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/transform.h"

namespace Zorvikon {
namespace {

// Stateless helpers: colour comparison, conversion between degrees and direction vectors, and
// removal of a transform's children. Angles are degrees at the interface and radians only inside
// the trigonometric calls.
constexpr float kDegreesToRadians = 0.017453292f;
constexpr float kRadiansToDegrees = 57.29578f;
// Shorter vectors than this have no direction.
constexpr float kNoDirectionLength = 1e-5f;

}  // namespace

bool Extension_Color::ColorEquals(const Color& a, const Color& b, float tolerance)
{
    // Each channel is compared on its own, so differences do not add up: 0.03 in all three passes
    // a tolerance of 0.04.
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
           std::fabs(a.b - b.b) <= tolerance;
}

glm::vec3 Extension_Float::GetVectorFromAngle3D(float angle)
{
    float radians = angle * kDegreesToRadians;
    // 0 degrees points along y and 90 along z, up to rounding.
    return {0.0f, std::cos(radians), std::sin(radians)};
}

glm::vec3 Extension_Float::GetVectorFromAngle2D(float angle)
{
    float radians = angle * kDegreesToRadians;
    return {std::cos(radians), std::sin(radians), 0.0f};
}

glm::vec3 Extension_Vector3::Abs(const glm::vec3& vector) { return glm::abs(vector); }

float Extension_Vector3::GetAngleFromVector(const glm::vec3& dir)
{
    // Checked first because a NaN length would fail the comparison below and carry on into the
    // result.
    if (!std::isfinite(dir.x) || !std::isfinite(dir.y) || !std::isfinite(dir.z)) {
        Log::Warning("An angle was asked of a vector that is not finite; 0 is used.");
        return 0.0f;
    }
    float length = glm::length(dir);
    // Also keeps the division below from dividing by zero.
    if (length <= kNoDirectionLength) return 0.0f;
    glm::vec3 normal = dir / length;
    float angle = std::atan2(normal.y, normal.x) * kRadiansToDegrees;
    // atan2 gives negative angles below the x axis: (0, -1) yields -90, returned as 270.
    return angle < 0.0f ? angle + 360.0f : angle;
}

void Extension_Transform::DestroyChildren(Transform& myTransform)
{
    Object& parent = myTransform.object();
    // Destruction is deferred, but a copy keeps the walk independent of the engine's bookkeeping.
    std::vector<Object*> children = parent.Children();
    for (Object* child : children) parent.engine().Destroy(*child);
}

}  // namespace Zorvikon
