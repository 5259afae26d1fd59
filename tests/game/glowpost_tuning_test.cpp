// The tuning asset over the scene setup's defaults.
#include <nlohmann/json.hpp>

#include "game/glowpost_tuning.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Glowpost {
namespace {

using GlowpostTuningTest = Testing::EngineTest;

// Checks how a JSON tuning object is laid over a GlowpostSceneSetup that starts with its defaults.
// ApplyTuning is fed JSON directly for good and bad members, while LoadTuning goes through the
// engine's resources to the game's own asset. A bad member costs only itself: its default stays
// and one warning is logged.
TEST_F(GlowpostTuningTest, AuthoredValuesReplaceTheDefaults)
{
    GlowpostSceneSetup setup = ApplyTuning({}, nlohmann::json::parse(R"({
        "selfieCooldown": 0.6, "goalPerLevel": 80, "followersPerLevel": 25,
        "timeToIdleLike": 4, "likesToChange": 2, "poses": ["A", "B", "C"], "welcomeBackMaxHours": 1.5 })"));
    EXPECT_FLOAT_EQ(setup.tuning.selfieCooldown, 0.6f);
    EXPECT_FLOAT_EQ(setup.tuning.goalPerLevel, 80.0f);
    EXPECT_FLOAT_EQ(setup.tuning.followersPerLevel, 25.0f);
    EXPECT_FLOAT_EQ(setup.timeToIdleLike, 4.0f);
    EXPECT_FLOAT_EQ(setup.welcomeBackMaxHours, 1.5f);
    EXPECT_EQ(setup.likesToChange, 2);
    EXPECT_EQ(setup.poses, (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(GlowpostTuningTest, BadMembersKeepTheirDefaultsWithAWarningEach)
{
    const GlowpostSceneSetup defaults;
    // Five ways to be bad: a wrong type, a negative goal, a fraction for a whole count, null, and
    // a list with one element that is not a string. The last rejects the whole list, so "A" is not
    // taken either.
    GlowpostSceneSetup setup = ApplyTuning({}, nlohmann::json::parse(R"({
        "selfieCooldown": "fast", "goalPerLevel": -5, "likesToChange": 2.5,
        "timeToIdleLike": null, "poses": ["A", 3] })"));
    EXPECT_EQ(setup.tuning.selfieCooldown, defaults.tuning.selfieCooldown);
    EXPECT_EQ(setup.tuning.goalPerLevel, defaults.tuning.goalPerLevel);
    EXPECT_EQ(setup.likesToChange, defaults.likesToChange);
    EXPECT_EQ(setup.timeToIdleLike, defaults.timeToIdleLike);
    EXPECT_EQ(setup.poses, defaults.poses);
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "its default is kept"), 5u);
}

TEST_F(GlowpostTuningTest, TheGamesTuningAssetLoads)
{
    GlowpostSceneSetup setup = LoadTuning(engine().resources(), "Glowpost/Tuning");
    EXPECT_EQ(log.CountOf(LogLevel::Warning), 0u);
    // Only bounds are checked, so the asset can be retuned within them.
    EXPECT_GE(setup.poses.size(), 3u);
    EXPECT_GT(setup.tuning.selfieCooldown, 0.0f);
}

}  // namespace
}  // namespace Zorvikon::Glowpost
