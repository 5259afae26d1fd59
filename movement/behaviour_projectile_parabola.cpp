/*
 * Computes a ballistic path between two objects from their current positions. The flight time
 * comes first, the launch velocity is solved from it, and positions follow from that velocity and
 * gravity. Each frame samples those positions into the trajectory, casting rays between
 * neighbouring samples when collisions matter, and passes the points to the line renderer if it is
 * in use. Nothing is cached between calls, so a moved start or target shows at once.
 */
#include "movement/behaviour_projectile_parabola.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/physics/physics_world.h"
#include "engine/render/line_renderer.h"

namespace Zorvikon {

Transform* Behaviour_ProjectileParabola::target() const
{
    Object* object = _target.Get();
    return object ? &object->transform() : nullptr;
}

Transform* Behaviour_ProjectileParabola::startPoint() const
{
    Object* object = _startPoint.Get();
    return object ? &object->transform() : nullptr;
}

float Behaviour_ProjectileParabola::Gravity() const
{
    // Only the size of the vertical gravity is used; the formulas subtract it themselves.
    return std::abs(PhysicsWorld::Of(engine()).Gravity().y);
}

float Behaviour_ProjectileParabola::FlightTime() const
{
    const Transform* start = startPoint();
    const Transform* end = target();
    // A missing end gives 0, which InitialVelocity takes as no path and returns before it
    // dereferences either point.
    if (!start || !end) return 0.0f;
    // A distance of 10 with a divider of 5 takes 2 seconds.
    return _useFixedTime ? _flightTime : glm::distance(start->Position(), end->Position()) / _parabolaDivider;
}

glm::vec3 Behaviour_ProjectileParabola::InitialVelocity() const
{
    const float time = FlightTime();
    // Written as a negated comparison so that a time that is not a number is refused too, as is
    // the infinite one a divider of 0 gives.
    if (!std::isfinite(time) || !(time > 0.0f)) return glm::vec3(0.0f);
    const glm::vec3 from = startPoint()->Position();
    const glm::vec3 to = target()->Position();
    // The horizontal offset over the time: the same as its direction times its length over
    // the time, without a direction to take of a zero offset.
    const glm::vec3 across{to.x - from.x, 0.0f, to.z - from.z};
    glm::vec3 velocity = across / time;
    // The second term makes up for what gravity takes away during the flight. With gravity 10, a
    // time of 2 and equal heights the launch is 10 upward, and PositionAt(2) is back at 10 * 2 -
    // 0.5 * 10 * 4 = 0.
    velocity.y = (to.y - from.y) / time + 0.5f * Gravity() * time;
    return velocity;
}

glm::vec3 Behaviour_ProjectileParabola::PositionAt(float seconds) const
{
    const Transform* start = startPoint();
    if (!start) return glm::vec3(0.0f);
    glm::vec3 position = start->Position() + InitialVelocity() * seconds;
    position.y -= 0.5f * Gravity() * seconds * seconds;
    return position;
}

void Behaviour_ProjectileParabola::OnFrame()
{
    // Cleared first, so a missing start or target leaves the trajectory empty, and the line with
    // it.
    _trajectory.clear();
    const Transform* start = startPoint();
    const Transform* end = target();
    if (start && end) {
        const float time = FlightTime();
        _trajectory.push_back(start->Position());
        if (std::isfinite(time) && time > 0.0f) {
            PhysicsWorld& world = PhysicsWorld::Of(engine());
            // Sample 0 is the start, already stored. A resolution of 3 gives inner points at 1/3
            // and 2/3 of the flight time.
            for (int i = 1; i < _parabolaResolution; ++i) {
                const glm::vec3 next = PositionAt(static_cast<float>(i) / static_cast<float>(_parabolaResolution) * time);
                if (_StopOnCollision) {
                    const glm::vec3 previous = _trajectory.back();
                    RaycastHit hit;
                    // The ray follows the straight chord between two samples, so a low resolution
                    // can miss a collider that the curve itself would touch.
                    if (world.Raycast(Ray(previous, next - previous), hit, glm::distance(previous, next))) {
                        _trajectory.push_back(hit.point);
                        break;
                    }
                }
                _trajectory.push_back(next);
            }
        }
        const bool noPath = !std::isfinite(time) || !(time > 0.0f);
        if (noPath || static_cast<int>(_trajectory.size()) >= _parabolaResolution) _trajectory.push_back(end->Position());
    }
    if (LineRenderer* line = _lineRenderer.Get(); line && _useLineRenderer) line->points = _trajectory;
}

}  // namespace Zorvikon
