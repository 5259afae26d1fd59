// A walkable grid on the ground: width x depth square nodes of one size, centred on a point
// (the world origin unless told otherwise), each walkable or blocked.
//
// Node (x, z) has its centre at center + ((x - (width - 1) / 2) * nodeSize, 0,
// (z - (depth - 1) / 2) * nodeSize); x runs along world X, z along world Z. Every change of
// a node's state raises Version(), so paths made before can tell they may be stale.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace Zorvikon {

class GridGraph {
public:
    GridGraph() = default;
    // Sizes below 1 count as 1, a node size that is not positive as 1.
    GridGraph(int width, int depth, float nodeSize, glm::vec3 center = glm::vec3(0.0f));

    int Width() const { return width_; }
    int Depth() const { return depth_; }
    float NodeSize() const { return nodeSize_; }
    glm::vec3 Center() const { return center_; }
    std::size_t NodeCount() const { return walkable_.size(); }

    bool Contains(glm::ivec2 node) const { return node.x >= 0 && node.y >= 0 && node.x < width_ && node.y < depth_; }
    // Nodes are numbered row by row: x + z * width.
    std::size_t IndexOf(glm::ivec2 node) const
    {
        return static_cast<std::size_t>(node.x) + static_cast<std::size_t>(node.y) * static_cast<std::size_t>(width_);
    }
    glm::ivec2 NodeAt(std::size_t index) const
    {
        return {static_cast<int>(index % static_cast<std::size_t>(width_)),
                static_cast<int>(index / static_cast<std::size_t>(width_))};
    }
    // The node under a world point, clamped to the grid (the height is ignored).
    glm::ivec2 NodeOf(glm::vec3 world) const;
    bool IsInside(glm::vec3 world) const;
    // The node's centre, at the grid's height.
    glm::vec3 PositionOf(glm::ivec2 node) const;

    // Outside the grid nothing is walkable.
    bool IsWalkable(glm::ivec2 node) const { return Contains(node) && walkable_[IndexOf(node)] != 0; }
    bool IsWalkable(std::size_t index) const { return walkable_[index] != 0; }
    void SetWalkable(glm::ivec2 node, bool walkable);
    void SetAllWalkable(bool walkable);
    std::uint64_t Version() const { return version_; }

    // The walkable node nearest to `node` (itself when walkable), searched ring by ring out
    // to `maxRings`; false when there is none that near.
    bool NearestWalkable(glm::ivec2 node, glm::ivec2& found, int maxRings) const;
    // Whether a walker `radius` wide can go straight from one point to the other over
    // walkable nodes only (tested every quarter node along the way, at its middle and both
    // sides).
    bool IsClearLine(glm::vec3 from, glm::vec3 to, float radius) const;

private:
    int width_ = 1;
    int depth_ = 1;
    float nodeSize_ = 1.0f;
    glm::vec3 center_{0.0f};
    std::vector<std::uint8_t> walkable_ = std::vector<std::uint8_t>(1, 1);
    std::uint64_t version_ = 1;
};

}  // namespace Zorvikon
