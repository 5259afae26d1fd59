// The shop-floor demo in the test process: taps on the floor place and remove weighted
// targets, and a dropped crate is scanned into the grid.
#include <gtest/gtest.h>

#include "agents/behaviour_target_subscribe.h"
#include "agents/manager_agents.h"
#include "demos/demo_session.h"
#include "demos/shop_floor_demo.h"
#include "engine/camera/camera.h"
#include "engine/input/touch_input.h"
#include "engine/navigation/path_finder.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/slider.h"
#include "tests/support/scratch_folder.h"

namespace Zorvikon::Testing {
namespace {

// Opens the shop-floor demo and works it as a player would, through touches, the slider and a
// button. World points on the floor are projected to pixels, tapped, and the outcome is read back
// from the target components, the agents' manager and the path finder's graph. The screen size has
// to be set before anything is projected, since the pixels depend on it.
class ShopFloorDemoTest : public ::testing::Test {
protected:
    ScratchFolder folder{"shop-floor-demo"};
    std::unique_ptr<Demos::DemoSession> session;

    ShopFloorDemoTest()
    {
        App::SessionConfig config;
        config.dataDir = folder.path();
        config.resourcesDir = ZORVIKON_TEST_RESOURCES_DIR;
        config.seed = 5;
        session = std::make_unique<Demos::DemoSession>(config, *Demos::FindDemo("shop-floor"));
        Screen::Of(engine()).SetSize(1080.0f, 1920.0f);
        Frames(2);
    }
    Engine& engine() { return session->engine(); }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) session->Tick(1.0f / 60.0f);
    }
    // Down and up are injected together, then two frames run so that the tap has taken effect when
    // this returns.
    void Tap(glm::vec2 pixel)
    {
        TouchInput::Of(engine()).InjectDown(0, pixel);
        TouchInput::Of(engine()).InjectUp(0, pixel);
        Frames(2);
    }
    // Keeps x and y of the projected point and drops its depth. It needs a main camera, as the
    // result is dereferenced unchecked.
    glm::vec2 Over(glm::vec3 floor) { return glm::vec2(Camera::Main(engine())->WorldToScreenPoint(floor)); }
    // Searches the engine on each call, so a target placed or removed by a tap shows in the next
    // result.
    std::vector<Behaviour_TargetSubscribe*> Targets() { return engine().FindComponentsOfType<Behaviour_TargetSubscribe>(); }
};

TEST_F(ShopFloorDemoTest, TapsOnTheFloorPlaceAndRemoveTargetsOfTheSlidersWeight)
{
    // Set before the tap, because the new target takes its weight from the slider as it is placed.
    engine().FindComponentOfType<Slider>()->SetValue(42.0f);
    Tap(Over({-10.0f, 0.0f, 2.0f}));
    ASSERT_EQ(Targets().size(), 1u);
    EXPECT_EQ(Targets().front()->weight(), 42);
    // The position went from world to pixel and back to the floor, so it is compared with a
    // tolerance.
    EXPECT_NEAR(Targets().front()->transform().Position().x, -10.0f, 0.05f);
    EXPECT_NEAR(Targets().front()->transform().Position().z, 2.0f, 0.05f);
    ASSERT_EQ(Manager_Agents::instance.Get(engine())->GetTargets().size(), 1u) << "registered with the agents";

    // The slider weighs the target placed last.
    engine().FindComponentOfType<Slider>()->SetValue(7.0f);
    EXPECT_EQ(Targets().front()->weight(), 7);

    // This point is 0.5 and 0.4 units off, about 0.64 from the target's middle, so a near hit
    // removes the target instead of placing a second one.
    Tap(Over({-9.5f, 0.0f, 2.4f}));  // on the same target
    EXPECT_TRUE(Targets().empty());
}

TEST_F(ShopFloorDemoTest, ADroppedCrateBlocksItsNodesAfterTheScan)
{
    PathFinder* finder = engine().FindComponentOfType<PathFinder>();
    ASSERT_NE(finder, nullptr);
    // Counts the nodes that cannot be walked, reading the graph anew at each call, so one lambda
    // serves for before and after.
    const auto blocked = [&] {
        int count = 0;
        for (std::size_t i = 0; i < finder->Graph().NodeCount(); ++i) count += finder->Graph().IsWalkable(i) ? 0 : 1;
        return count;
    };
    const int before = blocked();
    EXPECT_GT(before, 0) << "the shelves and the counter";
    const int scans = finder->ScanCount();
    // The click is invoked directly and no frame follows, so the crate has to be scanned within
    // the click itself. If no button had this name, the scan count below would not rise.
    for (Button* button : engine().FindComponentsOfType<Button>())
        if (button->object().Name() == "Drop crate Button") button->onClick.Invoke();
    EXPECT_EQ(finder->ScanCount(), scans + 1);
    EXPECT_GT(blocked(), before);
}

}  // namespace
}  // namespace Zorvikon::Testing
