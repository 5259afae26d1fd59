// A body: the colliders on its object (and on children without a nearer body) move as one
// and are found through it (`Collider::AttachedRigidbody`, a hit's `rigidbody`).
//
// Dynamic (the default): the world moves it. Gravity pulls it (unless UseGravity is off),
// forces and velocities push it, its solid colliders make one shape that collides, and after
// each step its pose is written back to its object's transform. It turns about its object's
// origin. Setting its transform moves it there (a teleport: its velocity stays).
//
// Kinematic: it follows every move the code makes to its transform and the world never
// moves it; MovePosition moves it at the next step with a velocity, so what it meets is
// pushed.
//
//   Rigidbody& body = crate.AddComponent<Rigidbody>();
//   body.SetMass(4.0f);
//   body.AddForce({0, 0, 10}, ForceMode::Impulse);
//
// A value that is not a number (a force, a velocity, a position) is refused with a warning:
// nothing that is not a number ever reaches the world or a transform.
#pragma once

#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/component.h"

namespace Zorvikon {

struct BodyEntry;

// How AddForce and AddTorque read their vector: a force (newtons over the step) or an
// acceleration (the same whatever the mass), applied over the next step; an impulse or a
// change of velocity, applied at once.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

class Rigidbody : public Component {
public:
    // Kilograms, above 0 (default 1).
    float Mass() const { return mass_; }
    void SetMass(float mass);
    bool IsKinematic() const { return kinematic_; }
    void SetKinematic(bool kinematic);
    bool UseGravity() const { return useGravity_; }
    void SetUseGravity(bool useGravity);
    // Keeps the body upright: forces and contacts never turn it (code still may).
    bool FreezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);
    // Share of velocity lost per second, 0 (default) or more; angular default 0.05.
    float Drag() const { return drag_; }
    void SetDrag(float drag);
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);

    // World units per second; radians per second about each world axis.
    glm::vec3 Velocity() const;
    void SetVelocity(glm::vec3 velocity);
    glm::vec3 AngularVelocity() const;
    void SetAngularVelocity(glm::vec3 velocity);

    void AddForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(glm::vec3 torque, ForceMode mode = ForceMode::Force);

    // Where the body goes at the next step (then its transform follows).
    void MovePosition(glm::vec3 position);
    void MoveRotation(glm::quat rotation);
    // The body's place: where MovePosition sends it, else its transform's.
    glm::vec3 Position() const;
    glm::quat Rotation() const;

    // A dynamic body at rest for a while sleeps until something touches or pushes it.
    bool IsSleeping() const;
    void WakeUp();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class PhysicsWorld;
    // Dynamic and live: its place in the world.
    BodyEntry* entry_ = nullptr;
    float mass_ = 1.0f;
    bool kinematic_ = false;
    bool useGravity_ = true;
    bool freezeRotation_ = false;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    // Kept while the body is out of the world, and handed to it when it joins.
    glm::vec3 velocity_{0.0f};
    glm::vec3 angularVelocity_{0.0f};
    std::optional<glm::vec3> pendingPosition_;
    std::optional<glm::quat> pendingRotation_;
};

}  // namespace Zorvikon
