// Welcome-back earnings on a manual clock: an hour away earns that hour's idle selfies,
// through the likes manager, and a popup says so; longer absences are capped; a clock
// turned back, a short absence or earnings switched off bring nothing; a background the
// game ran through is not paid twice.
#include "game/welcome_back.h"

#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "engine/saved_date_time.h"
#include "game/followers.h"
#include "game/glowpost_scene.h"
#include "game/glowpost_screen.h"
#include "game/likes.h"
#include "game/panel_host.h"
#include "tests/game/test_support.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Glowpost {
namespace {

constexpr double kHour = 3600.0;

class WelcomeBackTest : public Testing::EngineTest {
protected:
    WelcomeBackTest()
    {
        setup.tuning.goalPerLevel = 100.0f;
        setup.tuning.followersPerLevel = 50.0f;
        setup.timeToIdleLike = 5.0f;
        setup.welcomeBackMaxHours = 4.0f;
    }
    ~WelcomeBackTest() override { Restart(); }  // closes the kept file before it is removed

    // Opens the game over the kept settings and plays its first two frames, when a return
    // is counted.
    void Open()
    {
        Restart(kept.Open());
        scene = BuildGlowpostScene(engine(), setup);
        screen = BuildGlowpostScreen(engine(), scene);
        Frames(2);
    }
    // Closes the game, and opens it again after that long by the clock.
    void ComeBackAfter(double seconds)
    {
        Restart();
        clock->Advance(seconds);
        Open();
    }

    const std::optional<Behaviour_GLP_WelcomeBack::Earnings>& Earned() const { return scene.welcomeBack->lastEarnings(); }

    GlowpostSceneSetup setup;
    Testing::KeptSettings kept;
    GlowpostScene scene;
    GlowpostScreen screen;
};

TEST_F(WelcomeBackTest, AnHourAwayEarnsThatHoursIdleSelfiesAndSaysSo)
{
    Open();  // the first launch: nothing to come back to
    EXPECT_FALSE(Earned());
    EXPECT_EQ(screen.panels->ShownPopupTitle(), "");

    ComeBackAfter(kHour);
    ASSERT_TRUE(Earned());
    EXPECT_EQ(Earned()->selfies, 720);  // one every five seconds
    EXPECT_FALSE(Earned()->capped);
    // As 720 idle selfies of one like each: levels 1 to 3 (100, 200 and 300 likes) paid out.
    EXPECT_EQ(scene.likes->totalLikes(), 720);
    EXPECT_EQ(scene.likes->progressLikes(), 120);
    EXPECT_EQ(scene.followers->progressLevel(), 4);
    EXPECT_EQ(scene.gameManager->coins, 600.0f);
    EXPECT_EQ(scene.assets.followers->Value(), (2 + 3 + 4) * 50.0f);
    EXPECT_EQ(Earned()->levels, 3);
    EXPECT_EQ(Earned()->coins, 600.0);
    // One popup sums it up; the levels on the way are not announced one by one.
    EXPECT_EQ(screen.panels->ShownPopupTitle(), "Welcome back!");
    EXPECT_EQ(screen.panels->WaitingPopups(), 0u);

    // Coming back again a moment later earns nothing more.
    ComeBackAfter(10.0);
    EXPECT_FALSE(Earned());
    EXPECT_EQ(scene.likes->totalLikes(), 720);
}

TEST_F(WelcomeBackTest, WhatAnAbsenceEarnsDependsOnItsLengthTheClockAndTheSetting)
{
    struct Case {
        const char* what;
        double away;
        bool switchedOff;
        std::int64_t selfies;  // -1: no return counted at all
    };
    const Case cases[] = {
        {"a day away earns the authored four hours", 24.0 * kHour, false, 4 * 720},
        {"just past the cap", 4.0 * kHour + 60.0, false, 4 * 720},
        {"a short absence is no return", 59.0, false, -1},
        {"a clock turned back grants nothing", -kHour, false, -1},
        {"switched off", kHour, true, -1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Restart(kept.Open());
        engine().settings().DeleteAll();
        if (test.switchedOff) Behaviour_GLP_WelcomeBack::SetEnabled(engine().settings(), false);
        engine().settings().Save();
        Open();
        ComeBackAfter(test.away);
        if (test.selfies < 0) {
            EXPECT_FALSE(Earned());
            EXPECT_EQ(scene.likes->totalLikes(), 0);
            EXPECT_EQ(screen.panels->ShownPopupTitle(), "");
        } else {
            ASSERT_TRUE(Earned());
            EXPECT_EQ(Earned()->selfies, test.selfies);
            EXPECT_TRUE(Earned()->capped);
            EXPECT_EQ(scene.likes->totalLikes(), test.selfies);
        }
    }
}

TEST_F(WelcomeBackTest, AfterTheClockWasTurnedBackTheTimeCountsFromItsNewNow)
{
    Open();
    ComeBackAfter(-2.0 * kHour);
    EXPECT_FALSE(Earned());
    const auto saved = LoadDateTime(engine().settings(), Behaviour_GLP_WelcomeBack::LAST_SEEN_SAVE_KEY, 0);
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, clock->UtcNow());

    ComeBackAfter(0.5 * kHour);  // half an hour, not two and a half
    ASSERT_TRUE(Earned());
    EXPECT_EQ(Earned()->selfies, 360);
}

TEST_F(WelcomeBackTest, TheBackgroundPaysOnlyWhenTheGameDidNotRunThrough)
{
    Open();
    // A phone: nothing runs in the background.
    engine().NotifyAppPause(true);
    clock->Advance(kHour);
    engine().NotifyAppPause(false);
    Frames(1);
    ASSERT_TRUE(Earned());
    EXPECT_EQ(Earned()->selfies, 720);
    const std::int32_t likes = scene.likes->totalLikes();

    // A desktop window minimised: the frames go on, and so do the idle selfies.
    engine().NotifyAppPause(true);
    for (int second = 0; second < 120; ++second) {
        clock->Advance(1.0);
        Frames(1, 1.0f);
    }
    engine().NotifyAppPause(false);
    Frames(1);
    EXPECT_EQ(Earned()->selfies, 720) << "no second return";
    EXPECT_EQ(scene.likes->totalLikes() - likes, 24) << "the idle selfies of the two minutes, once";
}

}  // namespace
}  // namespace Zorvikon::Glowpost
