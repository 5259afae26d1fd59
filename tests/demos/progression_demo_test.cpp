// The progression demo: the green pad feeds its progression for free, the gold pad only for
// coins (and stops when they run out); the star lights up at the green pad's level 3; the
// totals and the star come back in the next run.
#include <memory>

#include <gtest/gtest.h>

#include "demos/demo_session.h"
#include "engine/input/touch_input.h"
#include "engine/ui/screen.h"
#include "tests/support/scratch_folder.h"

namespace Zorvikon::Testing {
namespace {

constexpr float kFrame = 1.0f / 30.0f;

class ProgressionDemoTest : public ::testing::Test {
protected:
    ScratchFolder folder{"progression-demo"};
    std::unique_ptr<Demos::DemoSession> session;

    ProgressionDemoTest() { Open(); }
    // A run over the folder's settings, past its first frame.
    void Open()
    {
        session.reset();
        App::SessionConfig config;
        config.dataDir = folder.path();
        config.resourcesDir = ZORVIKON_TEST_RESOURCES_DIR;
        config.seed = 5;
        session = std::make_unique<Demos::DemoSession>(config, *Demos::FindDemo("progression"));
        Screen::Of(session->engine()).SetSize(1080.0f, 1920.0f);
        session->Tick(kFrame);
    }
    void Seconds(float seconds)
    {
        for (float run = 0.0f; run < seconds; run += kFrame) session->Tick(kFrame);
    }
    void Tap()
    {
        const glm::vec2 middle = Screen::Of(session->engine()).Size() * 0.5f;
        TouchInput::Of(session->engine()).InjectDown(0, middle);
        TouchInput::Of(session->engine()).InjectUp(0, middle);
        session->Tick(kFrame);
    }
    nlohmann::json State() const { return session->Summary(); }
};

TEST_F(ProgressionDemoTest, TheGreenPadFeedsForFreeAndTheGoldPadOnlyForCoins)
{
    Seconds(8.0f);  // more than one swing over both pads
    EXPECT_GT(State()["greenTotal"].get<long long>(), 0);
    EXPECT_EQ(State()["goldTotal"], 0) << "no coins, no feeding";
    EXPECT_FALSE(State()["goldPadRunning"].get<bool>());

    Tap();
    // The ball may stand on the gold pad already: what the coins lost, the pad gained.
    EXPECT_EQ(State()["coins"].get<float>() + State()["goldTotal"].get<float>(), 30.0f);
    EXPECT_TRUE(State()["goldPadRunning"].get<bool>());
    Seconds(8.0f);
    EXPECT_EQ(State()["goldTotal"], 30) << "three ticks of 10, every coin spent";
    EXPECT_EQ(State()["coins"], 0.0f);
    EXPECT_FALSE(State()["goldPadRunning"].get<bool>());
}

TEST_F(ProgressionDemoTest, TheStarLightsAtLevelThreeAndComesBackWithTheTotalsInTheNextRun)
{
    EXPECT_FALSE(State()["star"].get<bool>());
    Tap();
    for (int second = 0; second < 120 && State()["greenLevel"].get<int>() < 3; ++second) {
        EXPECT_FALSE(State()["star"].get<bool>()) << "below level 3";
        Seconds(1.0f);
    }
    ASSERT_GE(State()["greenLevel"].get<int>(), 3);
    Seconds(2.0f * kFrame);  // the level-up reaches the reaction in the next frame
    EXPECT_TRUE(State()["star"].get<bool>());
    const nlohmann::json before = State();

    Open();
    Seconds(2.0f * kFrame);
    EXPECT_TRUE(State()["star"].get<bool>()) << "the saved level tells the reaction again";
    EXPECT_GE(State()["greenTotal"].get<long long>(), before["greenTotal"].get<long long>());
    EXPECT_GE(State()["goldTotal"].get<long long>(), before["goldTotal"].get<long long>());
    EXPECT_GT(before["goldTotal"].get<long long>(), 0);
}

}  // namespace
}  // namespace Zorvikon::Testing
