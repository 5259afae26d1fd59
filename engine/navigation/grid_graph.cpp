// Grid geometry and node states.
#include "engine/navigation/grid_graph.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Zorvikon {

// Converts between world points and grid nodes, keeps a walkable flag per node, and answers
// nearest-node and straight-line queries from those flags. NodeOf and PositionOf are the two
// directions of the mapping, and IsClearLine samples a line through IsInside and NodeOf. Nodes
// start walkable, and changes to the flags raise version_. The constructor replaces unusable sizes
// first, and the flag array is sized from width_ and depth_, which must therefore stay declared
// ahead of it.
GridGraph::GridGraph(int width, int depth, float nodeSize, glm::vec3 center)
    : width_(std::max(width, 1)),
      depth_(std::max(depth, 1)),
      nodeSize_(std::isfinite(nodeSize) && nodeSize > 0.0f ? nodeSize : 1.0f),
      center_(center),
      walkable_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(depth_), 1)
{
}

glm::ivec2 GridGraph::NodeOf(glm::vec3 world) const
{
    const auto along = [this](float offset, int count) {
        // With 4 nodes of size 1, offset -1.5 gives floor(-1.5 + 2) = 0, and offset 2, the far
        // edge, gives 4, clamped to 3. The clamp comes before the cast because converting an
        // out-of-range float to int is undefined; NaN or infinity gives node 0.
        const float cell = std::floor(offset / nodeSize_ + static_cast<float>(count) * 0.5f);
        if (!std::isfinite(cell)) return 0;
        return static_cast<int>(std::clamp(cell, 0.0f, static_cast<float>(count - 1)));
    };
    return {along(world.x - center_.x, width_), along(world.z - center_.z, depth_)};
}

bool GridGraph::IsInside(glm::vec3 world) const
{
    const float halfWidth = static_cast<float>(width_) * nodeSize_ * 0.5f;
    const float halfDepth = static_cast<float>(depth_) * nodeSize_ * 0.5f;
    return std::abs(world.x - center_.x) <= halfWidth && std::abs(world.z - center_.z) <= halfDepth;
}

glm::vec3 GridGraph::PositionOf(glm::ivec2 node) const
{
    return center_ + glm::vec3((static_cast<float>(node.x) - static_cast<float>(width_ - 1) * 0.5f) * nodeSize_, 0.0f,
                               (static_cast<float>(node.y) - static_cast<float>(depth_ - 1) * 0.5f) * nodeSize_);
}

void GridGraph::SetWalkable(glm::ivec2 node, bool walkable)
{
    if (!Contains(node)) return;
    std::uint8_t& state = walkable_[IndexOf(node)];
    // Setting a node to the state it already has leaves the version alone, so existing paths do
    // not look stale.
    if ((state != 0) == walkable) return;
    state = walkable ? 1 : 0;
    ++version_;
}

void GridGraph::SetAllWalkable(bool walkable)
{
    std::fill(walkable_.begin(), walkable_.end(), walkable ? 1 : 0);
    ++version_;
}

bool GridGraph::NearestWalkable(glm::ivec2 node, glm::ivec2& found, int maxRings) const
{
    node = glm::clamp(node, glm::ivec2(0), glm::ivec2(width_ - 1, depth_ - 1));
    if (IsWalkable(node)) {
        found = node;
        return true;
    }
    // A node of ring k lies at least k away, so once a ring starts beyond the best found
    // nothing nearer can follow.
    float best = std::numeric_limits<float>::infinity();
    // A diagonal find in ring 3 is about 4.24 away, so ring 4 is still searched: its straight
    // neighbours are only 4 away.
    for (int ring = 1; ring <= maxRings && static_cast<float>(ring) < best; ++ring)
        for (int dz = -ring; dz <= ring; ++dz)
            for (int dx = -ring; dx <= ring; ++dx) {
                if (std::max(std::abs(dx), std::abs(dz)) != ring) continue;
                const glm::ivec2 candidate = node + glm::ivec2(dx, dz);
                const float distance = glm::length(glm::vec2(static_cast<float>(dx), static_cast<float>(dz)));
                if (distance < best && IsWalkable(candidate)) {
                    best = distance;
                    found = candidate;
                }
            }
    return std::isfinite(best);
}

bool GridGraph::IsClearLine(glm::vec3 from, glm::vec3 to, float radius) const
{
    const glm::vec2 start(from.x, from.z);
    const glm::vec2 along = glm::vec2(to.x, to.z) - start;
    const float length = glm::length(along);
    const glm::vec2 side = length > 0.0f ? glm::vec2(-along.y, along.x) / length * radius : glm::vec2(0.0f);
    const int steps = static_cast<int>(std::ceil(length / (nodeSize_ * 0.25f)));
    for (int step = 0; step <= steps; ++step) {
        const glm::vec2 point = start + along * (steps > 0 ? static_cast<float>(step) / static_cast<float>(steps) : 0.0f);
        for (const glm::vec2 offset : {glm::vec2(0.0f), side, -side}) {
            const glm::vec3 sample(point.x + offset.x, center_.y, point.y + offset.y);
            if (!IsInside(sample) || !IsWalkable(NodeOf(sample))) return false;
        }
    }
    return true;
}

}  // namespace Zorvikon
