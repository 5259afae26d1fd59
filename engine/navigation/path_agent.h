// A path agent walks its object to a destination over the scene's path finder, at up to
// `maxSpeed` world units per second, turning to face the way it walks. An enabled
// CharacterController on the object is moved instead of the transform, so the walk slides
// along what the grid does not know of.
//
// The path is searched when a destination is set, again when the destination moves more
// than half a node from where the path was made for, and when the grid is scanned again.
// Walking keeps the object's height; it takes the node centres one after the other,
// cutting straight across to a later one where the way there is clear. A path that reaches
// the destination's node ends on the destination itself; otherwise the agent stops as near
// to it as the grid lets it. An enabled DestinationSetter on the object sets the
// destination at the start of each frame step.
//
//   agent.maxSpeed = 3.0f;
//   agent.SetDestination(counter.Position());
//   if (agent.ReachedDestination()) ...
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/component.h"
#include "engine/handle.h"

namespace Zorvikon {

class PathFinder;

class PathAgent : public Component {
public:
    float maxSpeed = 5.0f;
    float endReachedDistance = 0.2f;
    // Degrees per second; 0 leaves the rotation alone.
    float turnSpeed = 720.0f;
    // The engine's first path finder when left empty.
    Handle<PathFinder> pathFinder;

    // A destination that is not a finite point is refused with a warning.
    void SetDestination(glm::vec3 destination);
    void ClearDestination();
    bool HasDestination() const { return hasDestination_; }
    glm::vec3 Destination() const { return destination_; }

    // Standing at the end of the path searched for the destination.
    bool ReachedEndOfPath() const;
    // ...and that end is within endReachedDistance of the destination (on the ground plane).
    bool ReachedDestination() const;
    // The distance the last frame's walk went over that frame's time.
    glm::vec3 Velocity() const { return velocity_; }
    // The points still ahead, the one walked to first.
    std::vector<glm::vec3> RemainingPath() const;
    int PathsSearched() const { return searches_; }

protected:
    void OnFrame() override;
    void OnDisabled() override { velocity_ = glm::vec3(0.0f); }

private:
    PathFinder* Finder();
    void SearchPath(PathFinder& finder);
    void FollowDestination();
    void TakeShortcuts(PathFinder& finder, glm::vec3 position);
    void Walk(float seconds);
    void TurnTowards(glm::vec3 motion, float seconds);

    bool hasDestination_ = false;
    glm::vec3 destination_{0.0f};
    bool hasPath_ = false;
    bool complete_ = false;
    glm::vec3 pathDestination_{0.0f};
    std::uint64_t pathVersion_ = 0;
    std::vector<glm::vec3> points_;
    std::size_t next_ = 0;
    glm::vec3 velocity_{0.0f};
    int searches_ = 0;
    bool missingFinderLogged_ = false;
};

}  // namespace Zorvikon
