// A character controller: an upright capsule that code moves with Move and that slides
// along what it meets instead of passing through it. The world never moves it and nothing
// pushes it; to the world it is a moving collider, so triggers see it and dynamic bodies
// bounce off it.
//
// Move(motion) sweeps the capsule along the motion; at a solid collider it stops
// `skinWidth` short of it, drops the part of the motion that goes into the surface and
// sweeps on along it, up to kMaxSlides times. A surface whose slope is within
// `slopeLimit` degrees of flat counts as ground under the capsule; one facing down counts
// as above; anything else as a side. The capsule is first pushed out of whatever moved
// into it since. Colliders on its own object and its children are not met, nor are
// triggers.
//
//   controller.Move(direction * speed * engine().time().DeltaTime());
//   if (controller.IsGrounded()) ...
//
// Velocity is the distance the last Move went over the time step it ran in (the fixed step
// inside a physics step, the frame time otherwise). No step climbing: a ledge is a wall.
#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/physics/collider.h"

namespace Zorvikon {

enum CollisionFlags : std::uint8_t {
    CollisionNone = 0,
    CollisionSides = 1,
    CollisionAbove = 2,
    CollisionBelow = 4,
};

class CharacterController : public Collider {
public:
    static constexpr int kMaxSlides = 4;

    float Radius() const { return radius_; }
    void SetRadius(float radius);
    // End to end, never shorter than the two round ends (default 2).
    float Height() const { return height_; }
    void SetHeight(float height);
    // The gap kept to what the capsule meets (default 0.02).
    float SkinWidth() const { return skinWidth_; }
    void SetSkinWidth(float skinWidth);
    // The steepest ground, in degrees (default 45).
    float SlopeLimit() const { return slopeLimit_; }
    void SetSlopeLimit(float degrees);

    // Moves by `motion` (world units) as far as the world lets it; returns where it touched.
    CollisionFlags Move(glm::vec3 motion);
    // Whether the last Move ended on ground.
    bool IsGrounded() const { return (flags_ & CollisionBelow) != 0; }
    CollisionFlags Flags() const { return flags_; }
    glm::vec3 Velocity() const { return velocity_; }

    ColliderShape ScaledShape(glm::vec3 scale) const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    float skinWidth_ = 0.02f;
    float slopeLimit_ = 45.0f;
    CollisionFlags flags_ = CollisionNone;
    glm::vec3 velocity_{0.0f};
};

}  // namespace Zorvikon
