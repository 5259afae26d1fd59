// The custom animation speed: the default clip of the clip player beside it plays at it.
#include "engine/animation/clip_player.h"
#include "movement/behaviour_custom_animation_speed.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {
namespace {

using CustomAnimationSpeedTest = EngineTest;

TEST_F(CustomAnimationSpeedTest, TheDefaultClipPlaysAtTheCustomSpeed)
{
    Object& lamp = engine().CreateObject("lamp");
    auto& player = lamp.AddComponent<ClipPlayer>();
    player.AddClip({"Glow", 1.0f, true, nullptr});
    // The second clip is there to show that only the default clip changes speed; it must stay at
    // 1.
    player.AddClip({"Blink", 1.0f, true, nullptr});
    player.SetDefaultClip("Glow");
    auto& speed = lamp.AddComponent<Behaviour_CustomAnimationSpeed>();
    speed._customSpeed = 2.5f;
    speed.UpdateAnimationSpeed();
    EXPECT_EQ(player.State("Glow")->speed, 2.5f);
    EXPECT_EQ(player.State("Blink")->speed, 1.0f);
    speed.SetCustomSpeed(0.5f);
    // The new speed is checked after switching off and on, so enabling must leave the clip at the
    // current custom speed without another call to UpdateAnimationSpeed.
    speed.SetEnabled(false);
    speed.SetEnabled(true);
    EXPECT_EQ(player.State("Glow")->speed, 0.5f);

    // An object without a clip player logs the error just by getting the component. The count of
    // one also shows that the lamp logged none.
    engine().CreateObject("bare").AddComponent<Behaviour_CustomAnimationSpeed>();
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "has no clip player beside it"), 1u);
}

}  // namespace
}  // namespace Zorvikon::Testing
