// Collider shapes placed in the world, and the tests a grid scan makes of them against the
// upright box over one node: our own, so a scan costs one physics query for the whole grid
// instead of one per node.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/bounds.h"
#include "engine/physics/collider.h"

namespace Zorvikon {

struct PlacedShape {
    ColliderShape shape;
    glm::vec3 center{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

// Where the collider is now, as the physics world places it.
PlacedShape PlacedShapeOf(const Collider& collider);
// The world box that holds the shape.
Bounds BoundsOf(const PlacedShape& placed);
// Whether the shape and the axis-aligned box share a point.
bool Touches(const PlacedShape& placed, const Bounds& box);

}  // namespace Zorvikon
