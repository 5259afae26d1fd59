// A* over a grid graph: eight neighbours, straight steps cost 1 and diagonal ones the square
// root of 2, and no diagonal step past a blocked corner (both nodes beside the step must be
// walkable). The estimate is the octile distance, which never overestimates, so the paths
// found are shortest.
//
// The start may be blocked (an agent an obstacle was dropped on walks off it). When the goal
// cannot be reached (blocked, or walled off) the path ends at the reachable node nearest to
// it, and is marked incomplete.
//
// A search object keeps its buffers between searches, so repeated searches on a grid of one
// size allocate nothing; use one per caller, not one per search.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

namespace Zorvikon {

class GridGraph;

struct GridPath {
    std::vector<glm::ivec2> nodes;  // from the start to the end, both included
    bool complete = false;          // ends at the goal
    float length = 0.0f;            // in nodes
};

class GridPathSearch {
public:
    // Both nodes are clamped to the grid.
    GridPath Find(const GridGraph& graph, glm::ivec2 start, glm::ivec2 goal);
    // How many nodes the last search took out of its open list.
    std::size_t LastExpanded() const { return expanded_; }

private:
    void Prepare(std::size_t nodeCount);
    GridPath Trace(const GridGraph& graph, std::uint32_t end, bool complete) const;

    std::vector<float> cost_;
    std::vector<std::uint32_t> parent_;
    std::vector<std::uint32_t> seen_;    // the search that last reached the node
    std::vector<std::uint32_t> closed_;  // the search that last expanded it
    std::vector<std::pair<float, std::uint32_t>> open_;
    std::uint32_t search_ = 0;
    std::size_t expanded_ = 0;
};

}  // namespace Zorvikon
