// The agent's decisions: searching, following, arriving, cooling down and wandering.
#include "agents/behaviour_agent.h"

#include <cmath>

#include "agents/manager_agents.h"
#include "core/game_manager.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/navigation/destination_setter.h"
#include "engine/navigation/path_agent.h"
#include "engine/navigation/path_finder.h"
#include "engine/transform.h"

using namespace Zorvikon;

namespace {

// A wander point's object, gone after its life.
class WanderPointLifetime : public Component {
public:
    void Expire(float seconds)
    {
        CallLater("Expire", seconds, [this] { engine().Destroy(object()); });
    }
};

}  // namespace

void Behaviour_Agent::OnFirstFrame() { Setup(); }

void Behaviour_Agent::Setup()
{
    if (!_pathAgent) _pathAgent = GetComponent<PathAgent>();
    if (!_destinationSetter) _destinationSetter = GetComponent<DestinationSetter>();
    if (PathAgent* walker = _pathAgent.Get()) walker->maxSpeed = _moveSpeed;
    _lastReached = object();

    Manager_Agents* manager = Manager_Agents::instance.Get(*this);
    if (!manager) {
        Log::Error("The agent \"" + Name() + "\" found no agents manager; it stays where it is.");
        return;
    }
    // Set only once a manager is found: OnFrame tests it, so an agent without a manager makes no
    // distance checks either.
    _setUp = true;
    switch (manager->findMethod()) {
    case Manager_Agents::FindMethod::Weight:
        CallRepeating("FindTarget", 0.5f, _rateFindTime, [this] { FindTargetWithWeight(); });
        break;
    case Manager_Agents::FindMethod::CustomMethod:
        CallRepeating("FindTarget", 0.5f, _rateFindTime, [this] { FindTargetWithCustomMethod(); });
        break;
    case Manager_Agents::FindMethod::DistanceAndWeights:  // weights do not enter it
    case Manager_Agents::FindMethod::Distance:
    default: CallRepeating("FindTarget", 0.5f, _rateFindTime, [this] { FindTargetWithDistance(); }); break;
    }
    CallRepeating("FreeWalking", 0.1f, _changeRandomDirectionTime, [this] { FreeWalking(); });
    CallRepeating("CheckIsMoving", 0.1f, _timeoutStopped, [this] { CheckIsMoving(); });
    _onFoundTarget.AddListener({this, &Behaviour_Agent::DisableLookingForTargets});
    if (GameManager* game = GameManager::instance.Get(*this)) {
        _onWin = game->OnWin.Subscribe({this, &Behaviour_Agent::DisableAi});
        _onLose = game->OnLose.Subscribe({this, &Behaviour_Agent::DisableAi});
    }
}

void Behaviour_Agent::OnFrame()
{
    if (_setUp) CheckDistanceBetweenTarget();
}

void Behaviour_Agent::OnDisabled()
{
    CancelAllCalls();
    StopRoutine(_coolDown);
}

void Behaviour_Agent::SetDestination(Transform* target)
{
    DestinationSetter* setter = _destinationSetter.Get();
    if (!setter) return;
    if (target)
        setter->target = target->object();
    else
        setter->target.Reset();
}

Object* Behaviour_Agent::Destination() const
{
    const DestinationSetter* setter = _destinationSetter.Get();
    Object* target = setter ? setter->target.Get() : nullptr;
    return target && !target->IsPendingDestroy() ? target : nullptr;
}

void Behaviour_Agent::FindTargetWithDistance()
{
    if (!_lookingForTarget || _inReachedCoolDown) return;
    Manager_Agents* manager = Manager_Agents::instance.Get(*this);
    if (!manager) return;
    const glm::vec3 position = transform().Position();
    // Starts beyond the detection range, so it never shuts out a target within it. With a range of
    // 20 it starts at 21, targets at 12 and 8 leave 8, and one at exactly 20 is passed over.
    float best = _distanceDetection + 1.0f;
    Transform* candidate = &transform();
    for (const Handle<Object>& entry : manager->GetTargets()) {
        Transform& target = entry.Get()->transform();
        const float distance = glm::distance(position, target.Position());
        if (distance < _distanceDetection && &target != &transform() && distance < best) {
            best = distance;
            candidate = &target;
        }
    }
    // The agent's own transform here means that nothing was found. Following waits until the loop
    // is over because it invokes listeners, and one that added or removed a target would change
    // the list being walked.
    if (candidate != &transform() && IsValid()) TryToFollowTarget(*candidate);
}

void Behaviour_Agent::FindTargetWithWeight()
{
    if (!_lookingForTarget || _inReachedCoolDown) return;
    Manager_Agents* manager = Manager_Agents::instance.Get(*this);
    if (!manager) return;
    Transform* candidate = manager->GetTargetWithWeight();
    // The draw takes no account of distance. If it gives the agent's own object, this search ends
    // without a target instead of drawing again.
    if (candidate && candidate != &transform() && IsValid()) TryToFollowTarget(*candidate);
}

void Behaviour_Agent::TryToFollowTarget(Transform& target)
{
    // With the default of 10, the draws 0 to 10 pass, which is 11 in 100; any higher draw leaves
    // the destination as it is until a later search.
    if (static_cast<float>(engine().random().Range(0, 100)) > _probabilityToFollow) return;
    // The target's object outlives this frame even if a listener destroys it.
    Handle<Object> followed(target.object());
    _onFoundTarget.Invoke();
    if (Object* still = followed.Get()) SetDestination(&still->transform());
}

void Behaviour_Agent::DisableLookingForTargets()
{
    _lookingForTarget = false;
    // An arrival can reopen the search while the earlier call is still pending. Left in place,
    // that call would end the new pursuit's pause in searching too early.
    CancelCall("EnableLookingForTargets");
    CallLater("EnableLookingForTargets", _followTargetTime, [this] { EnableLookingForTargets(); });
}

void Behaviour_Agent::EnableLookingForTargets()
{
    _onLostTarget.Invoke();
    _lookingForTarget = true;
}

void Behaviour_Agent::CheckDistanceBetweenTarget()
{
    const Object* target = Destination();
    if (!target) return;
    // An inactive target counts as reached at any distance, so the agent lets go of it. Wander
    // points pass through here as well and start the same cool-down.
    if (glm::distance(transform().Position(), target->transform().Position()) < _distanceToReach ||
        !target->ActiveInHierarchy())
        ReachTarget();
}

void Behaviour_Agent::CheckIsMoving()
{
    const glm::vec3 position = transform().Position();
    // Measured against the previous check, not the previous frame: by default, less than 0.2 units
    // in 0.5 seconds is handled like an arrival, even without a destination. _lastPosition starts
    // at a height of -100, so an agent near the ground is not taken for stuck at its first check.
    if (glm::distance(_lastPosition, position) < _stoppedDistanceCheckThreshold) ReachTarget();
    _lastPosition = position;
}

void Behaviour_Agent::ReachTarget()
{
    // Listeners run while Destination still gives the reached object. It is read only afterwards,
    // as a listener may destroy that object, and before SetDestination clears it.
    _onReachTarget.Invoke();
    if (Manager_Agents* manager = Manager_Agents::instance.Get(*this)) manager->CheckTargetsNulls();
    if (Object* reached = Destination())
        _lastReached = *reached;
    else
        _lastReached.Reset();
    SetDestination(nullptr);
    // An earlier cool-down that is still waiting would clear the flag in the middle of the new
    // one.
    StopRoutine(_coolDown);
    _coolDown = StartRoutine(NotFollowLastReached());
}

Routine Behaviour_Agent::NotFollowLastReached()
{
    // Has to be on before FreeWalking, which does nothing otherwise; the cool-down flag is what
    // holds the searches back meanwhile.
    _lookingForTarget = true;
    _inReachedCoolDown = true;
    FreeWalking();
    co_await WaitSeconds(static_cast<double>(_reachedCoolDownDuration));
    _inReachedCoolDown = false;
}

void Behaviour_Agent::FreeWalking()
{
    if (_lookingForTarget) SetDestination(&RandomTarget());
}

glm::vec3 Behaviour_Agent::WanderPoint(float drawnX, float drawnZ) const
{
    // Without a path finder both sizes stay 0, and the limits below then zero every coordinate, so
    // the point is the origin.
    int width = 0;
    int depth = 0;
    Manager_Agents* manager = Manager_Agents::instance.Get(*this);
    PathFinder* finder = manager ? manager->pathFinder() : nullptr;
    if (!finder) finder = PathFinder::Find(engine());
    if (finder) {
        width = finder->Graph().Width();
        depth = finder->Graph().Depth();
    }
    // A draw on the origin itself has no direction: the point is the origin, not NaN.
    const glm::vec3 drawn(drawnX, 0.0f, drawnZ);
    const float length = glm::length(drawn);
    const glm::vec3 direction = length > 0.0f && std::isfinite(length) ? drawn / length : glm::vec3(0.0f);
    // For a draw of (3, 4), a distance of 35 and a grid of 50 by 50, the direction is (0.6, 0.8)
    // and the point (21, 28). The limit is 25 - 1 = 24, so x stays 21 and z becomes 0.
    const auto within = [](float value, int nodes) {
        const int half = nodes / 2;
        return value > static_cast<float>(half - 1) || value < static_cast<float>(1 - half) ? 0.0f : value;
    };
    return {within(direction.x * _distanceMoveRandom, width), 0.0f, within(direction.z * _distanceMoveRandom, depth)};
}

Transform& Behaviour_Agent::RandomTarget()
{
    const glm::vec3 position = transform().Position();
    Random& random = engine().random();
    const float x = random.Range(position.x - _radiusRandomMoviment, position.x + _radiusRandomMoviment);
    const float z = random.Range(position.z - _radiusRandomMoviment, position.z + _radiusRandomMoviment);
    Object& point = engine().CreateObject("Wander Point");
    point.transform().SetPosition(WanderPoint(x, z));
    // One second longer than the wander interval, 6 against 5 by default, so the point is still
    // there when the next wander step replaces it, and old points do not pile up.
    point.AddComponent<WanderPointLifetime>().Expire(_changeRandomDirectionTime + 1.0f);
    return point.transform();
}

void Behaviour_Agent::DisableAi()
{
    // Disabling this component cancels its calls and its cool-down, but the walker and the setter
    // are components of their own and have to be switched off separately.
    SetEnabled(false);
    if (PathAgent* walker = _pathAgent.Get()) walker->SetEnabled(false);
    if (DestinationSetter* setter = _destinationSetter.Get()) setter->SetEnabled(false);
}
