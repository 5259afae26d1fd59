// Searching, following and walking.
#include "engine/navigation/path_agent.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/navigation/destination_setter.h"
#include "engine/navigation/path_finder.h"
#include "engine/physics/character_controller.h"

namespace Zorvikon {
namespace {

// How wide the agent counts itself when cutting across, and how far ahead (in nodes) it
// looks for a shortcut; at most this many shortcuts a frame.
constexpr float kWalkerRadius = 0.3f;
constexpr float kShortcutReach = 6.0f;
constexpr int kShortcutsPerFrame = 2;
// Closer than this to the destination counts as standing on it.
constexpr float kArrived = 1e-4f;

// Ignores height, so an agent and a destination on different levels can still count as being at
// the same place.
float FlatDistance(glm::vec3 a, glm::vec3 b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

bool IsFinite(glm::vec3 point) { return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z); }

}  // namespace

void PathAgent::SetDestination(glm::vec3 destination)
{
    // Checked before anything is stored: a NaN in x or z would make every distance comparison with
    // it false, so neither the half-node test in OnFrame nor ReachedDestination could ever pass.
    // The previous destination stays in force.
    if (!IsFinite(destination)) {
        Log::Warning("\"" + Name() + "\" was given a destination that is not a point; it is ignored.");
        return;
    }
    destination_ = destination;
    hasDestination_ = true;
}

void PathAgent::ClearDestination()
{
    hasDestination_ = false;
    hasPath_ = false;
    points_.clear();
    next_ = 0;
}

// Walk raises next_ past each point it reaches, so next_ equal to the size means that the walk is
// over. This is also true at the end of an incomplete path, which is why ReachedDestination
// measures the distance as well.
bool PathAgent::ReachedEndOfPath() const { return hasDestination_ && hasPath_ && next_ >= points_.size(); }

bool PathAgent::ReachedDestination() const
{
    return ReachedEndOfPath() && FlatDistance(transform().Position(), destination_) <= endReachedDistance;
}

std::vector<glm::vec3> PathAgent::RemainingPath() const
{
    return {points_.begin() + static_cast<std::ptrdiff_t>(std::min(next_, points_.size())), points_.end()};
}

PathFinder* PathAgent::Finder()
{
    // An empty handle is looked up again on each call, so an agent created before its path finder
    // picks it up later. The error is logged once per agent, not once per frame.
    if (!pathFinder) pathFinder = PathFinder::Find(engine());
    PathFinder* finder = pathFinder.Get();
    if (!finder && !missingFinderLogged_) {
        missingFinderLogged_ = true;
        Log::Error("\"" + Name() + "\" has no path finder to walk on.");
    }
    return finder;
}

void PathAgent::SearchPath(PathFinder& finder)
{
    const glm::vec3 position = transform().Position();
    NavigationPath path = finder.FindPath(position, destination_);
    ++searches_;
    hasPath_ = true;
    complete_ = path.complete;
    // Stays fixed until the next search, so many small moves of the destination add up against it
    // and in the end cause a new search.
    pathDestination_ = destination_;
    // Read after FindPath, which may run the first scan and raise the version. The value from
    // before would differ on the next frame and cause a needless second search.
    pathVersion_ = finder.Version();
    points_ = std::move(path.points);
    next_ = 0;
    // The agent already stands in the first node: it walks to its centre only when the way
    // on is not clear from where it is.
    if (points_.size() > 1 && finder.Graph().IsClearLine(position, points_[1], kWalkerRadius * finder.nodeSize))
        next_ = 1;
    if (!complete_) return;
    if (points_.size() > 1) {
        // The last node's centre gives way to the exact destination. An incomplete path has
        // returned above and keeps the centre as its end.
        points_.back() = destination_;
    } else {
        // With no second node to go to, the agent walks straight to the destination and not to the
        // node's centre first.
        points_.assign(1, destination_);
        next_ = 0;
    }
}

void PathAgent::FollowDestination()
{
    // Small moves of the destination move the end of a path that reaches it.
    if (!complete_ || points_.empty()) return;
    // While the last point is still ahead it is simply moved. Once it has been walked to, next_
    // equals the size, so an appended point is at once the next one to walk to.
    if (next_ < points_.size()) {
        points_.back() = destination_;
    } else if (FlatDistance(transform().Position(), destination_) > kArrived) {
        points_.push_back(destination_);
    }
}

void PathAgent::TakeShortcuts(PathFinder& finder, glm::vec3 position)
{
    const GridGraph& graph = finder.Graph();
    const float reach = kShortcutReach * graph.NodeSize();
    // Needs a point after the next one, so the last point is never skipped. With next_ at 3 and
    // both lines clear, one frame moves it to 5.
    for (int shortcut = 0; shortcut < kShortcutsPerFrame && next_ + 1 < points_.size(); ++shortcut) {
        const glm::vec3 later = points_[next_ + 1];
        // The cheap distance test comes first, so the grid is only asked about lines within reach,
        // six units for nodes of size 1.
        if (FlatDistance(position, later) > reach || !graph.IsClearLine(position, later, kWalkerRadius * graph.NodeSize()))
            return;
        ++next_;
    }
}

void PathAgent::OnFrame()
{
    // Cleared first, so a frame that returns early or does not move reports no velocity.
    velocity_ = glm::vec3(0.0f);
    if (const DestinationSetter* setter = GetComponent<DestinationSetter>(); setter && setter->IsActiveAndEnabled())
        setter->Steer(*this);
    if (!hasDestination_) return;
    PathFinder* finder = Finder();
    if (!finder) return;
    // With nodes of size 1, a destination 0.4 from where the path was made for only moves the
    // path's end, while one 0.6 away starts a new search.
    const bool stale = !hasPath_ || finder->Version() != pathVersion_ ||
                       FlatDistance(destination_, pathDestination_) > finder->nodeSize * 0.5f;
    if (stale)
        SearchPath(*finder);
    else
        FollowDestination();
    TakeShortcuts(*finder, transform().Position());
    Walk(engine().time().DeltaTime());
}

// Spends the frame's distance along the points, so a fast agent can pass several in one frame. At
// speed 5 and 0.1 seconds the budget is 0.5: a point 0.2 away uses part of it and the remaining
// 0.3 goes towards the next.
void PathAgent::Walk(float seconds)
{
    const glm::vec3 start = transform().Position();
    glm::vec3 position = start;
    float budget = std::max(maxSpeed, 0.0f) * seconds;
    while (budget > 0.0f && next_ < points_.size()) {
        // Takes the agent's own height, which keeps the walk level whatever height the path points
        // have.
        const glm::vec3 target(points_[next_].x, position.y, points_[next_].z);
        const float distance = FlatDistance(position, target);
        // Also takes a point at distance zero, so the division in the other branch never divides
        // by zero.
        if (distance <= budget) {
            position = target;
            budget -= distance;
            ++next_;
        } else {
            position += (target - position) / distance * budget;
            budget = 0.0f;
        }
    }
    glm::vec3 motion = position - start;
    if (motion == glm::vec3(0.0f)) return;
    // A character controller slides along what it meets instead of passing through it; the
    // next repath or shortcut takes it on from where it stopped.
    if (CharacterController* controller = GetComponent<CharacterController>(); controller && controller->IsActiveAndEnabled()) {
        controller->Move(motion);
        // Measured again after the move, so velocity and facing follow the way really made and not
        // the one planned.
        motion = transform().Position() - start;
    } else {
        transform().SetPosition(position);
    }
    velocity_ = seconds > 0.0f ? motion / seconds : glm::vec3(0.0f);
    TurnTowards(motion, seconds);
}

void PathAgent::TurnTowards(glm::vec3 motion, float seconds)
{
    if (turnSpeed <= 0.0f || glm::length(glm::vec2(motion.x, motion.z)) <= 0.0f) return;
    // Yaw zero faces +Z; a motion along +X gives atan2(1, 0), a turn of 90 degrees about the up
    // axis.
    const glm::quat facing = glm::angleAxis(std::atan2(motion.x, motion.z), glm::vec3(0.0f, 1.0f, 0.0f));
    const glm::quat now = transform().Rotation();
    const float angle = glm::degrees(glm::angle(glm::normalize(glm::inverse(now) * facing)));
    const float step = turnSpeed * seconds;
    // At 720 degrees per second a frame of 1/60 second allows 12 degrees, so a turn of 90 covers
    // 12/90 of the way. An angle of zero takes the first branch and is never divided by.
    transform().SetRotation(angle <= step ? facing : glm::slerp(now, facing, step / angle));
}

}  // namespace Zorvikon
