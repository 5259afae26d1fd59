// The grid's geometry: cell corners and back, for every corner of a table of grids; values
// inside and outside; settings that make no grid.
#include "gridmerge/grid.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/glm_expect.h"

namespace Zorvikon::Testing {
namespace {

using Grid::Grid;

TEST(Grid, CellsAreFoundFromTheirCornerAndAnywhereInside)
{
    // The third axis and the nonzero origin make sure each coordinate is offset and scaled on its
    // own: corner (1, 0, 2) is 10 + 1 * 2 = 12 in x and 10 + 2 * 2 = 14 in z.
    const Grid<int> grid(3, 1, 3, 2.0f, {10, 0, 10});
    ExpectNear(grid.GetWorldPosition(1, 0, 2), {12, 0, 14});
    int x = 0;
    int y = 0;
    int z = 0;
    // The last stretch of a cell still belongs to it: (13.9 - 10) / 2 = 1.95 gives 1 and (15.99 -
    // 10) / 2 = 2.995 gives 2.
    grid.GetXYZ({13.9f, 0.5f, 15.99f}, x, y, z);
    EXPECT_EQ(glm::ivec3(x, y, z), glm::ivec3(1, 0, 2));
    // Just below the origin the index has to be rounded down, not towards zero: (9.5 - 10) / 2 =
    // -0.25 must give -1, since 0 would put an outside point into the first cell.
    grid.GetXYZ({9.5f, 0, 10}, x, y, z);
    EXPECT_EQ(glm::ivec3(x, y, z), glm::ivec3(-1, 0, 0));
}

TEST(Grid, EveryCellsOwnCornerMapsBackToThatCell)
{
    struct Case {
        glm::vec3 origin;
        float cellSize;
        int size;
    };
    // Sizes and origins whose corners fall between floats: plain flooring misses these.
    const Case cases[] = {
        {{0, 0, 0}, 0.3f, 40},   {{0.1f, 0.1f, 0.1f}, 0.3f, 40}, {{0, 0, 0}, 0.7f, 30},
        {{0.1f, 0, 0.1f}, 1.0f, 30}, {{0.1f, -3.3f, 7.7f}, 2.0f, 20}, {{-12.34f, 5.0f, 0.2f}, 0.1f, 40},
    };
    for (const Case& c : cases) {
        const Grid<int> grid(c.size, 3, c.size, c.cellSize, c.origin);
        for (int i = 0; i < c.size; ++i)
            for (int j = 0; j < 3; ++j)
                for (int k = 0; k < c.size; ++k) {
                    int x = 0;
                    int y = 0;
                    int z = 0;
                    grid.GetXYZ(grid.GetWorldPosition(i, j, k), x, y, z);
                    // An assertion, not an expectation, so one wrong case stops the test instead
                    // of reporting thousands of cells (40 * 3 * 40 = 4800 in the largest grids).
                    ASSERT_EQ(glm::ivec3(x, y, z), glm::ivec3(i, j, k))
                        << "cell size " << c.cellSize << ", origin x " << c.origin.x;
                }
    }
}

TEST(Grid, ValuesOutsideTheGridAreNeitherStoredNorFound)
{
    Grid<int> grid(2, 1, 2, 1.0f, {0, 0, 0});
    grid.SetValue(1, 0, 1, 7);
    // Writes outside are dropped silently. The 9 differs from both the stored 7 and the empty 0,
    // so reading it back anywhere would show a stray write.
    grid.SetValue(2, 0, 0, 9);
    grid.SetValue(-1, 0, 0, 9);
    EXPECT_EQ(grid.GetValue(1, 0, 1), 7);
    EXPECT_EQ(grid.GetValue(2, 0, 0), 0);
    EXPECT_EQ(grid.GetValue(0, 1, 0), 0);
    grid.SetValueWorld({0.5f, 0.2f, 1.9f}, 4);
    EXPECT_EQ(grid.GetValue(0, 0, 1), 4);
    // With cells of size 1 the point (0.5, 0.2, 1.9) above and this corner both fall into cell (0,
    // 0, 1), so the value written through one is read through the other.
    EXPECT_EQ(grid.GetValueWorldZ({0.0f, 0.0f, 1.0f}), 4);
    // None of these fits an int, and C++ leaves such a conversion undefined. The indices start at
    // 0, which is a real cell, so GetXYZ has to write something outside the grid rather than leave
    // them as they are.
    for (glm::vec3 far : {glm::vec3(std::nanf(""), 0, 0), glm::vec3(3e30f, 0, 0), glm::vec3(-3e30f, 0, 0)}) {
        int x = 0;
        int y = 0;
        int z = 0;
        grid.GetXYZ(far, x, y, z);
        EXPECT_FALSE(grid.Contains(x, y, z));
        EXPECT_EQ(grid.GetValueWorldZ(far), 0);
    }
}

TEST(Grid, SettingsThatMakeNoGridAreRefusedWithAWarning)
{
    LogCapture log;
    for (float size : {0.0f, -1.0f, std::nanf(""), INFINITY}) {
        Grid<int> grid(3, 1, 3, size, {0, 0, 0});
        EXPECT_EQ(grid.width(), 0);
        EXPECT_EQ(grid.GetValue(0, 0, 0), 0);
        int x = 0;
        int y = 0;
        int z = 0;
        grid.GetXYZ({1, 1, 1}, x, y, z);
        EXPECT_FALSE(grid.Contains(x, y, z));
    }
    // One negative count is enough to empty the grid, and depth() reads 0. This is the fifth
    // refused grid after the four sizes above, hence five warnings.
    const Grid<int> negative(3, -1, 3, 1.0f, {0, 0, 0});
    EXPECT_EQ(negative.depth(), 0);
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "it has no cells"), 5u);
}

}  // namespace
}  // namespace Zorvikon::Testing
