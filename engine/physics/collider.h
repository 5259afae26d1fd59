// Colliders: the shapes the physics world knows an object by. A collider sits on its
// object's layer, at `Center` in the object's own space, sized by the object's scale, and
// moves with the object. A trigger is found by queries and reports what enters, stays in
// and leaves it (see ContactListener), but never blocks anything.
//
// A collider belongs to the nearest enabled Rigidbody on its object or a parent (its
// attached body); without one it is static (a character controller moves all the same).
#pragma once

#include <glm/glm.hpp>

#include "engine/component.h"

namespace Zorvikon {

class Rigidbody;
struct PhysicsEntry;

// A collider's shape in world units, as the physics world builds it.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule };
    Kind kind = Kind::Box;
    glm::vec3 halfExtents{0.0f};  // box
    float radius = 0.0f;          // sphere, capsule
    float height = 0.0f;          // capsule, end to end
    int axis = 1;                 // capsule: 0 x, 1 y, 2 z
    friend bool operator==(const ColliderShape&, const ColliderShape&) = default;
};

class Collider : public Component {
public:
    glm::vec3 Center() const { return center_; }
    void SetCenter(glm::vec3 center);
    bool IsTrigger() const { return isTrigger_; }
    void SetTrigger(bool isTrigger);

    // The nearest enabled body on this object or a parent; nullptr for a static collider.
    Rigidbody* AttachedRigidbody() const;

    // The shape at the given world scale of the object (each component not negative).
    virtual ColliderShape ScaledShape(glm::vec3 scale) const = 0;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    // Subclasses call this when their size changes, so the world rebuilds the shape.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    glm::vec3 center_{0.0f};
    bool isTrigger_ = false;
    PhysicsEntry* entry_ = nullptr;  // while registered with the world
};

// A box of `Size` (default 1 x 1 x 1).
class BoxCollider : public Collider {
public:
    glm::vec3 Size() const { return size_; }
    void SetSize(glm::vec3 size);
    ColliderShape ScaledShape(glm::vec3 scale) const override;

private:
    glm::vec3 size_{1.0f};
};

// A ball of `Radius` (default 0.5), scaled by the largest scale of its object.
class SphereCollider : public Collider {
public:
    float Radius() const { return radius_; }
    void SetRadius(float radius);
    ColliderShape ScaledShape(glm::vec3 scale) const override;

private:
    float radius_ = 0.5f;
};

// A cylinder with round ends along an axis of the object (default y), `Height` from end
// to end (default 2) and `Radius` (default 0.5); never shorter than its two round ends.
class CapsuleCollider : public Collider {
public:
    float Radius() const { return radius_; }
    void SetRadius(float radius);
    float Height() const { return height_; }
    void SetHeight(float height);
    // 0: x, 1: y, 2: z; other values are refused with a warning.
    int Direction() const { return direction_; }
    void SetDirection(int direction);
    ColliderShape ScaledShape(glm::vec3 scale) const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace Zorvikon
