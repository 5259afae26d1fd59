// The A* search and the walk back along the parents.
#include "engine/navigation/grid_path_search.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/navigation/grid_graph.h"

namespace Zorvikon {
namespace {

// Finds a path on a grid with A*: Find has Prepare ready the buffers, expands nodes in order of
// cost so far plus octile estimate, then has Trace follow the parents back. seen_ and closed_ hold
// the number of the search that last marked a node, so cost_ and parent_ count only where seen_
// equals search_, and a new search normally needs no clearing. Each search overwrites these
// buffers, so one object must not run two at once.
constexpr float kDiagonal = 1.41421356f;

struct Step {
    int dx;
    int dz;
    float cost;
};
constexpr std::array<Step, 8> kSteps = {{{1, 0, 1.0f}, {-1, 0, 1.0f}, {0, 1, 1.0f}, {0, -1, 1.0f},
                                         {1, 1, kDiagonal}, {1, -1, kDiagonal}, {-1, 1, kDiagonal}, {-1, -1, kDiagonal}}};

// From (0, 0) to (5, 2) takes two diagonal steps and three straight ones: 5 + 0.414 * 2, about
// 5.83.
float Octile(glm::ivec2 a, glm::ivec2 b)
{
    const float dx = static_cast<float>(std::abs(a.x - b.x));
    const float dz = static_cast<float>(std::abs(a.y - b.y));
    return std::max(dx, dz) + (kDiagonal - 1.0f) * std::min(dx, dz);
}

// The open list is a min-heap on the estimated total.
bool Later(const std::pair<float, std::uint32_t>& a, const std::pair<float, std::uint32_t>& b) { return a.first > b.first; }

}  // namespace

// A changed node count resets the stamps to 0. Since search_ is raised before use and skips 0, a
// stamp of 0 matches no search.
void GridPathSearch::Prepare(std::size_t nodeCount)
{
    if (cost_.size() != nodeCount) {
        cost_.assign(nodeCount, 0.0f);
        parent_.assign(nodeCount, 0);
        seen_.assign(nodeCount, 0);
        closed_.assign(nodeCount, 0);
        search_ = 0;
    }
    if (++search_ == 0) {  // the stamps wrapped: start them over
        std::fill(seen_.begin(), seen_.end(), 0);
        std::fill(closed_.begin(), closed_.end(), 0);
        search_ = 1;
    }
    open_.clear();
    expanded_ = 0;
}

GridPath GridPathSearch::Find(const GridGraph& graph, glm::ivec2 start, glm::ivec2 goal)
{
    const glm::ivec2 last(graph.Width() - 1, graph.Depth() - 1);
    start = glm::clamp(start, glm::ivec2(0), last);
    goal = glm::clamp(goal, glm::ivec2(0), last);
    Prepare(graph.NodeCount());

    const auto startIndex = static_cast<std::uint32_t>(graph.IndexOf(start));
    const auto goalIndex = static_cast<std::uint32_t>(graph.IndexOf(goal));
    cost_[startIndex] = 0.0f;
    // The start is its own parent, which is how Trace knows where to stop.
    parent_[startIndex] = startIndex;
    seen_[startIndex] = search_;
    open_.push_back({Octile(start, goal), startIndex});

    // Where to end if the goal is out of reach: the expanded node nearest to it.
    std::uint32_t nearest = startIndex;
    float nearestEstimate = Octile(start, goal);

    while (!open_.empty()) {
        std::pop_heap(open_.begin(), open_.end(), Later);
        const std::uint32_t current = open_.back().second;
        open_.pop_back();
        if (closed_[current] == search_) continue;  // a stale entry of a node improved since
        closed_[current] = search_;
        ++expanded_;
        // The goal is tested when expanded, not when first reached, since a cheaper way to it may
        // still be in the open list.
        if (current == goalIndex) return Trace(graph, current, true);

        const glm::ivec2 at = graph.NodeAt(current);
        const float estimate = Octile(at, goal);
        if (estimate < nearestEstimate) {
            nearestEstimate = estimate;
            nearest = current;
        }
        for (const Step& step : kSteps) {
            const glm::ivec2 next = at + glm::ivec2(step.dx, step.dz);
            if (!graph.IsWalkable(next)) continue;
            // A step from (2, 2) to (3, 3) needs both (3, 2) and (2, 3) walkable.
            if (step.dx != 0 && step.dz != 0 &&
                (!graph.IsWalkable(glm::ivec2(at.x + step.dx, at.y)) || !graph.IsWalkable(glm::ivec2(at.x, at.y + step.dz))))
                continue;
            const auto index = static_cast<std::uint32_t>(graph.IndexOf(next));
            if (closed_[index] == search_) continue;
            const float reached = cost_[current] + step.cost;
            // A cheaper way pushes a second entry and leaves the old one in the heap; the closed
            // check above drops that one when it surfaces.
            if (seen_[index] == search_ && reached >= cost_[index]) continue;
            seen_[index] = search_;
            cost_[index] = reached;
            parent_[index] = current;
            open_.push_back({reached + Octile(next, goal), index});
            std::push_heap(open_.begin(), open_.end(), Later);
        }
    }
    return Trace(graph, nearest, false);
}

// Needs an `end` reached by the current search, or its cost and parents would be left over from an
// earlier one. The nodes are gathered end first, then reversed.
GridPath GridPathSearch::Trace(const GridGraph& graph, std::uint32_t end, bool complete) const
{
    GridPath path;
    path.complete = complete;
    path.length = cost_[end];
    for (std::uint32_t index = end;; index = parent_[index]) {
        path.nodes.push_back(graph.NodeAt(index));
        if (parent_[index] == index) break;
    }
    std::reverse(path.nodes.begin(), path.nodes.end());
    return path;
}

}  // namespace Zorvikon
