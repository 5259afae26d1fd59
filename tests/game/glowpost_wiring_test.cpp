// The loop's channels and shared variables are session assets: every scene build of one
// session gets the very same ones, so whatever survives a scene load keeps working.
#include "game/glowpost_wiring.h"

#include "engine/log.h"
#include "engine/resources.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {
namespace {

using Glowpost::GlowpostAssets;
using GlowpostWiringTest = EngineTest;

// Checks who shares the loop's channels and variables and for how long. Two GlowpostAssets::Of
// calls on one engine's resources must return the same objects with their values started over,
// while a restarted engine must make new ones. Listeners registered through the first result
// therefore also hear changes made by the second.
TEST_F(GlowpostWiringTest, EveryBuildOfASessionGetsTheSameChannelsAndVariablesStartedOver)
{
    GlowpostAssets first = GlowpostAssets::Of(engine().resources(), {2.0f, 100.0f, 50.0f});
    first.followers->SetValue(70.0f);
    // Starts at -1 so that the 0 heard from the reset cannot be mistaken for silence.
    float followersHeard = -1.0f;
    ScopedConnection listening = first.followers->Changed().Register(
        FloatChannel::ValueCallback([&followersHeard](float value) { followersHeard = value; }));
    GlowpostAssets second = GlowpostAssets::Of(engine().resources(), {9.0f, 1.0f, 1.0f});
    EXPECT_EQ(first.tap, second.tap);
    EXPECT_EQ(first.upgradeIndex, second.upgradeIndex);
    EXPECT_EQ(first.followers, second.followers);
    EXPECT_EQ(second.followers->Value(), 0.0f) << "the saved count is added onto it again";
    EXPECT_EQ(followersHeard, 0.0f) << "what listens to the old scene's variable hears the new start";
    EXPECT_EQ(second.selfieCooldown->Value(), 9.0f) << "the build's own authored value";

    Restart();
    GlowpostAssets fresh = GlowpostAssets::Of(engine().resources());
    EXPECT_NE(fresh.tap, first.tap) << "a new session makes its own";
    EXPECT_EQ(fresh.followers->Value(), 0.0f);
}

TEST_F(GlowpostWiringTest, AnAssetOfAnotherTypeAtThePathIsAWarningAndAFreshAsset)
{
    // The int takes the tap channel's path before Of first asks for it. It stays registered there,
    // so each Of call warns and makes another channel, which is why the two taps at the end
    // differ.
    engine().resources().Register<int>("Glowpost/Channels/GLP Tap", std::make_shared<int>(1));
    GlowpostAssets assets = GlowpostAssets::Of(engine().resources());
    ASSERT_NE(assets.tap, nullptr);
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "\"Glowpost/Channels/GLP Tap\" is not of the asked type"), 1u);
    EXPECT_NE(GlowpostAssets::Of(engine().resources()).tap, assets.tap) << "the fresh one is not kept";
}

}  // namespace
}  // namespace Zorvikon::Testing
