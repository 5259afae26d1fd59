// The scene's grid: one indicator per cell, face neighbours only, random free cells, cells
// freed by destroyed blocks, and one manager per scene.
#include <set>

#include "gridmerge/behaviour_grid_position_indicator.h"
#include "tests/gridmerge/board_fixture.h"

namespace Zorvikon::Testing {
namespace {

using GridMerge::GridCell;
using GridMerge::Manager_Grid;

using ManagerGridTest = BoardTest;

TEST_F(ManagerGridTest, EveryCellHasAnIndicatorAtItsCornerThatKnowsIt)
{
    int indicators = 0;
    // The indicators are direct children of the manager's object, one for each of the 5 * 1 * 5
    // cells. A child without an indicator ends the test, because the next lines use it.
    for (Object* child : grid->object().Children()) {
        auto* indicator = child->GetComponent<GridMerge::Behaviour_GridPositionIndicator>();
        ASSERT_NE(indicator, nullptr);
        ASSERT_NE(indicator->myCell(), nullptr);
        EXPECT_EQ(grid->WorldPositionOf(*indicator->myCell()), child->transform().Position());
        ++indicators;
    }
    EXPECT_EQ(indicators, 25);
}

TEST_F(ManagerGridTest, NeighboursAreTheFaceCellsInsideTheGrid)
{
    struct Case {
        glm::ivec3 from;
        glm::ivec3 to;
        bool neighbour;
    };
    // Neighbours differ by one step on exactly one axis, which rules out diagonals, the cell
    // itself and the far end of a row. Only the target has to exist: from (5, 0, 0), just outside,
    // cell (4, 0, 0) is still a neighbour.
    const Case cases[] = {
        {{0, 0, 0}, {1, 0, 0}, true},  {{0, 0, 0}, {0, 0, 1}, true},  {{4, 0, 4}, {3, 0, 4}, true},
        {{4, 0, 4}, {4, 0, 3}, true},  {{2, 0, 2}, {2, 0, 1}, true},  {{2, 0, 2}, {3, 0, 3}, false},
        {{2, 0, 2}, {2, 0, 2}, false}, {{2, 0, 2}, {4, 0, 2}, false}, {{5, 0, 0}, {4, 0, 0}, true},
        {{0, 0, 0}, {4, 0, 0}, false},
    };
    for (const Case& c : cases) {
        const GridCell* target = grid->grid().GetValue(c.to.x, c.to.y, c.to.z).get();
        EXPECT_EQ(grid->IsNeighbour(target, c.from), c.neighbour) << c.from.x << "," << c.from.z << " -> " << c.to.x
                                                                 << "," << c.to.z;
    }
    EXPECT_FALSE(grid->IsNeighbour(nullptr, {0, 0, 0}));
}

TEST_F(ManagerGridTest, ATallGridHasVerticalNeighboursToo)
{
    // The fixture's manager has to be gone first, as a second one in the scene removes itself.
    // Destruction takes effect at the end of a frame, so one is run before the cube is made.
    engine().Destroy(grid->object());
    Frames(1);
    Manager_Grid* cube = nullptr;
    {
        Engine::BuildScope build(engine());
        cube = &engine().CreateObject("Cube").AddComponent<Manager_Grid>();
        cube->_gridWidth = cube->_gridHeight = cube->_gridDepth = 3;
    }
    const auto at = [&](int x, int y, int z) { return cube->grid().GetValue(x, y, z).get(); };
    int neighbours = 0;
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y)
            for (int z = 0; z < 3; ++z) neighbours += cube->IsNeighbour(at(x, y, z), {1, 1, 1}) ? 1 : 0;
    // Of the 27 cells, the middle one touches six by a face; the other 20 are itself, 12 across
    // edges and 8 across corners.
    EXPECT_EQ(neighbours, 6);
    EXPECT_TRUE(cube->IsNeighbour(at(1, 2, 1), {1, 1, 1}));
    EXPECT_FALSE(cube->IsNeighbour(at(1, 2, 2), {1, 1, 1}));
}

TEST_F(ManagerGridTest, RandomFreeCellsAreDrawnFromTheFreeOnes)
{
    std::set<const GridCell*> drawn;
    // With an even draw, one given cell is missed 400 times with a chance of (24/25)^400, under
    // one in ten million, so all 25 should turn up. A null result would add a 26th entry to the
    // set.
    for (int i = 0; i < 400; ++i) drawn.insert(grid->GetRandomAvailableCell().get());
    EXPECT_EQ(drawn.size(), 25u);
    for (int x = 0; x < 5; ++x)
        for (int z = 0; z < 5; ++z)
            if (x != 3 || z != 1) Place("A", x, z);
    // With 24 cells filled the draw has one possible result, so repeated draws must agree. Once
    // that cell is filled too, the answer is null, which callers have to check for.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(grid->GetRandomAvailableCell().get(), &Cell(3, 1));
    Place("A", 3, 1);
    EXPECT_EQ(grid->GetRandomAvailableCell(), nullptr);
}

TEST_F(ManagerGridTest, ACellIsFreeOnceItsBlockIsGoneWithoutAnyoneClearingIt)
{
    GridMerge::Behaviour_MergeableBlock& block = Place("A", 1, 1);
    engine().Destroy(block.object());
    // Code that destroys a block and wants to refill its cell in the same frame still finds the
    // cell taken.
    EXPECT_FALSE(Cell(1, 1).IsAvailable());  // the block leaves at the end of the frame
    Frames(1);
    EXPECT_TRUE(Cell(1, 1).IsAvailable());
}

TEST_F(ManagerGridTest, ASecondManagerRemovesItselfAndBuildsNothing)
{
    Object& second = engine().CreateObject("Second");
    auto& other = second.AddComponent<Manager_Grid>();
    other._gridWidth = 2;
    // The first manager stays the instance from the moment the second is added, not only after the
    // frame in which the second goes.
    EXPECT_EQ(Manager_Grid::instance.Get(), grid);
    Frames(1);
    // Only the component is removed. Its object lives on, which is why it can still be asked for
    // children; none means that no indicators were built.
    EXPECT_EQ(second.GetComponent<Manager_Grid>(), nullptr);
    EXPECT_TRUE(second.Children().empty());
}

}  // namespace
}  // namespace Zorvikon::Testing
