// Daily rewards across launches with a manual clock: the three modes, calendar-day rewards
// in either clock, resets, claims, notifications and saved times that cannot be trusted.
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/packed_date_time.h"
#include "engine/saved_date_time.h"
#include "engine/saved_int64.h"
#include "progression/behaviour_timed_offline_events.h"
#include "tests/support/device_settings.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/platform_doubles.h"

namespace Zorvikon::Testing {
namespace {

using Mode = Behaviour_TimedOfflineEvents::Mode;
// Plays daily rewards through a series of launches by setting a manual clock and starting a new
// engine over the same device settings. Launch builds the component from a Cycle; rewards that are
// ready are reported into `reached` during that call, and Earn reports claims into `earned`. Both
// lists hold reward indexes, while saved flags and notifications go by reward id. The saved start,
// last claim and flags link one launch to the next, so a test must set the time before it
// launches.
constexpr std::int64_t kHour = DateTime::TicksPerHour;

// The setup of one launch, with defaults that reset after seven days and have no lost span. Tests
// fill it with designated initializers, which must name the fields in the order they are declared
// here.
struct Cycle {
    Mode mode = Mode::Await;
    bool utc = true;
    std::vector<RewardSpan> rewards{};
    std::vector<int> ids{};  // default: the reward's index
    RewardSpan reset{7, 0, 0, 0};
    RewardSpan lost{};
};

DateTime Local(int year, int month, int day, int hour, int minute = 0, int second = 0)
{
    // The date must exist in the calendar, as the optional is read without a check.
    return *DateTime::FromCivil(year, month, day, hour, minute, second, DateTimeKind::Local);
}

class DailyRewardsTest : public EngineTest {
protected:
    // The device's wall clock shows this local time.
    void SetLocalTime(DateTime local) { clock->Set(DateTime{local.ticks - clock->UtcOffsetTicks()}); }

    // One launch of the game: a new engine over the device's settings, and the rewards
    // component built and enabled.
    Behaviour_TimedOfflineEvents& Launch(const Cycle& cycle)
    {
        // The running game goes first, so its last writes are on the device when it opens again.
        Restart();
        // Opening the device here, in a statement of its own, is what lets the writes of the
        // engine just ended be seen.
        Restart(device.Open());
        // Has to come before the build, because the component may schedule its notifications as
        // soon as it is enabled. The same recorder serves each launch, so earlier entries stay in
        // it.
        PlatformServices::Of(engine()).SetNotifications(phone);
        // Cleared before the build and not after Launch, since the component reports ready rewards
        // while it is being enabled.
        reached.clear();
        earned.clear();
        // Ends when Launch returns, so the component starts with its spans, rewards and handlers
        // complete.
        Engine::BuildScope build(engine());
        auto& rewards = engine().CreateObject("Daily Rewards").AddComponent<Behaviour_TimedOfflineEvents>();
        rewards._mode = cycle.mode;
        rewards._useUTCOnDays = cycle.utc;
        rewards._toResetDays = cycle.reset.days;
        rewards._toResetHours = cycle.reset.hours;
        rewards._toResetMinutes = cycle.reset.minutes;
        rewards._toResetSeconds = cycle.reset.seconds;
        rewards._toLostDays = cycle.lost.days;
        rewards._toLostHours = cycle.lost.hours;
        rewards._toLostMinutes = cycle.lost.minutes;
        rewards._toLostSeconds = cycle.lost.seconds;
        for (std::size_t i = 0; i < cycle.rewards.size(); ++i) {
            OfflineEvents reward;
            // Rewards beyond the end of `ids` take their index as id. Giving two rewards the same
            // id makes them share one claim.
            reward._id = i < cycle.ids.size() ? cycle.ids[i] : static_cast<int>(i);
            reward._nextRequiredDays = cycle.rewards[i].days;
            reward._nextRequiredHours = cycle.rewards[i].hours;
            reward._nextRequiredMinutes = cycle.rewards[i].minutes;
            reward._nextRequiredSeconds = cycle.rewards[i].seconds;
            const int index = static_cast<int>(i);
            // Handlers go on before push_back, which stores a copy of the reward. They capture the
            // index by value because `i` moves on.
            reward.OnReach.AddAuthored([this, index] { reached.push_back(index); });
            reward.OnEarn.AddAuthored([this, index] { earned.push_back(index); });
            rewards._dailyEvents.push_back(reward);
        }
        return rewards;
    }

    // What the device keeps of a saved time, read back as a local time.
    std::optional<DateTime> Saved(const char* key)
    {
        auto store = device.Open();
        // Uses the offset the clock has now, so the result compares directly with Local(...). It
        // is empty when nothing is stored under the key.
        return LoadDateTime(*store, key, clock->UtcOffsetTicks());
    }
    bool SavedEarned(int id) const
    {
        auto found = device.Committed().find("DAILY_RW_" + std::to_string(id));
        // A missing entry counts as unearned, just like a stored value other than 1.
        return found != device.Committed().end() && std::get<int>(found->second) == 1;
    }
    // Ends the launch's frame, so its writes are committed.
    void Commit() { Frames(1); }

    DeviceSettings device;
    std::shared_ptr<RecordingNotifications> phone = std::make_shared<RecordingNotifications>();
    std::vector<int> reached;
    std::vector<int> earned;
};

const RewardSpan kNone{};
const RewardSpan kOneHour{0, 1, 0, 0};
const RewardSpan kOneDay{1, 0, 0, 0};

TEST_F(DailyRewardsTest, TheFirstLaunchStartsTheCycleAndReachesAZeroSpanReward)
{
    SetLocalTime(Local(2026, 3, 2, 9, 15));
    // Reward 0 needs no waiting and is reached at once; reward 1 has to wait for an hour.
    Launch({.mode = Mode::Await, .rewards = {kNone, kOneHour}});
    Commit();
    EXPECT_EQ(reached, std::vector<int>{0});
    EXPECT_EQ(Saved(Behaviour_TimedOfflineEvents::FIRST_TIME), Local(2026, 3, 2, 9, 15));
    EXPECT_TRUE(device.Committed().count("DAILY_REWARD_FIRST_LOG_highBits"));
    // The start of the cycle is saved by the launch, but the last time belongs to claims, and
    // nothing has been claimed.
    EXPECT_FALSE(Saved(Behaviour_TimedOfflineEvents::LAST_TIME));
    // Reward 0 is ready now, so there is nothing to announce yet.
    EXPECT_TRUE(phone->pending.empty());
}

TEST_F(DailyRewardsTest, AwaitMeasuresFromTheLatestClaimAcrossLaunches)
{
    const Cycle cycle{.mode = Mode::Await, .rewards = {kNone, kOneHour, kOneHour}};
    SetLocalTime(Local(2026, 3, 2, 10, 0));
    Launch(cycle).Earn(0);
    Commit();

    SetLocalTime(Local(2026, 3, 2, 10, 59));
    Launch(cycle);
    EXPECT_TRUE(reached.empty());
    // Pending notifications are looked up by reward id, which equals the index here because the
    // cycle sets no ids.
    ASSERT_TRUE(phone->pending.count(1));
    EXPECT_EQ(phone->pending.at(1).notification.fireTime, Local(2026, 3, 2, 11, 0));
    EXPECT_EQ(phone->pending.at(1).notification.title, "Daily Reward ready.");
    EXPECT_EQ(phone->pending.at(1).notification.body, "Claim it now!");

    // The span ends exactly an hour after the claim at 10:00, and that moment already counts as
    // reached.
    SetLocalTime(Local(2026, 3, 2, 11, 0));
    Launch(cycle);
    EXPECT_EQ(reached, std::vector<int>{1});

    // Reward 1 is claimed half an hour late on purpose, so that counting from 10:00 or from 11:00
    // would give another result below.
    SetLocalTime(Local(2026, 3, 2, 11, 30));
    Launch(cycle).Earn(1);
    Commit();
    SetLocalTime(Local(2026, 3, 2, 12, 29));
    Launch(cycle);
    EXPECT_TRUE(reached.empty()) << "reward 2 counts from the claim at 11:30, not the one at 10:00";
    SetLocalTime(Local(2026, 3, 2, 12, 30));
    Launch(cycle);
    EXPECT_EQ(reached, std::vector<int>{2});
}

TEST_F(DailyRewardsTest, ADayRewardWaitsForTheNextCalendarDayOfItsClock)
{
    struct Case {
        const char* name;
        bool utc;
        std::int64_t offset;
        DateTime check;
        bool reachable;
    };
    // Each row claims reward 0 at 23:00 local time on 2 March. A one-day span is not 24 hours: it
    // ends at 00:00:01 of the next day, so on the local clock barely an hour is enough.
    const Case cases[] = {
        {"local clock, half an hour later", false, -10 * kHour, Local(2026, 3, 2, 23, 30), false},
        {"local clock, just before midnight", false, -10 * kHour, Local(2026, 3, 3, 0, 0, 0), false},
        {"local clock, next day", false, -10 * kHour, Local(2026, 3, 3, 0, 0, 1), true},
        {"UTC clock, half an hour later", true, -10 * kHour, Local(2026, 3, 2, 23, 30), false},
        // 23:00 at -10 h is 09:00 UTC of the next day; the UTC day after begins at 14:00 local.
        {"UTC clock, local next day", true, -10 * kHour, Local(2026, 3, 3, 0, 0, 1), false},
        {"UTC clock, before its next day", true, -10 * kHour, Local(2026, 3, 3, 14, 0, 0), false},
        {"UTC clock, its next day", true, -10 * kHour, Local(2026, 3, 3, 14, 0, 1), true},
        {"UTC clock without offset, next day", true, 0, Local(2026, 3, 3, 0, 0, 1), true},
        {"UTC clock without offset, half an hour later", true, 0, Local(2026, 3, 2, 23, 30), false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // A blank device and an empty phone, or the claim and the announcement of the previous row
        // would decide this one.
        device = DeviceSettings{};
        phone->pending.clear();
        // Set before SetLocalTime, which subtracts the offset to get the UTC time. At -10 h, 23:00
        // on 2 March becomes 09:00 UTC on 3 March.
        clock->SetUtcOffset(test.offset);
        const Cycle cycle{.mode = Mode::Await, .utc = test.utc, .rewards = {kNone, kOneDay}};
        SetLocalTime(Local(2026, 3, 2, 23, 0));
        Launch(cycle).Earn(0);
        Commit();
        SetLocalTime(test.check);
        Launch(cycle);
        EXPECT_EQ(reached, test.reachable ? std::vector<int>{1} : std::vector<int>{});
        if (!test.reachable) {
            ASSERT_TRUE(phone->pending.count(1));
            // Strictly later than the check: a reward that is not ready must not be announced for
            // a moment already here.
            EXPECT_GT(phone->pending.at(1).notification.fireTime, test.check);
        }
    }
}

TEST_F(DailyRewardsTest, ForEachReachesNothingOnceTheLostSpanPassedAndKeepsTheFlags)
{
    // Reward 1 is due after one hour, reward 2 after three, but the lost span ends after two.
    // Reward 2 therefore falls due only when the chance has gone.
    const Cycle cycle{.mode = Mode::ForEach, .rewards = {kNone, kOneHour, {0, 3, 0, 0}}, .lost = {0, 2, 0, 0}};
    SetLocalTime(Local(2026, 3, 2, 10, 0));
    Launch(cycle).Earn(0);
    Commit();

    // One minute before the lost span ends, reward 1 can still be reached.
    SetLocalTime(Local(2026, 3, 2, 11, 59));
    Launch(cycle);
    EXPECT_EQ(reached, std::vector<int>{1});

    // Exactly two hours counts as passed. Reward 1, unclaimed and due, is no longer reached, while
    // the flag of reward 0 and the start time stay, as the default reset span of seven days is
    // still running.
    SetLocalTime(Local(2026, 3, 2, 12, 0));
    Launch(cycle);
    Commit();
    EXPECT_TRUE(reached.empty());
    EXPECT_TRUE(SavedEarned(0));
    EXPECT_EQ(Saved(Behaviour_TimedOfflineEvents::FIRST_TIME), Local(2026, 3, 2, 10, 0));
    // Every unearned reward still waiting is announced.
    ASSERT_EQ(phone->pending.count(2), 1u);
    EXPECT_EQ(phone->pending.at(2).notification.fireTime, Local(2026, 3, 2, 13, 0));
}

TEST_F(DailyRewardsTest, ForEachWithoutALostSpanNeverReachesAnything)
{
    SetLocalTime(Local(2026, 3, 2, 10, 0));
    // The lost span is left at zero, which gives rewards no time to be reached in, not even reward
    // 0 with its zero span.
    Launch({.mode = Mode::ForEach, .rewards = {kNone, kOneHour}});
    EXPECT_TRUE(reached.empty());
}

TEST_F(DailyRewardsTest, CumulativeForEachStartsANewCycleOnceTheLostSpanPassed)
{
    const Cycle cycle{.mode = Mode::CumulativeForEach, .rewards = {kNone, kOneHour, kOneHour}, .lost = {0, 2, 0, 0}};
    SetLocalTime(Local(2026, 3, 2, 10, 0));
    Launch(cycle).Earn(0);
    Commit();
    ASSERT_TRUE(SavedEarned(0));

    SetLocalTime(Local(2026, 3, 2, 12, 0));
    // The two hours since the claim at 10:00 are up. Unlike ForEach, this mode does not wait for
    // the reset span but begins again in this launch.
    Launch(cycle);
    Commit();
    EXPECT_EQ(reached, std::vector<int>{0}) << "the new cycle's first reward is ready at once";
    // The reset removes the entry instead of storing a 0, and it clears the last claim too, so the
    // new cycle looks like a first launch.
    EXPECT_FALSE(device.Committed().count("DAILY_RW_0"));
    EXPECT_EQ(Saved(Behaviour_TimedOfflineEvents::FIRST_TIME), Local(2026, 3, 2, 12, 0));
    EXPECT_FALSE(Saved(Behaviour_TimedOfflineEvents::LAST_TIME));
    EXPECT_EQ(log.CountOf(LogLevel::Warning), 0u);
}

TEST_F(DailyRewardsTest, AnAwaitCycleResetsOnlyAfterEveryClaimAndOnceItsResetSpanPassed)
{
    const Cycle cycle{.mode = Mode::Await, .rewards = {kNone, kOneHour}, .reset = {3, 0, 0, 0}};
    SetLocalTime(Local(2026, 3, 2, 10, 0));
    Launch(cycle).Earn(0);
    Commit();

    // Seven days on, well past the three-day reset span, so only the open claim can hold the reset
    // back.
    SetLocalTime(Local(2026, 3, 9, 10, 0));
    Launch(cycle);
    Commit();
    EXPECT_EQ(reached, std::vector<int>{1}) << "reward 1 is still unclaimed: no reset";
    EXPECT_TRUE(SavedEarned(0));

    // Three calendar days from the first start end at 00:00:01 of 5 March.
    device = DeviceSettings{};
    // The clock may go back to 2 March because the device was just replaced; with the old saved
    // times it would count as turned back.
    SetLocalTime(Local(2026, 3, 2, 10, 0));
    // Needs no Commit: the next Launch ends this engine first, which puts its writes on the
    // device.
    Launch(cycle).Earn(0);
    SetLocalTime(Local(2026, 3, 2, 11, 0));
    Launch(cycle).Earn(1);
    Commit();
    SetLocalTime(Local(2026, 3, 5, 0, 0, 0));
    Launch(cycle);
    Commit();
    // Both rewards are claimed and the cycle has a second to go, so there is nothing to reach.
    EXPECT_TRUE(reached.empty());
    EXPECT_TRUE(SavedEarned(1));
    SetLocalTime(Local(2026, 3, 5, 0, 0, 1));
    Launch(cycle);
    Commit();
    EXPECT_EQ(reached, std::vector<int>{0});
    EXPECT_FALSE(SavedEarned(0));
    EXPECT_EQ(Saved(Behaviour_TimedOfflineEvents::FIRST_TIME), Local(2026, 3, 5, 0, 0, 1));
}

TEST_F(DailyRewardsTest, ZeroSpansResetACycleAtMostOnceALaunchWithOneWarning)
{
    struct Case {
        const char* name;
        Mode mode;
        RewardSpan reset;
        RewardSpan lost;
        std::vector<int> claims;
        std::vector<int> reached;
        std::size_t warnings;
    };
    // A zero span has passed as soon as a cycle starts, so after a reset its condition can hold
    // again straight away; hence one reset a launch and a warning. Await also needs each reward
    // claimed, which a fresh cycle does not have, so its row expects no warning. In the row
    // without a lost span the cycle restarts, yet nothing can be reached.
    const Case cases[] = {
        {"ForEach, no reset span", Mode::ForEach, kNone, {0, 2, 0, 0}, {0, 1}, {0}, 1},
        {"CumulativeForEach, no reset span", Mode::CumulativeForEach, kNone, {0, 2, 0, 0}, {0}, {0}, 1},
        {"CumulativeForEach, no lost span", Mode::CumulativeForEach, {7, 0, 0, 0}, kNone, {0}, {}, 1},
        {"Await, no reset span, all claimed", Mode::Await, kNone, kNone, {0, 1}, {0}, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        device = DeviceSettings{};
        const Cycle cycle{.mode = test.mode, .rewards = {kNone, kOneHour}, .reset = test.reset, .lost = test.lost};
        SetLocalTime(Local(2026, 3, 2, 10, 0));
        Behaviour_TimedOfflineEvents& rewards = Launch(cycle);
        for (int id : test.claims) rewards.Earn(id);
        Commit();
        // Three hours after the claims, past the two-hour lost span of the rows that have one.
        SetLocalTime(Local(2026, 3, 2, 13, 0));
        // Forgets warnings from the first launch, so the count covers only the launch that resets.
        log.Clear();
        Launch(cycle);
        Commit();
        EXPECT_EQ(reached, test.reached);
        EXPECT_EQ(log.CountOf(LogLevel::Warning), test.warnings);
        EXPECT_FALSE(SavedEarned(0)) << "the cycle was reset";
        // The new cycle starts at the time of this launch, not at the 10:00 of the old one.
        EXPECT_EQ(Saved(Behaviour_TimedOfflineEvents::FIRST_TIME), Local(2026, 3, 2, 13, 0));
    }
}

TEST_F(DailyRewardsTest, AClaimGrantsEveryRewardOfItsIdOnceAndOnlyOnce)
{
    // Rewards 0 and 1 share id 4 and reward 2 has id 5, so ids and indexes differ throughout this
    // test.
    const Cycle cycle{.mode = Mode::Await, .rewards = {kNone, kNone, kOneHour}, .ids = {4, 4, 5}};
    SetLocalTime(Local(2026, 3, 2, 10, 0));
    Behaviour_TimedOfflineEvents& rewards = Launch(cycle);
    // One claim raises OnEarn for both rewards of the id and stores a single flag for them.
    rewards.Earn(4);
    EXPECT_EQ(earned, (std::vector<int>{0, 1}));
    Commit();
    EXPECT_TRUE(SavedEarned(4));
    EXPECT_EQ(device.Committed().count("DAILY_RW_5"), 0u);

    // The clock moves on without a new launch. If the refused claim were recorded, the last claim
    // would become 10:30 and reward 5 would slip from 11:00 to 11:30.
    SetLocalTime(Local(2026, 3, 2, 10, 30));
    earned.clear();
    rewards.Earn(4);
    Commit();
    EXPECT_TRUE(earned.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Behaviour_TimedOfflineEvents on \"Daily Rewards\": reward 4 was already "
                                             "claimed in this cycle; nothing is granted again."));
    EXPECT_EQ(Saved(Behaviour_TimedOfflineEvents::LAST_TIME), Local(2026, 3, 2, 10, 0))
        << "a refused claim does not delay the next reward";
    EXPECT_EQ(phone->pending.at(5).notification.fireTime, Local(2026, 3, 2, 11, 0));

    // A restart reads the shared entry for both rewards.
    SetLocalTime(Local(2026, 3, 2, 11, 0));
    Launch(cycle);
    EXPECT_EQ(reached, std::vector<int>{2});
}

TEST_F(DailyRewardsTest, OnlyAStoredOneReadsAsEarned)
{
    SetLocalTime(Local(2026, 3, 2, 10, 0));
    {
        // In a block of its own so that this store is closed before Launch opens the device.
        auto store = device.Open();
        // A value that is neither missing nor 1: the reward must still be reached, as if
        // unclaimed.
        store->SetInt("DAILY_RW_0", 2);
    }
    Launch({.mode = Mode::Await, .rewards = {kNone}});
    EXPECT_EQ(reached, std::vector<int>{0});
}

TEST_F(DailyRewardsTest, ASavedTimeAfterNowIsTakenAsNow)
{
    SetLocalTime(Local(2026, 3, 2, 10, 0));
    {
        auto store = device.Open();
        SaveDateTime(*store, "DAILY_REWARD_FIRST_LOG", Local(2031, 1, 1, 0), 0);
        SaveDateTime(*store, "DAILY_REWARD_LAST_LOG", Local(2031, 1, 1, 0), 0);
        // With reward 0 marked as claimed, the next one to wait for is reward 1, whose hour counts
        // from the last claim.
        store->SetInt("DAILY_RW_0", 1);
    }
    const Cycle cycle{.mode = Mode::Await, .rewards = {kNone, kOneHour}};
    Launch(cycle);
    Commit();
    // One warning for the start and one for the last claim. Both are also saved again as 10:00, so
    // the next launch begins from sound times.
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "lies after now (the clock was turned back)"), 2u);
    EXPECT_EQ(Saved(Behaviour_TimedOfflineEvents::FIRST_TIME), Local(2026, 3, 2, 10, 0));
    EXPECT_EQ(Saved(Behaviour_TimedOfflineEvents::LAST_TIME), Local(2026, 3, 2, 10, 0));

    SetLocalTime(Local(2026, 3, 2, 11, 0));
    Launch(cycle);
    // An hour after the corrected 10:00. Counted from the stored 2031 date, the reward would stay
    // out of reach for years.
    EXPECT_EQ(reached, std::vector<int>{1}) << "not locked until 2031";
}

TEST_F(DailyRewardsTest, SavedBitsThatNameNoDateStartTheCycleNow)
{
    SetLocalTime(Local(2026, 3, 2, 10, 0));
    {
        auto store = device.Open();
        // -1 sets all 64 bits, a pattern that does not unpack to a date. The entry is then treated
        // as if no cycle had begun.
        SetInt64(*store, "DAILY_REWARD_FIRST_LOG", -1);
    }
    Launch({.mode = Mode::Await, .rewards = {kNone}});
    Commit();
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "\"DAILY_REWARD_FIRST_LOG\""), 1u);
    EXPECT_EQ(reached, std::vector<int>{0});
    EXPECT_EQ(Saved(Behaviour_TimedOfflineEvents::FIRST_TIME), Local(2026, 3, 2, 10, 0));
}

TEST_F(DailyRewardsTest, AwaitAnnouncesOnlyTheNextRewardAndANewClaimMovesIt)
{
    const Cycle cycle{.mode = Mode::Await, .rewards = {kNone, kOneHour, kOneDay}};
    SetLocalTime(Local(2026, 3, 2, 10, 0));
    Behaviour_TimedOfflineEvents& rewards = Launch(cycle);
    rewards.Earn(0);
    // Only reward 1 is scheduled. When reward 2 is due depends on when reward 1 is claimed, so its
    // time cannot be known yet.
    EXPECT_EQ(phone->pending.size(), 1u);
    EXPECT_EQ(phone->pending.at(1).notification.fireTime, Local(2026, 3, 2, 11, 0));
    EXPECT_EQ(phone->pending.at(1).channel.id, "kelvar_default");

    SetLocalTime(Local(2026, 3, 2, 11, 5));
    // The claim is timed by the clock at the call, 11:05, with no relaunch in between.
    rewards.Earn(1);
    // The recorder still holds the entry of reward 1, and reward 2 is added to it.
    EXPECT_EQ(phone->pending.size(), 2u);
    // A day reward is due at 00:00:01 of the next day, not 24 hours after 11:05. The cycle uses
    // UTC days, so this local time also relies on the clock having no offset.
    EXPECT_EQ(phone->pending.at(2).notification.fireTime, Local(2026, 3, 3, 0, 0, 1));
}

}  // namespace
}  // namespace Zorvikon::Testing
