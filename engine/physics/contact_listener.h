// What components hear of the physics world's contacts: colliders entering, staying in and
// leaving trigger volumes, and collisions beginning, continuing and ending.
//
// A component takes part by also deriving from ContactListener:
//
//   class Coin : public Component, public ContactListener {
//       void OnTriggerEnter(Collider& other) override { if (other.object().CompareTag("Player")) ... }
//   };
//
// Rules (see PhysicsWorld for when they run):
// - A pair is a trigger pair when either collider is a trigger, and needs a side that can
//   move (a body, kinematic or not, or a character controller); a collision pair needs a
//   dynamic body. Colliders of one object or one body never pair.
// - Each event goes to the enabled components of both colliders' objects (and of the body's
//   object when the body sits higher up), the side that joined the world first first.
// - Nothing goes to an object that is inactive or being destroyed, checked before every
//   single call: a coin that destroys itself on its first enter hears no second one. Enter
//   and stay are not told about such an object either.
// - A collider that leaves the world (disabled, deactivated, destroyed) while touching
//   sends exit at that moment to the sides still there.
// - Stay is told once per physics step; collision stay is not told while both sides sleep.
#pragma once

#include <array>
#include <cstddef>

#include <glm/glm.hpp>

namespace Zorvikon {

class Collider;
class Rigidbody;
class Transform;

struct ContactPoint {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};  // out of the other collider, towards the one told
    float separation = 0.0f;  // negative while the two overlap
};

// A collision as one side sees it: everything is about the other side.
struct Collision {
    static constexpr std::size_t kMaxContacts = 4;

    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the other collider's body, if any
    Transform* transform = nullptr;  // the body's, or the collider's without one
    glm::vec3 relativeVelocity{0.0f};  // the other side's velocity minus this side's
    std::array<ContactPoint, kMaxContacts> contacts{};
    std::size_t contactCount = 0;  // 0 for an exit
};

class ContactListener {
public:
    virtual ~ContactListener() = default;

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
};

}  // namespace Zorvikon
