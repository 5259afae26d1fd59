// A crowd member's brain: it wanders to random points on the agents' grid, looks for a
// target now and then (by distance or by weight, as the agents manager says), follows one
// with some probability, and reports finding, losing and reaching it. After any arrival it
// cools down: it keeps wandering but does not look for targets.
//
// Walking is left to the PathAgent on the same object; the agent points its
// DestinationSetter at the target or wander point (empty: no destination). Its periodic
// steps are calls by name set up on the first frame: the search (after 0.5 s, then every
// _rateFindTime), wandering (after 0.1 s, then every _changeRandomDirectionTime) and the
// stuck check (after 0.1 s, then every _timeoutStopped). Disabling the agent cancels them
// and enabling it again does not set them up again. A win or a loss of the game disables
// the agent and its walking.
#pragma once

#include <glm/glm.hpp>

#include "engine/callback_list.h"
#include "engine/component.h"
#include "engine/connection.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/routine.h"

namespace Zorvikon {
class DestinationSetter;
class PathAgent;
class Transform;
}  // namespace Zorvikon

class Behaviour_Agent : public Zorvikon::Component {
public:
    float _moveSpeed = 3.0f;
    float _distanceDetection = 20.0f;
    float _rateFindTime = 0.3f;
    float _followTargetTime = 10.0f;
    float _changeRandomDirectionTime = 5.0f;
    float _timeoutStopped = 0.5f;
    float _stoppedDistanceCheckThreshold = 0.2f;
    // Follows when a draw of 0 to 99 is at most this.
    float _probabilityToFollow = 10.0f;
    float _distanceToReach = 1.0f;
    float _reachedCoolDownDuration = 5.0f;
    float _distanceMoveRandom = 35.0f;
    Zorvikon::Handle<Zorvikon::PathAgent> _pathAgent;
    Zorvikon::Handle<Zorvikon::DestinationSetter> _destinationSetter;
    float _radiusRandomMoviment = 10.0f;

    float moveSpeed() const { return _moveSpeed; }
    Zorvikon::WiredEvent<>& onFoundTarget() { return _onFoundTarget; }
    Zorvikon::WiredEvent<>& onLostTarget() { return _onLostTarget; }
    Zorvikon::WiredEvent<>& onReachTarget() { return _onReachTarget; }

    // Heads for `target` at once (nullptr: no destination).
    void SetDestination(Zorvikon::Transform* target);
    // The object headed for, if any and still there.
    Zorvikon::Object* Destination() const;
    Zorvikon::Object* LastReached() const { return _lastReached.Get(); }
    bool IsLookingForTarget() const { return _lookingForTarget; }
    bool IsInReachedCoolDown() const { return _inReachedCoolDown; }

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisabled() override;

    // Extension points, as the system has them.
    virtual void CheckIsMoving();
    virtual void FindTargetWithCustomMethod() {}
    virtual void TryToFollowTarget(Zorvikon::Transform& target);
    virtual bool IsValid() { return true; }
    virtual void FreeWalking();

private:
    void Setup();
    void FindTargetWithDistance();
    void FindTargetWithWeight();
    void CheckDistanceBetweenTarget();
    void ReachTarget();
    void DisableLookingForTargets();
    void EnableLookingForTargets();
    void DisableAi();
    Zorvikon::Routine NotFollowLastReached();
    Zorvikon::Transform& RandomTarget();
    // The direction from the origin to the drawn point, this far out, each coordinate
    // zeroed where it leaves the grid's inner part.
    glm::vec3 WanderPoint(float drawnX, float drawnZ) const;

    Zorvikon::Handle<Zorvikon::Object> _lastReached;
    glm::vec3 _lastPosition{0.0f, -100.0f, 0.0f};
    bool _lookingForTarget = true;
    bool _inReachedCoolDown = false;
    Zorvikon::WiredEvent<> _onFoundTarget;
    Zorvikon::WiredEvent<> _onLostTarget;
    Zorvikon::WiredEvent<> _onReachTarget;
    Zorvikon::RoutineId _coolDown = 0;
    Zorvikon::ScopedConnection _onWin;
    Zorvikon::ScopedConnection _onLose;
    bool _setUp = false;
};
