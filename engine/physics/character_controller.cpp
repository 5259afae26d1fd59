// Collide and slide: sweeps of the controller's capsule through the physics world.
#include "engine/physics/character_controller.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/physics/physics_world.h"

namespace Zorvikon {
namespace {

// Shorter moves than this are done.
constexpr float kLeastMove = 1e-5f;
// Rounds of pushing the capsule out of what moved into it.
constexpr int kDepenetrations = 2;

bool IsFinite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

float Length(float value) { return std::isfinite(value) ? std::abs(value) : 0.0f; }

}  // namespace

void CharacterController::SetRadius(float radius)
{
    radius_ = Length(radius);
    ShapeChanged();
}

void CharacterController::SetHeight(float height)
{
    height_ = Length(height);
    ShapeChanged();
}

void CharacterController::SetSkinWidth(float skinWidth) { skinWidth_ = Length(skinWidth); }

void CharacterController::SetSlopeLimit(float degrees) { slopeLimit_ = std::clamp(Length(degrees), 0.0f, 90.0f); }

// The wider of the two horizontal scales sets the radius, and the height is raised to fit both
// round ends. Radius 0.5 and height 2 at scale (3, 1, 1) give radius 1.5 and height 3, which is a
// ball.
ColliderShape CharacterController::ScaledShape(glm::vec3 scale) const
{
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Capsule;
    shape.axis = 1;
    shape.radius = Length(radius_ * std::max(scale.x, scale.z));
    shape.height = std::max(Length(height_ * scale.y), 2.0f * shape.radius);
    return shape;
}

CollisionFlags CharacterController::Move(glm::vec3 motion)
{
    // The early return leaves position and velocity alone and hands back the flags of the previous
    // move.
    if (!IsFinite(motion)) {
        Log::Warning("The character \"" + object().Name() + "\" was asked to move by a distance that is not a number; it stays.");
        return flags_;
    }
    PhysicsWorld& world = PhysicsWorld::Of(engine());
    Transform& transform = this->transform();
    const ColliderShape shape = ScaledShape(glm::abs(transform.LossyScale()));
    // The identity rotation keeps the capsule vertical however the object is turned.
    const glm::quat upright(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::vec3 start = glm::vec3(transform.LocalToWorld() * glm::vec4(Center(), 1.0f));
    glm::vec3 at = start;
    for (int round = 0; round < kDepenetrations; ++round) {
        // A push out of one collider may end inside another, hence a second round; a zero push
        // ends the rounds early.
        const glm::vec3 push = world.ComputePenetration(shape, at, upright, LayerMask::Everything(), &object());
        if (glm::dot(push, push) == 0.0f) break;
        at += push;
    }

    const float groundCosine = std::cos(glm::radians(slopeLimit_));
    const glm::vec3 asked = motion;
    // Touches add up over all the sweeps, so one move can report ground and a side together.
    unsigned flags = CollisionNone;
    glm::vec3 remaining = motion;
    for (int slide = 0; slide < kMaxSlides; ++slide) {
        const float length = glm::length(remaining);
        if (length < kLeastMove) break;
        RaycastHit hit;
        if (!world.ShapeCast(shape, at, at + remaining, upright, hit, LayerMask::Everything(), QueryTriggers::Ignore,
                             &object())) {
            at += remaining;
            break;
        }
        const glm::vec3 direction = remaining / length;
        // A hit nearer than the skin width gives no travel rather than a step backwards, and the
        // whole length is left for the slide.
        const float travel = std::max(0.0f, hit.distance - skinWidth_);
        at += direction * travel;
        remaining = direction * (length - travel);
        const glm::vec3 normal = hit.normal;
        if (normal.y >= groundCosine) {
            flags |= CollisionBelow;
            // Ground holds the capsule up: what went down is spent, and the way along goes
            // up or down the slope at the same pace across.
            const glm::vec3 across(remaining.x, 0.0f, remaining.z);
            // The height is chosen so that the result lies in the surface. With normal (0.6, 0.8,
            // 0) and across (1, 0, 0), y becomes -0.6 / 0.8 = -0.75, so the capsule follows the
            // slope down and keeps its full horizontal distance.
            remaining = across - glm::vec3(0.0f, glm::dot(across, normal) / normal.y, 0.0f);
        } else {
            flags |= normal.y <= -groundCosine ? CollisionAbove : CollisionSides;
            // Walls, ceilings and slopes that are too steep take away the part along the normal,
            // so unlike on ground the slide gets shorter.
            remaining -= normal * glm::dot(remaining, normal);
        }
        // Nothing left that still goes the asked way: a corner.
        if (glm::dot(remaining, asked) <= 0.0f) break;
    }

    flags_ = static_cast<CollisionFlags>(flags);
    // Includes the push out of overlaps, so even a zero motion can move the object and give it a
    // velocity.
    const glm::vec3 moved = at - start;
    const float seconds = engine().time().StepSeconds();
    velocity_ = seconds > 0.0f ? moved / seconds : glm::vec3(0.0f);
    if (moved != glm::vec3(0.0f)) {
        // The displacement is added instead of assigning the capsule's position, because the
        // capsule's centre may be offset from the object's origin.
        transform.SetPosition(transform.Position() + moved);
        world.SweptMove(*this);
    }
    return flags_;
}

}  // namespace Zorvikon
