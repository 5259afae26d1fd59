// The scan and the searches.
#include "engine/navigation/path_finder.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/navigation/obstacle_shapes.h"
#include "engine/physics/physics_world.h"

namespace Zorvikon {

PathFinder* PathFinder::Find(Engine& engine) { return engine.FindComponentOfType<PathFinder>(); }

void PathFinder::Scan()
{
    // Starts from a new graph because the loop below only ever blocks nodes; obstacles that have
    // gone would otherwise leave their marks.
    graph_ = GridGraph(width, depth, nodeSize, transform().Position());
    ++scans_;
    ++version_;
    const float size = graph_.NodeSize();
    const float bottom = graph_.Center().y + groundClearance;
    const float top = graph_.Center().y + obstacleHeight;
    // With no height between clearance and top there is nothing to test, so no node is blocked,
    // yet the scan still counts and raises the version.
    if (top <= bottom) return;
    // Half the width of a node's column: size 1 and diameter 0.9 give 0.45.
    const float column = size * std::max(collisionDiameter, 0.0f) * 0.5f;

    // One query finds what stands anywhere on the grid; each find then blocks the nodes
    // under its bounds that its shape really touches.
    const glm::vec3 half(static_cast<float>(graph_.Width()) * size * 0.5f + column, (top - bottom) * 0.5f,
                         static_cast<float>(graph_.Depth()) * size * 0.5f + column);
    const glm::vec3 middle(graph_.Center().x, (top + bottom) * 0.5f, graph_.Center().z);
    std::vector<Collider*> found = PhysicsWorld::Of(engine()).OverlapBox(
        middle, half, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), obstacleLayers, QueryTriggers::Ignore);
    for (const Collider* collider : found) {
        const PlacedShape placed = PlacedShapeOf(*collider);
        const Bounds bounds = BoundsOf(placed);
        // The bounds grow by half a column because a node's box can touch the shape while its
        // centre lies outside the bounds.
        const glm::ivec2 low = graph_.NodeOf(bounds.Min() - glm::vec3(column));
        const glm::ivec2 high = graph_.NodeOf(bounds.Max() + glm::vec3(column));
        for (int z = low.y; z <= high.y; ++z)
            for (int x = low.x; x <= high.x; ++x) {
                const glm::ivec2 node(x, z);
                // A node blocked by an earlier collider needs no second shape test.
                if (!graph_.IsWalkable(node)) continue;
                const glm::vec3 at = graph_.PositionOf(node);
                const Bounds box{{at.x, (top + bottom) * 0.5f, at.z}, {column, (top - bottom) * 0.5f, column}};
                if (Touches(placed, box)) graph_.SetWalkable(node, false);
            }
    }
}

const GridGraph& PathFinder::Graph()
{
    if (scans_ == 0) Scan();
    return graph_;
}

NavigationPath PathFinder::FindPath(glm::vec3 from, glm::vec3 to)
{
    const GridGraph& graph = Graph();
    NavigationPath path;
    const glm::ivec2 destination = graph.NodeOf(to);
    glm::ivec2 goal = destination;
    // When no walkable node is found in range, the search still runs and its result decides what
    // path comes back.
    if (!graph.IsWalkable(goal)) graph.NearestWalkable(destination, goal, destinationSnapNodes);
    const GridPath found = search_.Find(graph, graph.NodeOf(from), goal);
    // A snapped goal differs from the destination's node, so the path is incomplete even when the
    // search reaches that goal. This keeps PathAgent from walking on into the blocked node.
    path.complete = found.complete && goal == destination && graph.IsInside(to);
    path.points.reserve(found.nodes.size());
    for (glm::ivec2 node : found.nodes) path.points.push_back(graph.PositionOf(node));
    return path;
}

}  // namespace Zorvikon
