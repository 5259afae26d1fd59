// Draw merging, driven by a finger at projected positions: the line and the selection, a
// matching release that flies the blocks together, one without a match, and input while a
// merge is under way.
#include "engine/render/line_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "gridmerge/merge_draw_input.h"
#include "tests/gridmerge/board_fixture.h"
#include "tests/support/glm_expect.h"

namespace Zorvikon::Testing {
namespace {

using GridMerge::Behaviour_MergeDrawInput;

class MergeDrawInputTest : public BoardTest {
protected:
    MergeDrawInputTest()
    {
        Engine::BuildScope build(engine());
        Object& object = engine().CreateObject("Draw");
        line = &object.AddComponent<LineRenderer>();
        draw = &object.AddComponent<Behaviour_MergeDrawInput>();
        draw->_movementTweenTime = 0.2f;
        draw->_lineRendererpontDistance = 0.1f;
        draw->_lineRendererOffSet = {0.0f, 0.05f, 0.0f};
        draw->_blockLayer = LayerMask::Of({kBlockLayer});
        draw->_lineRendererTouchLayer = LayerMask::Of({kCellLayer});
        draw->_lineRenderer = line;
        draw->_combinations = combinations;
        draw->OnTouchUp.AddListener([this] { ++touchUps; });
    }

    void Through(std::initializer_list<glm::ivec2> cells)
    {
        bool first = true;
        for (glm::ivec2 cell : cells) {
            if (first)
                Down(Pixel(cell.x, cell.y));
            else
                Move(Pixel(cell.x, cell.y));
            first = false;
            Frames(1);
        }
    }
    void Lift(glm::ivec2 cell)
    {
        Up(Pixel(cell.x, cell.y));
        Frames(1);
    }

    Behaviour_MergeDrawInput* draw = nullptr;
    LineRenderer* line = nullptr;
    int touchUps = 0;
};

TEST_F(MergeDrawInputTest, AMatchingDrawingFliesEveryBlockToTheLastAndMergesThemThere)
{
    Place("A", 0, 0);
    Place("B", 1, 0);
    auto& last = Place("A", 2, 0);
    Through({{0, 0}, {1, 0}, {2, 0}});
    EXPECT_EQ(draw->selectedBlocks().size(), 3u);
    EXPECT_EQ(line->points.size(), 3u);
    EXPECT_NEAR(line->points.back().y, kBlockHeight + 0.05f, 1e-4f);
    Lift({2, 0});
    EXPECT_EQ(touchUps, 1);
    EXPECT_EQ(Board(), "...../...../...../...../.....");  // on their way
    EXPECT_TRUE(draw->IsMerging());
    const glm::vec3 target = last.transform().Position();
    Frames(17);  // flown after 0.2 s; the merge waits until 0.3 s
    EXPECT_EQ(Raised("A.OnMerge"), 0);
    Frames(1);
    EXPECT_EQ(Raised("A.OnMerge"), 2);
    EXPECT_EQ(Raised("B.OnMerge"), 1);  // a block that matches nothing flies along
    EXPECT_EQ(Board(), "...../...../...../...../..B..");
    ExpectNear(Cell(2, 0).block()->transform().Position(), target);
    EXPECT_TRUE(line->points.empty());
    EXPECT_TRUE(draw->selectedBlocks().empty());
}

TEST_F(MergeDrawInputTest, ADrawingWithoutAMatchFailsOnEveryBlockAndStartsOver)
{
    Place("A", 0, 0);
    Place("B", 1, 0);
    Through({{0, 0}, {1, 0}});
    Lift({1, 0});
    EXPECT_EQ(Raised("A.OnMergeFailX"), 1);
    EXPECT_EQ(Raised("B.OnMergeFailX"), 1);
    EXPECT_EQ(touchUps, 0);
    EXPECT_TRUE(line->points.empty());
    // The frame of the release still selects: the block under the finger starts the next.
    ASSERT_EQ(draw->selectedBlocks().size(), 1u);
    EXPECT_EQ(draw->selectedBlocks()[0]->id(), "B");
    EXPECT_EQ(Board(), "...../...../...../...../AB...");
}

TEST_F(MergeDrawInputTest, FingersWaitWhileAMergeIsUnderWay)
{
    Place("A", 0, 0);
    Place("A", 1, 0);
    Place("A", 3, 3);
    Place("A", 4, 3);
    Through({{0, 0}, {1, 0}});
    Lift({1, 0});
    Through({{3, 3}, {4, 3}});  // a second drawing before the first merge is done
    Lift({4, 3});
    EXPECT_EQ(touchUps, 1);
    EXPECT_EQ(draw->selectedBlocks().size(), 2u);  // the first drawing's, until its merge
    Frames(30);
    EXPECT_EQ(Raised("A.OnMerge"), 2);
    EXPECT_TRUE(draw->selectedBlocks().empty());
    EXPECT_EQ(Board(), "...../...AA/...../...../.B...");
}

TEST_F(MergeDrawInputTest, TheLineGrowsOnlyOverTheSurfaceAndNeverWithoutATouchedBlock)
{
    Place("A", 0, 0);
    Down(Pixel(4, 4));  // the drawing starts beside any block: no line
    Frames(1);
    Move(Pixel(0, 0));
    Frames(1);
    EXPECT_TRUE(line->points.empty());
    Up(Pixel(0, 0));
    Frames(1);
    Down(Pixel(0, 0));
    Frames(1);
    Move({540.0f, 1900.0f});  // the sky above the board
    Frames(1);
    EXPECT_EQ(line->points.size(), 1u);
}

TEST_F(MergeDrawInputTest, AFingerThatStartedOverTheInterfaceIsIgnored)
{
    Place("A", 0, 0);
    {
        Engine::BuildScope build(engine());
        Object& root = engine().CreateObject("Canvas");
        root.AddComponent<Canvas>();
        root.AddComponent<RectTransform>().Stretch();
        root.AddComponent<Image>();  // catches fingers everywhere
    }
    Through({{0, 0}});
    EXPECT_TRUE(draw->selectedBlocks().empty());
    EXPECT_TRUE(line->points.empty());
}

}  // namespace
}  // namespace Zorvikon::Testing
