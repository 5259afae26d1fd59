// The path of a throw from a start point to a target under the world's gravity, rebuilt
// every frame: a flight time (fixed, or the distance over a divider), the launch velocity
// that lands on the target in that time, and the points along the way at the resolution
// asked (the start, then the inner points, then the target), stopped at the first
// collider in the way when asked, and drawn by a line renderer when there is one.
//
// A flight time that is not above 0 (start on the target, a time or divider of 0) has no
// path: the velocity is zero and the trajectory is the start and the target.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/component.h"
#include "engine/handle.h"

namespace Zorvikon {

class LineRenderer;
class Object;
class Transform;

class Behaviour_ProjectileParabola : public Component {
public:
    Handle<Object> _target;
    Handle<Object> _startPoint;
    int _parabolaResolution = 3;
    bool _useFixedTime = false;
    bool _StopOnCollision = false;
    Handle<LineRenderer> _lineRenderer;
    bool _useLineRenderer = false;
    float _flightTime = 1.0f;
    float _parabolaDivider = 1.0f;

    Transform* target() const;
    Transform* startPoint() const;
    const std::vector<glm::vec3>& trajectory() const { return _trajectory; }
    void SetTarget(Object* newTarget) { _target = newTarget; }
    void SetStartPoint(Object* newStartPoint) { _startPoint = newStartPoint; }

    glm::vec3 InitialVelocity() const;
    // The point the throw is at `seconds` after leaving the start.
    glm::vec3 PositionAt(float seconds) const;

protected:
    void OnFrame() override;

private:
    float FlightTime() const;
    float Gravity() const;

    std::vector<glm::vec3> _trajectory;
};

}  // namespace Zorvikon
