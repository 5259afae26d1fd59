// Two headless runs of the game a day apart over the same data folder: the first claims the
// first day's reward, the second finds the next day's reward ready and its coins kept.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/game_session.h"
#include "core/game_manager.h"
#include "engine/input/touch_input.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "game/game_tip_panel.h"
#include "game/likes.h"
#include "game/glowpost_rewards.h"
#include "game/panel_host.h"
#include "game/view_daily_rewards.h"
#include "tests/support/scratch_folder.h"

namespace Zorvikon::App {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

void Press(GameSession& session, const Button* button)
{
    ASSERT_TRUE(button);
    ASSERT_TRUE(button->object().ActiveInHierarchy());
    const glm::vec2 middle = button->GetComponent<RectTransform>()->ScreenRect().Center();
    TouchInput::Of(session.engine()).InjectDown(0, middle);
    TouchInput::Of(session.engine()).InjectUp(0, middle);
    session.Tick(kFrame);
}

Glowpost::Behaviour_GLP_PanelHost* Popups(const GameSession& session) { return session.screen().panels.Get(); }

// Frames until the popup with this title shows, the player answering any other popup with
// its button (the welcome back after a day away) on the way. False after a minute.
bool PlayUntilPopup(GameSession& session, const std::string& title)
{
    for (int frame = 0; frame < 3600; ++frame) {
        if (const Glowpost::Behaviour_GLP_PanelHost* popups = Popups(session)) {
            const std::string& shown = popups->ShownPopupTitle();
            if (shown == title) return true;
            if (!shown.empty() && popups->Blocking()) {
                Press(session, popups->_layer->FindChild(shown)->FindChild("Button")->GetComponent<Button>());
                continue;
            }
        }
        session.Tick(kFrame);
    }
    return false;
}

TEST(RewardsAcrossDays, ARunADayAfterTheFirstClaimFindsTheNextReward)
{
    const Testing::ScratchFolder dataDir("glowpost-days");
    auto clock = std::make_shared<ManualClock>(*DateTime::FromCivil(2027, 5, 10, 19, 30, 0), 2 * DateTime::TicksPerHour);
    SessionConfig config;
    config.dataDir = dataDir.path();
    config.resourcesDir = ZORVIKON_TEST_RESOURCES_DIR;
    config.seed = 5;
    config.clock = clock;
    {
        // The first run: the tutorial's tip, its level, then the game with the first day's reward.
        GameSession session(config);
        Screen::Of(session.engine()).SetSize(1080.0f, 1920.0f);
        ASSERT_TRUE(PlayUntilPopup(session, Glowpost::kGameTipTitle));
        ASSERT_TRUE(session.scene().likes);
        session.scene().likes->AddLike(1000);
        ASSERT_TRUE(PlayUntilPopup(session, "Daily rewards"));
        const Glowpost::View_GLP_DailyRewards& daily = *session.rewards().daily.view.Get();
        ASSERT_EQ(daily.ready(), 0u);
        const float before = session.scene().gameManager->coins;
        Press(session, daily.claimButton());
        EXPECT_EQ(session.scene().gameManager->coins, before + 50.0f);
        EXPECT_FALSE(daily.ready());
    }
    clock->Advance(24.0 * 60.0 * 60.0);
    {
        GameSession session(config);
        Screen::Of(session.engine()).SetSize(1080.0f, 1920.0f);
        ASSERT_TRUE(PlayUntilPopup(session, "Daily rewards"));
        EXPECT_EQ(session.engine().scenes().ActiveScene().Name(), "Glowpost");
        Glowpost::View_GLP_DailyRewards& daily = *session.rewards().daily.view.Get();
        EXPECT_EQ(daily.ready(), 1u);
        ASSERT_TRUE(daily.claimButton()->object().ActiveInHierarchy());
        // Only the claim's own coins: a day away adds welcome-back coins in the frames.
        const float before = session.scene().gameManager->coins;
        daily.Claim();
        EXPECT_EQ(session.scene().gameManager->coins, before + 100.0f);
    }
}

}  // namespace
}  // namespace Zorvikon::App
