// The first-launch tip in the game: its popup shows before any other at the first launch
// and until it is passed (by its button or Esc), then not again until a week without
// launches.
#include "engine/input/key_input.h"
#include "engine/ui/text.h"
#include "game/game_tip_panel.h"
#include "tests/game/rewards_fixture.h"

namespace Zorvikon::Glowpost {
namespace {

class GameTipPanelTest : public GlowpostRewardsTest {
protected:
    int PassedCount() const { return std::get<int>(device.Committed().at("GLP_GameTip_amount")); }
};

TEST_F(GameTipPanelTest, TheFirstLaunchShowsTheTipFirstUntilItIsPassed)
{
    SetLocalTime(2, 12);
    Launch();
    ASSERT_EQ(ShownPopup(), kGameTipTitle);
    EXPECT_EQ(PopupPart("Tip Text").GetComponent<Text>()->text, "Tap the influencer to take a selfie");
    EXPECT_EQ(host().WaitingPopups(), 1u) << "the day's reward waits behind it";
    Launch();
    EXPECT_EQ(ShownPopup(), kGameTipTitle) << "not passed yet";

    PressPopupButton();
    EXPECT_EQ(ShownPopup(), "Daily rewards");
    EXPECT_EQ(PassedCount(), 1);

    SetLocalTime(8, 12);
    Launch();
    EXPECT_NE(ShownPopup(), kGameTipTitle) << "six days later";
    SetLocalTime(15, 12);
    Launch();
    EXPECT_EQ(ShownPopup(), kGameTipTitle) << "after a week without launches";
}

TEST_F(GameTipPanelTest, EscapePassesTheTipToo)
{
    SetLocalTime(2, 12);
    Launch();
    KeyInput::Of(engine()).InjectDown(Key::Escape);
    KeyInput::Of(engine()).InjectUp(Key::Escape);
    Frames(1);
    EXPECT_EQ(PassedCount(), 1);
    EXPECT_EQ(ShownPopup(), "Daily rewards");
}

}  // namespace
}  // namespace Zorvikon::Glowpost
