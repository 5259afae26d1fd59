// Boxes by separating axes, balls by the nearest point, capsules by the nearest point of
// their core segment.
#include "engine/navigation/obstacle_shapes.h"

#include <algorithm>
#include <cmath>

#include "engine/object.h"
#include "engine/transform.h"

namespace Zorvikon {
namespace {

float DistanceToBox(glm::vec3 point, const Bounds& box)
{
    return glm::length(point - glm::clamp(point, box.Min(), box.Max()));
}

// The core segment of a capsule: the line its round ends are centred on.
void CapsuleSegment(const PlacedShape& placed, glm::vec3& from, glm::vec3& to)
{
    glm::vec3 axis(0.0f);
    axis[placed.shape.axis] = 1.0f;
    const float half = std::max(placed.shape.height * 0.5f - placed.shape.radius, 0.0f);
    const glm::vec3 along = placed.rotation * axis * half;
    from = placed.center - along;
    to = placed.center + along;
}

// The distance from a box to a point on a segment is convex along the segment, so a golden
// section search finds its least value.
float SegmentDistanceToBox(glm::vec3 from, glm::vec3 to, const Bounds& box)
{
    constexpr float kGolden = 0.618034f;
    float low = 0.0f;
    float high = 1.0f;
    for (int step = 0; step < 40; ++step) {
        const float a = high - (high - low) * kGolden;
        const float b = low + (high - low) * kGolden;
        if (DistanceToBox(glm::mix(from, to, a), box) <= DistanceToBox(glm::mix(from, to, b), box))
            high = b;
        else
            low = a;
    }
    return DistanceToBox(glm::mix(from, to, (low + high) * 0.5f), box);
}

// Separating axes of an oriented box against an axis-aligned one: the three axes of each and
// the nine crossings. The small slack keeps parallel edges from reading as separated.
bool OrientedBoxTouches(const PlacedShape& placed, const Bounds& box)
{
    const glm::mat3 axes = glm::mat3_cast(placed.rotation);  // columns: the box's axes in the world
    const glm::vec3 a = placed.shape.halfExtents;
    const glm::vec3 b = box.extents;
    const glm::vec3 offset = placed.center - box.center;
    constexpr float kSlack = 1e-5f;
    glm::mat3 r;        // r[i][j]: world axis i along box axis j
    glm::mat3 absR;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            r[i][j] = axes[j][i];
            absR[i][j] = std::abs(r[i][j]) + kSlack;
        }
    for (int i = 0; i < 3; ++i) {  // the world axes
        const float reach = b[i] + a[0] * absR[i][0] + a[1] * absR[i][1] + a[2] * absR[i][2];
        if (std::abs(offset[i]) > reach) return false;
    }
    for (int j = 0; j < 3; ++j) {  // the box's axes
        const float reach = a[j] + b[0] * absR[0][j] + b[1] * absR[1][j] + b[2] * absR[2][j];
        const float distance = offset[0] * r[0][j] + offset[1] * r[1][j] + offset[2] * r[2][j];
        if (std::abs(distance) > reach) return false;
    }
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const int i1 = (i + 1) % 3, i2 = (i + 2) % 3, j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const float reach = b[i1] * absR[i2][j] + b[i2] * absR[i1][j] + a[j1] * absR[i][j2] + a[j2] * absR[i][j1];
            const float distance = offset[i2] * r[i1][j] - offset[i1] * r[i2][j];
            if (std::abs(distance) > reach) return false;
        }
    return true;
}

}  // namespace

PlacedShape PlacedShapeOf(const Collider& collider)
{
    const Transform& transform = collider.object().transform();
    PlacedShape placed;
    placed.center = glm::vec3(transform.LocalToWorld() * glm::vec4(collider.Center(), 1.0f));
    placed.rotation = transform.Rotation();
    placed.shape = collider.ScaledShape(glm::abs(transform.LossyScale()));
    return placed;
}

Bounds BoundsOf(const PlacedShape& placed)
{
    const ColliderShape& shape = placed.shape;
    switch (shape.kind) {
    case ColliderShape::Kind::Box: {
        const glm::mat3 axes = glm::mat3_cast(placed.rotation);
        glm::vec3 extents(0.0f);
        for (int j = 0; j < 3; ++j) extents += glm::abs(axes[j]) * shape.halfExtents[j];
        return {placed.center, extents};
    }
    case ColliderShape::Kind::Sphere: return {placed.center, glm::vec3(shape.radius)};
    case ColliderShape::Kind::Capsule: {
        glm::vec3 from, to;
        CapsuleSegment(placed, from, to);
        return Bounds::FromMinMax(glm::min(from, to) - shape.radius, glm::max(from, to) + shape.radius);
    }
    }
    return {placed.center, glm::vec3(0.0f)};
}

bool Touches(const PlacedShape& placed, const Bounds& box)
{
    switch (placed.shape.kind) {
    case ColliderShape::Kind::Box: return OrientedBoxTouches(placed, box);
    case ColliderShape::Kind::Sphere: return DistanceToBox(placed.center, box) <= placed.shape.radius;
    case ColliderShape::Kind::Capsule: {
        glm::vec3 from, to;
        CapsuleSegment(placed, from, to);
        return SegmentDistanceToBox(from, to, box) <= placed.shape.radius;
    }
    }
    return false;
}

}  // namespace Zorvikon
