// The grid visualizer: positions whose probe meets the ground are taken, the others free;
// without a ray direction nothing is probed.
#include "engine/physics/collider.h"
#include "gridmerge/behaviour_grid_visualizer.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {
namespace {

class GridVisualizerTest : public EngineTest {
protected:
    // Gives 3 * 1 * 2 positions, 2 apart: x is 0, 2 or 4 and z is 0 or 2. Layer 4 counts as
    // ground, and only the ray direction differs between tests. The tests run a frame before they
    // read the positions.
    Grid::Behaviour_GridVisualizer& Visualizer(glm::vec3 direction)
    {
        Engine::BuildScope build(engine());
        auto& visualizer = engine().CreateObject("Visualizer").AddComponent<Grid::Behaviour_GridVisualizer>();
        visualizer._gridWidth = 3;
        visualizer._gridHeight = 1;
        visualizer._gridDepth = 2;
        visualizer._cellSize = 2.0f;
        visualizer._groundLayer = LayerMask::Of({4});
        visualizer._rayDirection = direction;
        return visualizer;
    }

    void Ground(glm::vec3 at, int layer)
    {
        Object& ground = engine().CreateObject("Ground");
        ground.transform().SetPosition(at);
        ground.SetLayer(layer);
        // The box is 1 wide while positions are 2 apart, so a piece of ground lies under a single
        // position and can't be met by its neighbour's probe.
        ground.AddComponent<BoxCollider>().SetSize({1.0f, 0.2f, 1.0f});
    }
};

TEST_F(GridVisualizerTest, PositionsOverTheGroundLayerAreTaken)
{
    Ground({2, 0, 0}, 4);
    Ground({4, 0, 2}, 4);
    Ground({0, 0, 2}, 5);  // another layer: not ground
    auto& visualizer = Visualizer({0, -1, 0});
    Frames(1);
    EXPECT_EQ(visualizer.GetUnavailablePositions(), (std::vector<glm::vec3>{{2, 0, 0}, {4, 0, 2}}));
    // The vectors are compared in order, so this also fixes the order of the lists: x in the outer
    // loop, z in the inner one. Position (0, 0, 2) is here although a box on layer 5 lies there.
    EXPECT_EQ(visualizer.GetAvailablePositions(), (std::vector<glm::vec3>{{0, 0, 0}, {0, 0, 2}, {2, 0, 2}, {4, 0, 0}}));
}

TEST_F(GridVisualizerTest, WithoutADirectionEveryPositionIsFree)
{
    Ground({2, 0, 0}, 4);
    auto& visualizer = Visualizer({0, 0, 0});
    Frames(1);
    EXPECT_EQ(visualizer.GetAvailablePositions().size(), 6u);
    // The ground at (2, 0, 0) would make that position taken with a downward ray, so an empty list
    // shows that no probe was made. The warning comes once, not once for each of the six
    // positions.
    EXPECT_TRUE(visualizer.GetUnavailablePositions().empty());
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "has no ray direction"), 1u);
}

}  // namespace
}  // namespace Zorvikon::Testing
