// The path finder's scan: which colliders block which nodes, and scanning again after
// obstacles moved.
#include <set>
#include <utility>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "tests/engine/navigation/navigation_fixture.h"

namespace Zorvikon::Testing {
namespace {

class PathFinderTest : public NavigationTest {
protected:
    std::set<std::pair<int, int>> Blocked()
    {
        std::set<std::pair<int, int>> blocked;
        const GridGraph& graph = finder.Graph();
        for (int z = 0; z < graph.Depth(); ++z)
            for (int x = 0; x < graph.Width(); ++x)
                if (!graph.IsWalkable(glm::ivec2(x, z))) blocked.insert({x, z});
        return blocked;
    }
};

TEST_F(PathFinderTest, AScanBlocksTheNodesSolidObstaclesReallyTouch)
{
    // Columns are 0.9 of a node wide.
    Place("crate", {0.5f, 1.0f, 0.5f});  // exactly over node (5, 5)
    Place("floor", {0.0f, -0.5f, 0.0f}).SetSize({30.0f, 1.0f, 30.0f});  // below the clearance
    Place("zone", {-2.5f, 1.0f, -2.5f}).SetTrigger(true);
    Place("ghost", {2.5f, 1.0f, 2.5f}, 0);  // not on an obstacle layer
    Place("lamp", {-2.5f, 3.0f, 2.5f});     // above the obstacle height
    // A ball 0.6 across the middle of node (1, 8) reaches the columns beside it, not those
    // at its corners: a box around it would block all nine.
    Place<SphereCollider>("ball", {-3.5f, 1.0f, 3.5f}).SetRadius(0.6f);
    // A thin plank turned 45 degrees lies over two nodes of a diagonal; the box around it
    // covers four.
    BoxCollider& plank = Place("plank", {-2.0f, 1.0f, -2.0f});
    plank.SetSize({0.1f, 0.5f, 2.6f});
    plank.transform().SetRotation(glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0)));

    const std::set<std::pair<int, int>> expected = {
        {5, 5}, {1, 8}, {0, 8}, {2, 8}, {1, 7}, {1, 9}, {2, 2}, {3, 3},
    };
    EXPECT_EQ(Blocked(), expected);
    EXPECT_EQ(finder.ScanCount(), 1);
}

TEST_F(PathFinderTest, ScanningAgainFollowsMovedObstaclesAndRaisesTheVersion)
{
    BoxCollider& crate = Place("crate", {0.5f, 1.0f, 0.5f});
    EXPECT_EQ(Blocked(), (std::set<std::pair<int, int>>{{5, 5}}));
    const auto version = finder.Version();

    crate.transform().SetPosition({-1.5f, 1.0f, 0.5f});
    EXPECT_EQ(Blocked(), (std::set<std::pair<int, int>>{{5, 5}})) << "nothing changes until a scan";
    finder.Scan();
    EXPECT_EQ(Blocked(), (std::set<std::pair<int, int>>{{3, 5}}));
    EXPECT_GT(finder.Version(), version);

    engine().Destroy(crate.object());
    Frames(1);
    finder.Scan();
    EXPECT_TRUE(Blocked().empty());
}

TEST_F(PathFinderTest, PathsEndOnTheDestinationOrAsNearAsTheyCan)
{
    Wall();

    NavigationPath around = finder.FindPath({-3.5f, 0.0f, -3.5f}, {3.2f, 0.0f, -3.7f});
    EXPECT_TRUE(around.complete);
    ASSERT_GE(around.points.size(), 2u);
    EXPECT_EQ(finder.Graph().NodeOf(around.points.back()), glm::ivec2(8, 1));
    bool crossedAtTheGap = false;
    for (glm::vec3 point : around.points) crossedAtTheGap |= finder.Graph().NodeOf(point) == glm::ivec2(5, 9);
    EXPECT_TRUE(crossedAtTheGap);

    // A destination on the wall counts as the free node beside it: reached, but not on it.
    NavigationPath onTheWall = finder.FindPath({-3.5f, 0.0f, -3.5f}, {0.5f, 0.0f, -3.5f});
    EXPECT_FALSE(onTheWall.complete);
    EXPECT_EQ(finder.Graph().NodeOf(onTheWall.points.back()), glm::ivec2(4, 1));

    // Off the grid: the path ends on the nearest edge node.
    NavigationPath off = finder.FindPath({-3.5f, 0.0f, -3.5f}, {-20.0f, 0.0f, -3.5f});
    EXPECT_FALSE(off.complete);
    EXPECT_EQ(finder.Graph().NodeOf(off.points.back()), glm::ivec2(0, 1));
}

}  // namespace
}  // namespace Zorvikon::Testing
