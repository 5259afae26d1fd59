/*
 * Keeps a body's settings and passes its motion on to Bullet. Enabling, disabling and switching
 * kinematic tell the PhysicsWorld, which makes or drops the entry behind entry_. Setters check
 * their input, store it, and reach Bullet only when that entry exists. Velocities are read from
 * the live rigid body, or from the stored fields when there is none. Forces and torques act on the
 * rigid body directly, while MovePosition and MoveRotation wait for the next step.
 */
#include "engine/physics/rigidbody.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/physics/physics_internal.h"

namespace Zorvikon {
namespace {

// Returns true when the caller must stop; the caller does the test and `what` completes the
// warning's sentence.
bool Refused(const Rigidbody& body, bool finite, const char* what)
{
    if (finite) return false;
    Log::Warning(std::string("The body of \"") + body.object().Name() + "\" was given " + what +
                 " that is not a number; it is ignored.");
    return true;
}

}  // namespace

// Colliders find their body when the world syncs; a body coming or going makes them look again.
void Rigidbody::OnEnabled() { PhysicsWorld::Of(engine()).BodyChanged(*this); }

void Rigidbody::OnDisabled() { PhysicsWorld::Of(engine()).BodyLeaves(*this); }

void Rigidbody::SetMass(float mass)
{
    // Written as a negation so that NaN, which fails every comparison, is refused too; isfinite is
    // then needed for infinity.
    if (!(mass > 0.0f) || !std::isfinite(mass)) {
        Log::Warning("The mass of \"" + object().Name() + "\" must be above 0; it stays " + std::to_string(mass_) + ".");
        return;
    }
    mass_ = mass;
    if (entry_) PhysicsWorld::Of(engine()).BodySettingsChanged(*this);
}

void Rigidbody::SetKinematic(bool kinematic)
{
    if (kinematic == kinematic_) return;
    kinematic_ = kinematic;
    // An inactive body only stores the flag; BodyChanged reads it when OnEnabled runs.
    if (IsActiveAndEnabled()) PhysicsWorld::Of(engine()).BodyChanged(*this);
}

void Rigidbody::SetUseGravity(bool useGravity)
{
    useGravity_ = useGravity;
    if (entry_) PhysicsWorld::Of(engine()).BodySettingsChanged(*this);
}

void Rigidbody::SetFreezeRotation(bool freeze)
{
    freezeRotation_ = freeze;
    // Clears the stored spin, which AngularVelocity() returns while there is no rigid body.
    if (freeze) angularVelocity_ = glm::vec3(0.0f);
    if (entry_) PhysicsWorld::Of(engine()).BodySettingsChanged(*this);
}

void Rigidbody::SetDrag(float drag)
{
    if (Refused(*this, std::isfinite(drag), "a drag")) return;
    // Out-of-range values are pulled in, not refused: 1.5 becomes 1 and -0.2 becomes 0. NaN had to
    // go first, as a clamp would let it through.
    drag_ = std::clamp(drag, 0.0f, 1.0f);
    if (entry_) PhysicsWorld::Of(engine()).BodySettingsChanged(*this);
}

void Rigidbody::SetAngularDrag(float drag)
{
    if (Refused(*this, std::isfinite(drag), "an angular drag")) return;
    angularDrag_ = std::clamp(drag, 0.0f, 1.0f);
    if (entry_) PhysicsWorld::Of(engine()).BodySettingsChanged(*this);
}

glm::vec3 Rigidbody::Velocity() const
{
    return entry_ && entry_->rigid ? FromBullet(entry_->rigid->getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(glm::vec3 velocity)
{
    if (Refused(*this, IsFinite(velocity), "a velocity")) return;
    velocity_ = velocity;
    if (entry_ && entry_->rigid) {
        entry_->rigid->setLinearVelocity(ToBullet(velocity));
        // Bullet does not move a sleeping body, so without waking it the new velocity would have
        // no effect yet.
        entry_->rigid->activate(true);
    }
}

glm::vec3 Rigidbody::AngularVelocity() const
{
    return entry_ && entry_->rigid ? FromBullet(entry_->rigid->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(glm::vec3 velocity)
{
    if (Refused(*this, IsFinite(velocity), "an angular velocity")) return;
    // A frozen body takes the call as a request for zero spin, and is still woken.
    if (freezeRotation_) velocity = glm::vec3(0.0f);
    angularVelocity_ = velocity;
    if (entry_ && entry_->rigid) {
        entry_->rigid->setAngularVelocity(ToBullet(velocity));
        entry_->rigid->activate(true);
    }
}

void Rigidbody::AddForce(glm::vec3 force, ForceMode mode)
{
    if (Refused(*this, IsFinite(force), "a force")) return;
    // The force is dropped, not kept for when the body becomes dynamic or active.
    if (kinematic_ || !IsActiveAndEnabled()) return;
    // A body enabled this frame joins the world at the next sync: that is now.
    if (!entry_ || !entry_->rigid) PhysicsWorld::Of(engine()).SyncTransforms();
    // Checked again because the sync may still leave the body without a rigid one.
    if (!entry_ || !entry_->rigid) return;
    btRigidBody& rigid = *entry_->rigid;
    const btVector3 value = ToBullet(force);
    // With mass 2, a value of 6 and a step of 0.02 s, Force adds 6 / 2 * 0.02 = 0.06 to the speed
    // over the step and Acceleration 0.12. Impulse adds 3 at once and VelocityChange 6, whatever
    // the mass.
    switch (mode) {
    case ForceMode::Force: rigid.applyCentralForce(value); break;
    case ForceMode::Acceleration: rigid.applyCentralForce(value * mass_); break;
    case ForceMode::Impulse: rigid.applyCentralImpulse(value); break;
    case ForceMode::VelocityChange: rigid.setLinearVelocity(rigid.getLinearVelocity() + value); break;
    }
    rigid.activate(true);
}

void Rigidbody::AddTorque(glm::vec3 torque, ForceMode mode)
{
    if (Refused(*this, IsFinite(torque), "a torque")) return;
    // A body with frozen rotation returns here, so it is neither turned nor woken.
    if (kinematic_ || freezeRotation_ || !IsActiveAndEnabled()) return;
    if (!entry_ || !entry_->rigid) PhysicsWorld::Of(engine()).SyncTransforms();
    if (!entry_ || !entry_->rigid) return;
    btRigidBody& rigid = *entry_->rigid;
    const btVector3 value = ToBullet(torque);
    // The world inertia turns an angular acceleration into the torque that makes it.
    const btMatrix3x3 inertia = rigid.getInvInertiaTensorWorld().inverse();
    switch (mode) {
    case ForceMode::Force: rigid.applyTorque(value); break;
    case ForceMode::Acceleration: rigid.applyTorque(inertia * value); break;
    case ForceMode::Impulse: rigid.applyTorqueImpulse(value); break;
    case ForceMode::VelocityChange: rigid.setAngularVelocity(rigid.getAngularVelocity() + value); break;
    }
    rigid.activate(true);
}

void Rigidbody::MovePosition(glm::vec3 position)
{
    if (Refused(*this, IsFinite(position), "a position")) return;
    // A second call before the step replaces the first target; the transform stays put until
    // ApplyRequestedMoves.
    pendingPosition_ = position;
    PhysicsWorld::Of(engine()).MoveRequested(*this);
}

void Rigidbody::MoveRotation(glm::quat rotation)
{
    // A quaternion of length zero cannot be scaled to length one, so it is refused along with the
    // non-finite ones. Others are scaled: (2, 0, 0, 0) is kept as (1, 0, 0, 0).
    if (Refused(*this, IsFinite(rotation) && glm::length(rotation) > 0.0f, "a rotation")) return;
    pendingRotation_ = glm::normalize(rotation);
    PhysicsWorld::Of(engine()).MoveRequested(*this);
}

// A requested position reads back at once, before the step has moved the transform.
glm::vec3 Rigidbody::Position() const { return pendingPosition_ ? *pendingPosition_ : transform().Position(); }

glm::quat Rigidbody::Rotation() const { return pendingRotation_ ? *pendingRotation_ : transform().Rotation(); }

bool Rigidbody::IsSleeping() const
{
    // False without a rigid body, so a kinematic or disabled body does not count as sleeping.
    return entry_ && entry_->rigid && entry_->rigid->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::WakeUp()
{
    if (entry_ && entry_->rigid) entry_->rigid->activate(true);
}

}  // namespace Zorvikon
