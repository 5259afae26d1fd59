// A progression's total and level: adding, the cap, loading the saved total at start (and
// before it), resetting, the saved form and the largest totals.
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/saved_int64.h"
#include "tests/progression/progression_fixture.h"
#include "tests/support/device_settings.h"

namespace Zorvikon::Testing {
namespace {

// Drives one progression through frames and restarts and checks its total, its level and the
// signals it raises. The fixture owns the device settings, which outlast each engine, so a total
// stored in one run is found by the next. A change moves total and level at once, while the
// level-up reaches `calls` a frame later; `updates` counts the update event. A saved total is
// loaded in the first frame or by an earlier change, and a level read before that is still 0.
constexpr auto NONE = LevelProgressAutoType::NONE;
constexpr auto DOUBLE = LevelProgressAutoType::DOUBLE;

class BehaviourProgressionTest : public ProgressionTest {
protected:
    BehaviourProgressionTest()
    {
        Restart(device.Open());
        Listen();
    }

    // A new run over the same device; the old one's writes are kept.
    void Relaunch()
    {
        // The old engine has to end before device.Open() runs. In a single Restart(device.Open())
        // the argument is evaluated first, so the new store could miss the old run's last writes.
        Restart();
        Restart(device.Open());
        Listen();
    }
    void Listen()
    {
        // Attached before a test makes its progression, so the start level-up and the update
        // raised by loading are recorded too. Each new run needs this again, with counts from
        // zero.
        calls.clear();
        updates = 0;
        progressions().AddActionOnProgressLevelUp(Recorder("action"), 0);
        progressions().OnProgressUpdate += [this](Behaviour_Progression&) { ++updates; };
    }
    void Save(std::int64_t total) { SetInt64(*device.Open(), "PRG_XP", total); }
    std::int64_t Saved() const
    {
        auto store = device.Open();
        // The fallback of -1 tells a missing entry apart from a stored 0, which is what a reset
        // leaves behind.
        return GetInt64(*store, "PRG_XP", -1);
    }

    DeviceSettings device;
    int updates = 0;
};

TEST_F(BehaviourProgressionTest, AddingJumpsLevelsWithOneLevelUpDeliveredNextFrame)
{
    // The list holds totals, not step sizes: with {100, 300, 600}, level 2 begins at 100 and level
    // 3 at 300.
    Behaviour_Progression& xp = MakeProgression("XP", LevelList({100, 300, 600}));
    Frames(2);
    ASSERT_EQ(calls, (std::vector<LevelUpCall>{{"action", "XP", 1}})) << "the start level-up";
    calls.clear();

    // 350 passes 100 and 300 in one change, so level 2 is skipped and gets no call of its own. The
    // parts follow from the bounds 300 and 600: 350 - 300 = 50 gained, 600 - 350 = 250 left, 600 -
    // 300 = 300 for the whole level.
    xp.AddProgress(350);
    EXPECT_EQ(xp.progressLevel(), 3);
    EXPECT_EQ(xp.currentProgressInLevel(), 50);
    EXPECT_EQ(xp.remainProgressInLevel(), 250);
    EXPECT_EQ(xp.nextLevelProgressRequired(), 300);
    EXPECT_TRUE(calls.empty()) << "delivered later, never within the change";
    Frames(1);
    EXPECT_EQ(calls, (std::vector<LevelUpCall>{{"action", "XP", 3}}));

    calls.clear();
    xp.AddProgress(100);  // still level 3
    // 350 + 100 = 450 stays below 600; 450 - 200 = 250 falls back between 100 and 300.
    xp.AddProgress(-200);  // down to level 2: no level-up either
    Frames(2);
    EXPECT_EQ(xp.progressLevel(), 2);
    EXPECT_TRUE(calls.empty());
}

TEST_F(BehaviourProgressionTest, TheCapStopsTheLevelAndThenEveryChange)
{
    Behaviour_Progression& xp = MakeProgression("XP", LevelList({100, 300, 600}, NONE, 3));
    Frames(2);
    // 700 lies past the last bound and would be level 4, but the list is capped at 3. The total
    // itself is not cut back to the bound.
    xp.AddProgress(700);
    EXPECT_EQ(xp.progressLevel(), 3);
    EXPECT_TRUE(xp.isOnLevelCap());
    EXPECT_EQ(xp.remainProgressInLevel(), 0);
    const int updatesAtCap = updates;
    // The negative amount matters most: 700 - 500 = 200 would be level 2, yet at the cap even a
    // loss is refused.
    for (std::int64_t amount : {std::int64_t{50}, std::int64_t{-500}}) {
        xp.AddProgress(amount);
        EXPECT_EQ(xp._totalProgress, 700) << amount;
    }
    EXPECT_EQ(updates, updatesAtCap) << "changes at the cap raise no update";
    Frames(1);
    EXPECT_EQ(Saved(), 700);
}

TEST_F(BehaviourProgressionTest, ASavedTotalDeliversOneLevelUpAtItsLevelAfterTheFirstFrame)
{
    Save(350);
    Relaunch();
    Behaviour_Progression& xp = MakeProgression("XP", LevelList({100, 300, 600}));
    EXPECT_EQ(xp.progressLevel(), 0) << "not counted before its first frame";
    Frames(1);
    EXPECT_EQ(xp.progressLevel(), 3);
    EXPECT_EQ(xp._totalProgress, 350);
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(calls.empty());
    // One call for level 3, not one each for levels 1 to 3, and the later frames do not repeat it.
    Frames(1);
    EXPECT_EQ(calls, (std::vector<LevelUpCall>{{"action", "XP", 3}}));
    Frames(3);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(BehaviourProgressionTest, WithoutAListTheTotalCountsButTheLevelStays)
{
    Save(350);
    Relaunch();
    Behaviour_Progression& xp = MakeProgression("XP", nullptr);
    Frames(2);
    xp.AddProgress(50);
    Frames(2);
    EXPECT_EQ(xp._totalProgress, 400);
    EXPECT_EQ(xp.progressLevel(), 0);
    // With no bounds to subtract, the whole total counts as progress in the level: 350 loaded + 50
    // added. The two updates are the load and the change.
    EXPECT_EQ(xp.currentProgressInLevel(), 400);
    EXPECT_EQ(xp.remainProgressInLevel(), 0);
    EXPECT_FALSE(xp.isOnLevelCap());
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(updates, 2);
}

TEST_F(BehaviourProgressionTest, ResetDropsToTheFirstLevelWithAnUpdateAndNoLevelUp)
{
    Save(350);
    Relaunch();
    Behaviour_Progression& xp = MakeProgression("XP", LevelList({100, 300, 600}));
    Frames(2);
    // Drops the level-up and the update that came from loading 350, so what follows belongs to the
    // reset alone.
    calls.clear();
    updates = 0;
    xp.ResetProgress();
    EXPECT_EQ(xp.progressLevel(), 1);
    EXPECT_EQ(updates, 1);
    Frames(2);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(Saved(), 0);
}

TEST_F(BehaviourProgressionTest, AChangeBeforeTheFirstFrameAddsToTheSavedTotal)
{
    Save(350);
    Relaunch();
    Behaviour_Progression& xp = MakeProgression("XP", LevelList({100, 300, 600}));
    // The change loads the saved 350 first and then adds 10. Starting from 0 would lose the
    // player's total as soon as it was saved.
    xp.AddProgress(10);
    EXPECT_EQ(xp._totalProgress, 360);
    Frames(2);
    EXPECT_EQ(xp._totalProgress, 360) << "the first frame loads nothing over it";
    EXPECT_EQ(Saved(), 360);
    EXPECT_EQ(calls, (std::vector<LevelUpCall>{{"action", "XP", 3}}));
}

TEST_F(BehaviourProgressionTest, WithoutAutoLoadTheEditorTotalCountsFromTheFirstChange)
{
    Save(5000);
    Relaunch();
    Behaviour_Progression& xp = MakeProgression("XP", LevelList({100, 300, 600}));
    // Set before the first frame, because that is when the saved 5000 would be loaded over the 90.
    xp._autoLoad = false;
    xp._autoSave = false;
    xp._totalProgress = 90;
    Frames(2);
    EXPECT_EQ(xp.progressLevel(), 0);
    // This first change counts the 90 as well: 90 + 20 = 110 passes 100, hence level 2.
    xp.AddProgress(20);
    EXPECT_EQ(xp._totalProgress, 110);
    EXPECT_EQ(xp.progressLevel(), 2);
    Frames(2);
    EXPECT_EQ(Saved(), 5000) << "not saved without _autoSave";
}

TEST_F(BehaviourProgressionTest, TheTotalIsSavedUnderItsKeyAndReadAgainInTheNextRun)
{
    Behaviour_Progression& xp = MakeProgression("XP", LevelList({100}, DOUBLE));
    Frames(1);
    // Too large for 32 bits, so the total survives only if both saved halves are written and
    // joined again.
    xp.AddProgress(std::int64_t{6'000'000'000});
    Frames(1);
    EXPECT_EQ(Saved(), 6'000'000'000);
    EXPECT_EQ(device.Committed().count("PRG_XP_lowBits"), 1u);
    EXPECT_EQ(device.Committed().count("PRG_XP_highBits"), 1u);

    Relaunch();
    Behaviour_Progression& again = MakeProgression("XP", LevelList({100}, DOUBLE));
    Frames(2);
    EXPECT_EQ(again._totalProgress, 6'000'000'000);
    // Past its end a DOUBLE list goes on in steps, here of 100: 6'000'000'000 / 100 = 60'000'000
    // steps above level 1.
    EXPECT_EQ(again.progressLevel(), 60'000'001);
    EXPECT_EQ(calls, (std::vector<LevelUpCall>{{"action", "XP", 60'000'001}}));
}

TEST_F(BehaviourProgressionTest, TheTotalStopsAtTheLimitsInsteadOfWrapping)
{
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    Behaviour_Progression& xp = MakeProgression("XP", LevelList({1}, DOUBLE));
    Frames(1);
    xp.AddProgress(kMax - 5);
    xp.AddProgress(100);
    EXPECT_EQ(xp._totalProgress, kMax);
    // With steps of 1 the level would be far beyond an int, so it stops at the largest int.
    EXPECT_EQ(xp.progressLevel(), std::numeric_limits<int>::max());
    Frames(1);
    EXPECT_EQ(Saved(), kMax);
    // The largest total plus the smallest gives -1, still in range; the second addition would pass
    // the lower limit and is held there.
    xp.AddProgress(std::numeric_limits<std::int64_t>::min());
    xp.AddProgress(std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(xp._totalProgress, std::numeric_limits<std::int64_t>::min());
}

TEST_F(BehaviourProgressionTest, ADoubleListWithNothingToStepByWarnsOnceAndStopsAtItsEnd)
{
    Behaviour_Progression& xp = MakeProgression("XP", LevelList({}, DOUBLE));
    Frames(2);
    xp.AddProgress(500);
    xp.AddProgress(500);
    EXPECT_EQ(xp.progressLevel(), 1);
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "\"XP\" has a DOUBLE list"), 1u);
}

TEST_F(BehaviourProgressionTest, ANewListCountsFromTheNextChange)
{
    Behaviour_Progression& xp = MakeProgression("XP", LevelList({100, 300, 600}));
    Frames(2);
    xp.AddProgress(350);
    // Swapping the list recounts nothing by itself. The next change counts 351 against {10}, one
    // bound passed, so the level drops from 3 to 2.
    xp.SetDataProgress(LevelList({10}));
    EXPECT_EQ(xp.progressLevel(), 3);
    xp.AddProgress(1);
    EXPECT_EQ(xp.progressLevel(), 2);
}

}  // namespace
}  // namespace Zorvikon::Testing
