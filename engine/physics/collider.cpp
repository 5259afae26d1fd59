/*
 * Holds the settings of each collider kind and turns them into a world-space shape. Enabling a
 * collider adds it to the physics world and disabling takes it out. In between, a setter stores
 * its value and then notifies the world through ShapeChanged; while unregistered it only stores.
 * Sizes are kept as given and made finite and non-negative only in ScaledShape.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace Zorvikon {
namespace {

// Sizes that are not numbers count as 0; negative ones by their magnitude.
float Length(float value) { return std::isfinite(value) ? std::abs(value) : 0.0f; }
glm::vec3 Lengths(glm::vec3 value) { return {Length(value.x), Length(value.y), Length(value.z)}; }

}  // namespace

void Collider::SetCenter(glm::vec3 center)
{
    center_ = center;
    ShapeChanged();
}

void Collider::SetTrigger(bool isTrigger)
{
    isTrigger_ = isTrigger;
    ShapeChanged();
}

// Searches upwards from the collider's own object on every call, with nothing cached. An inactive
// or disabled body is passed over, so the collider may belong to one higher up.
Rigidbody* Collider::AttachedRigidbody() const
{
    for (const Object* object = &this->object(); object; object = object->Parent())
        for (const auto& component : object->Components())
            if (auto* body = dynamic_cast<Rigidbody*>(component.get()); body && body->IsActiveAndEnabled()) return body;
    return nullptr;
}

void Collider::OnEnabled() { PhysicsWorld::Of(engine()).Add(*this); }

void Collider::OnDisabled() { PhysicsWorld::Of(engine()).Remove(*this); }

void Collider::ShapeChanged()
{
    if (entry_) PhysicsWorld::Of(engine()).ShapeChanged(*this);
}

void BoxCollider::SetSize(glm::vec3 size)
{
    size_ = size;
    ShapeChanged();
}

ColliderShape BoxCollider::ScaledShape(glm::vec3 scale) const
{
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Box;
    // Size times scale is the full extent, so size 2 at scale 3 gives a half extent of 3.
    shape.halfExtents = Lengths(size_ * scale) * 0.5f;
    return shape;
}

void SphereCollider::SetRadius(float radius)
{
    radius_ = radius;
    ShapeChanged();
}

ColliderShape SphereCollider::ScaledShape(glm::vec3 scale) const
{
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Sphere;
    shape.radius = Length(radius_ * std::max({scale.x, scale.y, scale.z}));
    return shape;
}

void CapsuleCollider::SetRadius(float radius)
{
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height)
{
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction)
{
    // A refused value keeps the old direction, so ScaledShape can index the scale's three
    // components with it.
    if (direction < 0 || direction > 2) {
        Log::Warning("A capsule runs along x (0), y (1) or z (2), not " + std::to_string(direction) + ".");
        return;
    }
    direction_ = direction;
    ShapeChanged();
}

ColliderShape CapsuleCollider::ScaledShape(glm::vec3 scale) const
{
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Capsule;
    shape.axis = direction_;
    // Picks the two axes the capsule does not run along, wrapping past z: direction 2 gives 0 and
    // 1, so x and y.
    const float across = std::max(scale[(direction_ + 1) % 3], scale[(direction_ + 2) % 3]);
    shape.radius = Length(radius_ * across);
    shape.height = std::max(Length(height_ * scale[direction_]), 2.0f * shape.radius);
    return shape;
}

}  // namespace Zorvikon
