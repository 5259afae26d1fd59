// Children placed in rows of equal cells: order, centring, sizes, and the height they take.
#include "engine/ui/grid_layout.h"

#include <cmath>

#include "tests/engine/ui/ui_fixture.h"

namespace Zorvikon::Testing {
namespace {

class GridLayoutTest : public UiTest {
protected:
    // A 600 x 1000 panel whose lower-left corner is at (100, 200) of the 1080 x 1920 screen.
    Object& panel = Element("panel", {100, 200}, {600, 1000});
    GridLayout& grid = panel.AddComponent<GridLayout>();

    RectTransform& Cell(const char* name, glm::vec2 pivot = {0.5f, 0.5f})
    {
        Object& cell = engine().CreateObject(name, &panel);
        auto& rect = cell.AddComponent<RectTransform>();
        rect.pivot = pivot;
        rect.sizeDelta = {7, 7};            // the grid sets the size
        rect.anchoredPosition = {999, 999};  // and the place
        return rect;
    }
};

TEST_F(GridLayoutTest, CellsFillRowsFromTheTopLeftCentredBetweenThePaddings)
{
    grid.columns = 2;
    grid.cellSize = {200, 100};
    grid.spacing = {20, 10};
    grid.padding = {60, 20, 30, 40};
    RectTransform& a = Cell("a");
    RectTransform& b = Cell("b", {0.0f, 1.0f});
    RectTransform& c = Cell("c", {1.0f, 0.0f});
    Object& off = Cell("off").object();
    off.SetActive(false);
    grid.Rebuild();
    // The rows are 420 wide, centred in 160..680: columns at 210 and 430; rows from 1170 down.
    EXPECT_EQ(a.ScreenRect(), (Rect{210, 1070, 200, 100}));
    EXPECT_EQ(b.ScreenRect(), (Rect{430, 1070, 200, 100}));
    EXPECT_EQ(c.ScreenRect(), (Rect{210, 960, 200, 100}));
    EXPECT_FLOAT_EQ(grid.ContentHeight(), 30 + 100 + 10 + 100 + 40);
}

TEST_F(GridLayoutTest, ColumnsAtLeastOneAndSizesThatAreNoNumbersCountAsZero)
{
    grid.columns = 0;
    grid.cellSize = {100, std::nanf("")};
    grid.spacing = {std::nanf(""), 5};
    RectTransform& a = Cell("a");
    RectTransform& b = Cell("b");
    grid.Rebuild();
    EXPECT_EQ(a.ScreenRect(), (Rect{350, 1200, 100, 0}));
    EXPECT_EQ(b.ScreenRect(), (Rect{350, 1195, 100, 0}));
    EXPECT_FLOAT_EQ(grid.ContentHeight(), 5);
}

}  // namespace
}  // namespace Zorvikon::Testing
