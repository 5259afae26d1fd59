// Paying coins for what a progression trigger feeds: a charge per tick, saved; the trigger
// off while the coins do not cover a tick, and on again once they do; nothing for free.
#include <memory>
#include <string>

#include "core/game_manager.h"
#include "engine/physics/collider.h"
#include "progression/behaviour_progression_trigger.h"
#include "progression/behaviour_progression_trigger_coin.h"
#include "tests/progression/progression_fixture.h"
#include "tests/support/device_settings.h"

namespace Zorvikon::Testing {
namespace {

using Progression::Behaviour_ProgressionTrigger;
using Progression::Behaviour_ProgressionTriggerCoin;

// Lets a paid trigger run beside a visitor and checks that coins, progress and ticks move
// together. Make stores the coins on the device before the engine starts, then builds game
// manager, progression and trigger in one scope. The first frame brings no tick, since the coins
// are not known yet; after it, each frame of kTick seconds has room for one tick costing 10 coins.
// The trigger's enabled state follows the balance.
constexpr float kTick = 0.1f;

class ProgressionTriggerCoinTest : public ProgressionTest {
protected:
    ProgressionTriggerCoinTest() { Restart(device.Open()); }

    // A game manager with `coins`, a progression, and its paid trigger with a visitor in range.
    void Make(float coins, std::shared_ptr<Data_LevelProgressList> list = LevelList({1000}))
    {
        // Stored before the restart, because the new engine's game manager takes its coins from
        // the device.
        device.Open()->SetFloat(std::string(GameManager::COINS_KEY), coins);
        Restart(device.Open());
        // Lasts to the end of Make, so the references, rates and handlers below are in place when
        // the build finishes.
        Engine::BuildScope build(engine());
        game = &engine().CreateObject("Game Manager").AddComponent<GameManager>();
        xp = &MakeProgression("XP", std::move(list));
        Object& object = engine().CreateObject("Paid Trigger");
        trigger = &object.AddComponent<Behaviour_ProgressionTrigger>();
        trigger->_progression = *xp;
        trigger->_tickRate = kTick;
        trigger->_progressPerTick = 10;
        trigger->OnTick.AddAuthored([this] { ++ticks; });
        object.AddComponent<Behaviour_ProgressionTriggerCoin>();
        engine().CreateObject("Visitor").AddComponent<SphereCollider>();
    }
    // Reads what was committed, not what the game holds in memory, so a charge that was never
    // saved shows up.
    float SavedCoins() const { return std::get<float>(device.Committed().at(std::string(GameManager::COINS_KEY))); }

    DeviceSettings device;
    GameManager* game = nullptr;
    Behaviour_Progression* xp = nullptr;
    Behaviour_ProgressionTrigger* trigger = nullptr;
    int ticks = 0;
};

TEST_F(ProgressionTriggerCoinTest, TicksWhileTheCoinsCoverATickThenSwitchesItselfOff)
{
    Make(25.0f);
    Frames(1, kTick);
    EXPECT_EQ(ticks, 0) << "no tick before the coins are known";
    EXPECT_TRUE(trigger->Enabled());
    Frames(1, kTick);
    EXPECT_EQ(game->coins, 15.0f);
    EXPECT_EQ(SavedCoins(), 15.0f);
    // 15 - 10 leaves 5, less than a tick costs, so the trigger goes off in the same frame as its
    // last paid tick.
    Frames(1, kTick);
    EXPECT_EQ(game->coins, 5.0f);
    EXPECT_FALSE(trigger->Enabled());
    Frames(3, kTick);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(xp->_totalProgress, 20);
    EXPECT_EQ(SavedCoins(), 5.0f);

    // 5 + 5 = 10 is just enough. The trigger is on again within this call, before another frame
    // runs, and the next tick spends the balance to 0.
    game->AddCoins(5.0f);
    EXPECT_TRUE(trigger->Enabled()) << "on again once the coins cover a tick";
    Frames(1, kTick);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(game->coins, 0.0f);
}

TEST_F(ProgressionTriggerCoinTest, TooFewCoinsNeverStartTheTrigger)
{
    // One coin short of a tick.
    Make(9.0f);
    Frames(4, kTick);
    EXPECT_EQ(ticks, 0);
    EXPECT_FALSE(trigger->Enabled());
    EXPECT_EQ(game->coins, 9.0f);
}

TEST_F(ProgressionTriggerCoinTest, NothingIsChargedAtTheLevelCap)
{
    // The first tick adds 10 and reaches level 2, the cap. The frames after it feed nothing, so
    // the balance stays at 100 - 10 = 90.
    Make(100.0f, LevelList({10}, LevelProgressAutoType::NONE, 2));
    Frames(5, kTick);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(xp->progressLevel(), 2);
    EXPECT_EQ(game->coins, 90.0f);
}

}  // namespace
}  // namespace Zorvikon::Testing
