// Swipe merging: blocks slide as far as they go, merge into what they meet and the result
// slides on; squarely aimed swipes only; a new swipe takes over a sliding block.
#include "engine/input/touch_input.h"
#include "gridmerge/merge_swipe_input.h"
#include "tests/gridmerge/board_fixture.h"
#include "tests/support/glm_expect.h"

namespace Zorvikon::Testing {
namespace {

class MergeSwipeInputTest : public BoardTest {
protected:
    MergeSwipeInputTest() { blockOptions.swipe = true; }

    // A flick across the screen by that many pixels.
    void Swipe(glm::vec2 delta)
    {
        Finger finger;
        finger.StartScreenPosition = {500.0f, 900.0f};
        finger.ScreenPosition = finger.StartScreenPosition + delta;
        TouchInput::Of(engine()).Raise(FingerEvent::Swipe, finger);
    }
    // Enough frames for that many one-cell slides of 0.1 s.
    void Slides(int count) { Frames(count * 6 + 2); }
};

TEST_F(MergeSwipeInputTest, ABlockSlidesCellByCellUntilSomethingStopsIt)
{
    auto& block = Place("A", 0, 0);
    Place("C", 4, 0);
    Frames(1);  // the blocks listen from the end of their first frame
    Swipe({400.0f, 10.0f});
    EXPECT_EQ(At(1, 0), "A");  // the cell moves with the first slide at once
    Slides(3);
    EXPECT_EQ(Board(), "...../...../...../...../...AC");
    ExpectNear(block.transform().Position(), Corner(3, 0));
    EXPECT_EQ(Raised("A.OnMergeFailX"), 1);
}

TEST_F(MergeSwipeInputTest, SwipesUpAndDownSlideAlongZ)
{
    Place("A", 2, 2);
    Frames(1);
    Swipe({0.0f, 300.0f});
    Slides(2);
    EXPECT_EQ(At(2, 4), "A");
    Swipe({0.0f, -300.0f});
    Slides(4);
    EXPECT_EQ(At(2, 0), "A");
    Swipe({-300.0f, 0.0f});
    Slides(2);
    EXPECT_EQ(Board(), "...../...../...../...../A....");
}

TEST_F(MergeSwipeInputTest, ABlockThatMeetsItsMatchMergesAndTheResultSlidesOn)
{
    Place("A", 0, 1);
    Place("A", 2, 1);
    Frames(1);
    Swipe({300.0f, 0.0f});
    Slides(5);
    EXPECT_EQ(Board(), "...../...../...../....B/.....");
    EXPECT_EQ(Raised("A.OnMerge"), 2);
    ExpectNear(Cell(4, 1).block()->transform().Position(), Corner(4, 1));
}

TEST_F(MergeSwipeInputTest, NeighboursThatMergeLeaveOneBlockBehind)
{
    // The left block reacts first and merges into the right one, which then neither slides
    // nor bumps into the merged block.
    Place("A", 0, 3);
    Place("A", 1, 3);
    Frames(1);
    Swipe({300.0f, 0.0f});
    Slides(5);
    EXPECT_EQ(Board(), "...../....B/...../...../.....");
    EXPECT_EQ(Raised("A.OnMergeFailX"), 0);
    EXPECT_EQ(Raised("B.OnMergeFail"), 0);
}

TEST_F(MergeSwipeInputTest, SlantedOrEmptySwipesMoveNothing)
{
    Place("A", 2, 2);
    Frames(1);
    for (glm::vec2 delta : {glm::vec2(300.0f, 300.0f), glm::vec2(300.0f, -50.0f), glm::vec2(0.0f, 0.0f)}) {
        Swipe(delta);
        Slides(1);
        EXPECT_EQ(At(2, 2), "A") << delta.x << "," << delta.y;
    }
}

TEST_F(MergeSwipeInputTest, ANewSwipeTakesOverASlidingBlock)
{
    auto& block = Place("A", 0, 0);
    Frames(1);
    Swipe({300.0f, 0.0f});
    Frames(2);
    Swipe({0.0f, 300.0f});  // from the cell it was sliding into
    Slides(6);
    EXPECT_EQ(Board(), ".A.../...../...../...../.....");
    ExpectNear(block.transform().Position(), Corner(1, 4));
}

TEST_F(MergeSwipeInputTest, SwipesActInEveryGameState)
{
    Place("A", 0, 0);
    game->PauseGame();
    Frames(1);
    Swipe({300.0f, 0.0f});
    Slides(4);
    EXPECT_EQ(At(4, 0), "A");
}

}  // namespace
}  // namespace Zorvikon::Testing
