// A* on small grids drawn as text: shortest lengths, no corner cutting, unreachable and
// blocked goals, a blocked start, start equal to goal, and buffers reused across sizes.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/navigation/grid_graph.h"
#include "engine/navigation/grid_path_search.h"

namespace Zorvikon {
namespace {

constexpr float kRoot2 = 1.41421356f;

// Rows are z from 0 up; 'S' the start, 'G' the goal, 'X' both, '#' blocked ('s' and 'g' a
// blocked start and goal), anything else walkable.
struct Drawn {
    GridGraph graph;
    glm::ivec2 start{0};
    glm::ivec2 goal{0};
};

Drawn Draw(const std::vector<std::string>& rows)
{
    Drawn drawn{GridGraph(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()), 1.0f)};
    for (int z = 0; z < static_cast<int>(rows.size()); ++z)
        for (int x = 0; x < static_cast<int>(rows[static_cast<std::size_t>(z)].size()); ++x) {
            const char cell = rows[static_cast<std::size_t>(z)][static_cast<std::size_t>(x)];
            if (cell == 'S' || cell == 's' || cell == 'X') drawn.start = {x, z};
            if (cell == 'G' || cell == 'g' || cell == 'X') drawn.goal = {x, z};
            if (cell == '#' || cell == 's' || cell == 'g') drawn.graph.SetWalkable({x, z}, false);
        }
    return drawn;
}

// Every step goes to a neighbour that is walkable, diagonals only past two walkable sides.
void ExpectLegal(const GridGraph& graph, const GridPath& path, const std::string& name)
{
    for (std::size_t i = 1; i < path.nodes.size(); ++i) {
        const glm::ivec2 from = path.nodes[i - 1];
        const glm::ivec2 to = path.nodes[i];
        const glm::ivec2 step = to - from;
        EXPECT_TRUE(std::abs(step.x) <= 1 && std::abs(step.y) <= 1 && step != glm::ivec2(0)) << name << " step " << i;
        EXPECT_TRUE(graph.IsWalkable(to)) << name << " step " << i;
        if (step.x != 0 && step.y != 0) {
            EXPECT_TRUE(graph.IsWalkable(glm::ivec2(to.x, from.y)) && graph.IsWalkable(glm::ivec2(from.x, to.y)))
                << name << " cuts a corner at step " << i;
        }
    }
}

TEST(GridPathSearch, FindsTheShortestLegalWayOnEachGrid)
{
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        bool complete;
        float length;
        glm::ivec2 end;  // where the path ends
    };
    const std::vector<Case> cases = {
        {"open diagonal", {"S....", ".....", ".....", ".....", "....G"}, true, 4 * kRoot2, {4, 4}},
        {"straight", {"S...G"}, true, 4.0f, {4, 0}},
        {"start equals goal", {"...", ".X.", "..."}, true, 0.0f, {1, 1}},
        {"no corner cutting", {"S#", ".G"}, true, 2.0f, {1, 1}},
        {"no squeezing between diagonal blocks", {"S#.", "#G."}, false, 0.0f, {0, 0}},
        {"around a wall", {"S.#..", "..#..", "..#.G", ".....", "....."}, true, 4.0f + 2.0f * kRoot2, {4, 2}},
        {"through the one gap", {"S.#.G", "..#..", "....."}, true, 4.0f + 2.0f * kRoot2, {4, 0}},
        {"walled off ends nearest", {"S.#..", "..#.G", "..#.."}, false, kRoot2, {1, 1}},
        {"blocked goal ends beside it", {"S...g"}, false, 3.0f, {3, 0}},
        {"a blocked start walks off", {"s...G"}, true, 4.0f, {4, 0}},
    };
    GridPathSearch search;
    for (const Case& test : cases) {
        const Drawn drawn = Draw(test.rows);
        const GridPath path = search.Find(drawn.graph, drawn.start, drawn.goal);
        ASSERT_FALSE(path.nodes.empty()) << test.name;
        EXPECT_EQ(path.complete, test.complete) << test.name;
        EXPECT_EQ(path.nodes.front(), drawn.start) << test.name;
        EXPECT_EQ(path.nodes.back(), test.end) << test.name;
        EXPECT_NEAR(path.length, test.length, 1e-4f) << test.name;
        ExpectLegal(drawn.graph, path, test.name);
    }
}

TEST(GridPathSearch, EndsAtTheReachableNodeNearestTheGoal)
{
    // The goal sits in a closed room: of what can be reached, (2, 1) is nearest to it.
    const Drawn drawn = Draw({"S..##", "...#G", "...##"});
    GridPathSearch search;
    const GridPath path = search.Find(drawn.graph, drawn.start, drawn.goal);
    EXPECT_FALSE(path.complete);
    EXPECT_EQ(path.nodes.back(), glm::ivec2(2, 1));
    EXPECT_NEAR(path.length, 1.0f + kRoot2, 1e-4f);
    ExpectLegal(drawn.graph, path, "closed room");
}

TEST(GridPathSearch, OneSearchServesGridsOfDifferentSizesAndClampsItsEnds)
{
    GridPathSearch search;
    const Drawn small = Draw({"S.G"});
    EXPECT_EQ(search.Find(small.graph, small.start, small.goal).nodes.size(), 3u);
    GridGraph large(40, 40, 1.0f);
    const GridPath path = search.Find(large, {-5, -5}, {100, 100});
    EXPECT_TRUE(path.complete);
    EXPECT_EQ(path.nodes.front(), glm::ivec2(0, 0));
    EXPECT_EQ(path.nodes.back(), glm::ivec2(39, 39));
    EXPECT_EQ(path.nodes.size(), 40u);
    // Straight to the goal on an open grid: A* expands nothing off the line.
    EXPECT_EQ(search.LastExpanded(), 40u);
    EXPECT_EQ(search.Find(small.graph, small.start, small.goal).nodes.size(), 3u);
}

}  // namespace
}  // namespace Zorvikon
