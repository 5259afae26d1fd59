// Game tips across launches and days: the next tip until all were passed, passing again
// while launches come sooner than the day count, and stored counts that cannot be used.
#include <optional>
#include <vector>

#include "engine/saved_date_time.h"
#include "progression/behaviour_game_tip.h"
#include "tests/support/device_settings.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {
namespace {

constexpr std::int64_t kDay = DateTime::TicksPerDay;

class GameTipTest : public EngineTest {
protected:
    // One launch with the tip's first frame run; `tips` lists, `daysUntilShow` days.
    Behaviour_GameTip& Launch(int tips = 3, int daysUntilShow = 3)
    {
        // The running game goes first, so its last writes are on the device when it opens again.
        Restart();
        Restart(device.Open());
        shown.clear();
        showCount = 0;
        passCount = 0;
        Behaviour_GameTip* tip = nullptr;
        {
            Engine::BuildScope build(engine());
            tip = &engine().CreateObject("Game Tip").AddComponent<Behaviour_GameTip>();
            tip->SAVE_KEY = "TIP";
            tip->_daysUntilShow = daysUntilShow;
            tip->OnGameTipShow.AddAuthored([this] { ++showCount; });
            tip->OnGameTipPass.AddAuthored([this] { ++passCount; });
            for (int i = 0; i < tips; ++i)
                tip->OnGameTipsShowByAmount.emplace_back().AddAuthored([this, i] { shown.push_back(i); });
        }
        Frames(1);
        return *tip;
    }

    // The tips were passed `count` times, the last one `daysAgo` days before now.
    void Passed(int count, std::int64_t daysAgo)
    {
        auto store = device.Open();
        store->SetInt("TIP_amount", count);
        SaveDateTime(*store, "TIP", clock->LocalNow().AddTicks(-daysAgo * kDay), clock->UtcOffsetTicks());
    }
    std::optional<DateTime> SavedPass()
    {
        auto store = device.Open();
        return LoadDateTime(*store, "TIP", clock->UtcOffsetTicks());
    }
    int SavedCount() const { return std::get<int>(device.Committed().at("TIP_amount")); }

    DeviceSettings device;
    std::vector<int> shown;
    int showCount = 0;
    int passCount = 0;
};

TEST_F(GameTipTest, EachLaunchShowsTheNextTipOnceTheShownOneIsPassed)
{
    Launch();
    EXPECT_EQ(shown, std::vector<int>{0});
    EXPECT_EQ(showCount, 1);
    Launch();
    EXPECT_EQ(shown, std::vector<int>{0}) << "a tip that was not passed shows again";

    for (int next = 1; next <= 2; ++next) {
        Launch().PassTips();
        Frames(1);
        EXPECT_EQ(passCount, 1);
        EXPECT_EQ(SavedCount(), next);
        EXPECT_EQ(SavedPass(), clock->LocalNow());
        clock->Advance(60.0);
        Launch();
        EXPECT_EQ(shown, std::vector<int>{next});
    }
}

TEST_F(GameTipTest, OnceAllArePassedTheyReturnOnlyAfterTheDaysWithoutALaunch)
{
    struct Case {
        const char* name;
        int passed;
        std::int64_t daysAgo;
        std::vector<int> shown;
        int savedCount;  // after the launch
        bool passedNow;
    };
    const Case cases[] = {
        {"one tip still to show", 1, 10, {1}, 1, false},
        {"all passed two days ago", 3, 2, {}, 4, true},
        {"all passed three days ago", 3, 3, {0}, 3, false},
        {"passed again and again", 9, 0, {}, 10, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        device = DeviceSettings{};
        Passed(test.passed, test.daysAgo);
        Launch();
        EXPECT_EQ(shown, test.shown);
        EXPECT_EQ(passCount, test.passedNow ? 1 : 0);
        EXPECT_EQ(showCount, test.shown.empty() ? 0 : 1);
        EXPECT_EQ(SavedCount(), test.savedCount);
        EXPECT_EQ(SavedPass() == clock->LocalNow(), test.passedNow);
    }
}

TEST_F(GameTipTest, StoredCountsBelowZeroReadAsZero)
{
    Passed(-4, 0);
    Launch();
    EXPECT_EQ(shown, std::vector<int>{0});
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "is below 0; it reads as 0"), 1u);
}

TEST_F(GameTipTest, WithoutTipsNothingIsShown)
{
    Launch(0);
    EXPECT_EQ(showCount, 0);
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "has no tips to show"), 1u);
    Passed(5, 0);
    Launch(0);
    EXPECT_EQ(passCount, 0);
}

}  // namespace
}  // namespace Zorvikon::Testing
