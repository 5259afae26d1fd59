// The economy as a new player meets it: tapping and buying each upgrade as soon as it is
// affordable reaches the third upgrade within a few minutes.

#include <filesystem>

#include <gtest/gtest.h>

#include "app/front_ends.h"
#include "app/game_session.h"
#include "engine/input/touch_input.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "game/upgrade_order.h"
#include "tests/support/scratch_folder.h"

namespace Zorvikon::App {
namespace {

namespace fs = std::filesystem;

void Tap(glm::vec2 where)
{
    TouchInput::InjectDown(0, where);
    TouchInput::InjectUp(0, where);
}

TEST(Economy, ANewPlayerReachesTheThirdUpgradeWithinAFewMinutes)
{
    const Testing::ScratchFolder dataDir("glowpost-economy");
    double secondsToThirdUpgrade = -1.0;
    {
        SessionConfig config;
        config.dataDir = dataDir.path();
        config.resourcesDir = ZORVIKON_TEST_RESOURCES_DIR;
        config.seed = 3;
        GameSession session(config);
        Screen::SetSize(1080.0f, 1920.0f);
        constexpr float kFrame = 1.0f / 60.0f;
        for (int frame = 0; frame < 60 * 600; ++frame) {
            const Button* button = session.screen().upgradeButton.Get();
            if (button && button->Interactable() && button->object().ActiveInHierarchy())
                Tap(button->GetComponent<RectTransform>()->ScreenRect().Center());
            else if (frame % 6 == 0)  // a player taps about ten times a second
                Tap(TapPosition());
            session.Tick(kFrame);
            if (session.scene().upgradeOrder->currentUpgradeIndex() >= 2) {
                secondsToThirdUpgrade = session.engine().time().GameTime();
                break;
            }
        }
    }
    ASSERT_GT(secondsToThirdUpgrade, 0.0) << "the third upgrade was not reached in ten minutes";
    EXPECT_LT(secondsToThirdUpgrade, 5.0 * 60.0);
    EXPECT_GT(secondsToThirdUpgrade, 60.0) << "not so fast that the chain is over in a minute";
}

}  // namespace
}  // namespace Zorvikon::App
