// Drag merging, driven by a finger at projected positions: moves cell by cell, release,
// merges that carry on, failed merges, and the races that could lose or double a block.
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tweens.h"
#include "gridmerge/behaviour_grid_position_indicator.h"
#include "gridmerge/merge_drag_input.h"
#include "tests/gridmerge/board_fixture.h"
#include "tests/support/glm_expect.h"

namespace Zorvikon::Testing {
namespace {

using GridMerge::Behaviour_MergeDragInput;

class MergeDragInputTest : public BoardTest {
protected:
    MergeDragInputTest()
    {
        Engine::BuildScope build(engine());
        drag = &engine().CreateObject("Drag").AddComponent<Behaviour_MergeDragInput>();
        drag->_movementTweenTime = 0.1f;
        drag->_gridPositionLayer = LayerMask::Of({kCellLayer});
        drag->_blockLayer = LayerMask::Of({kBlockLayer});
        drag->onBlockMoved.AddListener([this] { ++moves; });
    }

    // One frame with the finger first put down, moved, or lifted at a cell.
    void DownAt(int x, int z) { Down(Pixel(x, z)), Frames(1); }
    void MoveTo(int x, int z) { Move(Pixel(x, z)), Frames(1); }
    void UpAt(int x, int z) { Up(Pixel(x, z)), Frames(1); }
    void Wait(float seconds) { Frames(static_cast<int>(std::ceil(seconds * 60.0f)) + 2); }

    Behaviour_MergeDragInput* drag = nullptr;
    int moves = 0;
};

TEST_F(MergeDragInputTest, DraggingOverFreeCellsMovesTheCellAtOnceAndTheBlockCellByCell)
{
    auto& block = Place("A", 0, 0);
    DownAt(0, 0);
    EXPECT_EQ(drag->selectedBlock(), &block);
    MoveTo(1, 0);
    MoveTo(2, 0);
    MoveTo(3, 0);
    EXPECT_EQ(Board(), "...../...../...../...../...A.");
    EXPECT_EQ(moves, 1);  // one move at a time: the first is still under way
    EXPECT_LT(block.transform().Position().x, 1.0f);
    Wait(0.1f);
    EXPECT_EQ(moves, 2);
    Wait(0.2f);
    EXPECT_EQ(moves, 3);
    ExpectNear(block.transform().Position(), Corner(3, 0));
}

TEST_F(MergeDragInputTest, OnlyFaceNeighboursTakeTheBlock)
{
    Place("A", 2, 2);
    DownAt(2, 2);
    for (glm::ivec2 away : {glm::ivec2(3, 3), glm::ivec2(4, 2), glm::ivec2(2, 0), glm::ivec2(2, 2)}) {
        MoveTo(away.x, away.y);
        EXPECT_EQ(At(2, 2), "A") << away.x << "," << away.y;
    }
    EXPECT_EQ(moves, 0);
}

TEST_F(MergeDragInputTest, ReleasingWithMovesQueuedStopsAtTheNextCellWhichHoldsTheBlockFromThen)
{
    auto& block = Place("A", 0, 0);
    DownAt(0, 0);
    MoveTo(1, 0);
    MoveTo(2, 0);
    MoveTo(3, 0);
    UpAt(3, 0);
    // The block was on its way to (1, 0); it stops at (2, 0), the next it had not started for.
    EXPECT_EQ(Board(), "...../...../...../...../..A..");
    EXPECT_EQ(drag->selectedBlock(), nullptr);
    Wait(0.2f);
    ExpectNear(block.transform().Position(), Corner(2, 0));
    EXPECT_EQ(moves, 1);
}

TEST_F(MergeDragInputTest, AReleaseToACellTakenMeanwhileSendsTheBlockBackToItsOwn)
{
    auto& block = Place("A", 0, 0);
    DownAt(0, 0);
    MoveTo(1, 0);
    MoveTo(2, 0);
    MoveTo(3, 0);
    Place("C", 2, 0);  // a spawner fills a cell the drag passed
    UpAt(3, 0);
    EXPECT_EQ(Board(), "...../...../...../...../..CA.");
    Wait(0.2f);
    ExpectNear(block.transform().Position(), Corner(3, 0));
}

TEST_F(MergeDragInputTest, AMergeQueuesTwoMovesAndTheDragGoesOnWithTheMergedBlock)
{
    Place("A", 0, 0);
    Place("A", 2, 0);
    DownAt(0, 0);
    MoveTo(1, 0);
    MoveTo(2, 0);  // into the other A while the first move is under way
    EXPECT_EQ(At(2, 0), "B");
    EXPECT_EQ(At(1, 0), "");
    EXPECT_EQ(Raised("A.OnMerge"), 2);
    GridMerge::Behaviour_MergeableBlock* merged = drag->selectedBlock();
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(merged->id(), "B");
    // Both As are gone at the end of this frame, the moving one in the middle of its move;
    // the merged block still follows the finger.
    Wait(0.3f);
    EXPECT_EQ(moves, 3);
    MoveTo(3, 0);
    Wait(0.2f);
    EXPECT_EQ(Board(), "...../...../...../...../...B.");
    ExpectNear(merged->transform().Position(), Corner(3, 0));
}

TEST_F(MergeDragInputTest, AFailedMergeAlongXIsRaisedInEveryFrameOverThatCell)
{
    Place("A", 1, 1);
    Place("B", 2, 1);
    DownAt(1, 1);
    MoveTo(2, 1);
    Frames(2);
    EXPECT_EQ(Raised("A.OnMergeFailX"), 3);
    EXPECT_EQ(Raised("A.OnMergeFail"), 3);
    EXPECT_EQ(Raised("B.OnMergeFail"), 3);
    EXPECT_EQ(Raised("A.OnMergeFailZ"), 0);
    EXPECT_EQ(Board(), "...../...../...../.AB../.....");
}

TEST_F(MergeDragInputTest, ABlockSeenOverAnotherCellIsDraggedFromItsOwnCell)
{
    Place("B", 0, 0);
    auto& behind = Place("A", 0, 1);
    // Low on the front of the block behind: the finger's ray crosses the column of (0, 0)
    // at a block's height before it meets that block.
    const glm::vec2 front = PixelOf(Corner(0, 1) + glm::vec3(0.5f, 0.55f, 0.1f));
    const Ray ray = camera->ScreenPointToRay(front);
    RaycastHit hit;
    ASSERT_TRUE(PhysicsWorld::Of(engine()).Raycast(ray, hit, kUnlimited, LayerMask::Of({kCellLayer})));
    ASSERT_EQ(hit.collider->GetComponent<GridMerge::Behaviour_GridPositionIndicator>()->myCell().get(), &Cell(0, 0));
    ASSERT_TRUE(PhysicsWorld::Of(engine()).Raycast(ray, hit, kUnlimited, LayerMask::Of({kBlockLayer})));
    ASSERT_EQ(hit.rigidbody->GetComponent<GridMerge::Behaviour_MergeableBlock>(), &behind);

    Down(front);
    Frames(1);
    EXPECT_EQ(drag->blockCell().get(), &Cell(0, 1));
    MoveTo(1, 1);
    EXPECT_EQ(Board(), "...../...../...../.A.../B....");
}

TEST_F(MergeDragInputTest, NothingHappensOutsideOfPlay)
{
    Place("A", 0, 0);
    game->PauseGame();
    DownAt(0, 0);
    MoveTo(1, 0);
    EXPECT_EQ(At(0, 0), "A");
    EXPECT_EQ(drag->selectedBlock(), nullptr);
}

}  // namespace
}  // namespace Zorvikon::Testing
