// The analytics facade: the level counter, level names, level time, the events the stats
// setup sends to the service, purchases and the components.
#include <string>
#include <vector>

#include "services/behaviour_analytics_event_register.h"
#include "services/behaviour_analytics_level_check.h"
#include "services/zorvik_analytics.h"
#include "services/zorvik_remote_config.h"
#include "tests/services/services_fixture.h"

namespace Zorvikon::Testing {
namespace {

using Analytics::ZorvikAnalytics;

// Drives the static analytics calls against an engine whose services are recording doubles, then
// compares what the doubles received with the saved "current_level" setting and the static level
// state. A test opens a scene, runs frames to let level time pass, makes the calls and reads the
// recorded events in the order they were sent. The level number is loaded from the settings while
// the engine starts, so a test that needs another level must write the setting before calling
// Start. Tests with a table restart the engine for a row when the row needs fresh static state.
class AnalyticsTest : public ServicesTest {
protected:
    // Opens an empty scene and runs one frame, so the calls a test makes next come after the start
    // of the services.
    void Start()
    {
        StartWith([](Engine&) {});
        Frames(1);
    }
    // Gives the ids in sending order and drops the values; a test that cares about a value reads
    // the recorded events directly.
    std::vector<std::string> CustomIds() const
    {
        std::vector<std::string> ids;
        for (const auto& event : doubles->analytics->custom) ids.push_back(event.id);
        return ids;
    }
};

TEST_F(AnalyticsTest, AFreshInstallStartsAtLevelOneAndSavesItOnStart)
{
    Start();
    EXPECT_EQ(doubles->analytics->initializeCount, 1);
    // Starting the engine alone does not write the key. Level 1 is only a default until the first
    // RegisterLevelProgressStart saves it.
    EXPECT_FALSE(engine().settings().HasKey("current_level"));
    EXPECT_EQ(ZorvikAnalytics::GetLevelProgressString(), "level_001");
    ZorvikAnalytics::RegisterLevelProgressStart();
    EXPECT_EQ(engine().settings().GetInt("current_level"), 1);
    EXPECT_EQ(ZorvikAnalytics::levelAttempt(), 1);
    ASSERT_EQ(doubles->analytics->progression.size(), 1u);
    EXPECT_EQ(doubles->analytics->progression[0].status, ProgressionStatus::Start);
    EXPECT_EQ(doubles->analytics->progression[0].first, "level_001");
}

TEST_F(AnalyticsTest, LevelNamesHaveAtLeastThreeDigits)
{
    struct Case {
        int level;
        const char* name;
    };
    // Zeros fill the number up to three digits and longer numbers are not cut, so 1234 stays
    // whole. The minus sign does not count as a digit: -5 becomes "-005", not "-05".
    for (const Case& c : {Case{1, "level_001"}, Case{42, "level_042"}, Case{999, "level_999"},
                          Case{1234, "level_1234"}, Case{0, "level_000"}, Case{-5, "level_-005"}}) {
        RestartKeeping(nullptr);
        // Written between the restart and Start, because the level is read from the settings
        // during the start.
        engine().settings().SetInt("current_level", c.level);
        Start();
        EXPECT_EQ(ZorvikAnalytics::getCurrentLevel(), c.level);
        EXPECT_EQ(ZorvikAnalytics::GetLevelProgressString(), c.name);
    }
}

TEST_F(AnalyticsTest, AWinReportsTheTimeOfTheLevelJustPlayedThenMovesOn)
{
    Start();
    ZorvikAnalytics::RegisterLevelProgressStart();
    ZorvikAnalytics::RegisterLevelProgressStart();  // a restart of the level resets its start time
    clock->Advance(-3600.0);                        // a wall-clock change does not touch level time
    // Ten frames of 0.25 seconds give the 2.5 seconds expected below. They come after the second
    // start, so the first start adds nothing to them.
    Frames(10, 0.25f);
    ZorvikAnalytics::RegisterLevelProgressWin();

    ASSERT_EQ(doubles->analytics->custom.size(), 1u);
    EXPECT_EQ(doubles->analytics->custom[0].id, "level_001:level_time");
    EXPECT_FLOAT_EQ(*doubles->analytics->custom[0].value, 2.5f);
    // Two starts and one completion make three, which puts the completion at index 2.
    ASSERT_EQ(doubles->analytics->progression.size(), 3u);
    EXPECT_EQ(doubles->analytics->progression[2].status, ProgressionStatus::Complete);
    // The completion still names level 1 although the saved level is 2 afterwards: the events must
    // be built before the counter moves. A win also sets the attempts back to 0.
    EXPECT_EQ(doubles->analytics->progression[2].first, "level_001");
    EXPECT_EQ(engine().settings().GetInt("current_level"), 2);
    EXPECT_EQ(ZorvikAnalytics::levelAttempt(), 0);
}

TEST_F(AnalyticsTest, AWinAtANamedPlaceCarriesThePlace)
{
    Start();
    ZorvikAnalytics::RegisterLevelProgressStart();
    ZorvikAnalytics::RegisterLevelProgressWin("boss_room");
    ASSERT_EQ(doubles->analytics->progression.size(), 2u);
    EXPECT_EQ(doubles->analytics->progression[1].status, ProgressionStatus::Complete);
    EXPECT_EQ(doubles->analytics->progression[1].first, "level_001");
    // The place travels as the second part of the progression, beside the level name and not
    // joined to it.
    EXPECT_EQ(doubles->analytics->progression[1].second, "boss_room");
    EXPECT_EQ(ZorvikAnalytics::getCurrentLevel(), 2);
}

// Both rows start level 3 twice and then lose. The attempts stay at 2 even in the row that moves
// on to level 4, unlike a win, which clears them.
TEST_F(AnalyticsTest, ALossMovesOnOnlyWhenAskedAndKeepsTheAttempts)
{
    struct Case {
        bool increment;
        int levelAfter;
    };
    for (const Case& c : {Case{false, 3}, Case{true, 4}}) {
        RestartKeeping(nullptr);
        engine().settings().SetInt("current_level", 3);
        Start();
        ZorvikAnalytics::RegisterLevelProgressStart();
        ZorvikAnalytics::RegisterLevelProgressStart();
        ZorvikAnalytics::RegisterLevelProgressLose(c.increment);
        EXPECT_EQ(engine().settings().GetInt("current_level"), c.levelAfter);
        EXPECT_EQ(ZorvikAnalytics::levelAttempt(), 2);
        // The names stay at level_003 in the row that increments too, so the loss is reported
        // before the counter goes up.
        EXPECT_EQ(CustomIds(), (std::vector<std::string>{"level_003:level_time"}));
        ASSERT_EQ(doubles->analytics->progression.size(), 3u);
        EXPECT_EQ(doubles->analytics->progression[2].status, ProgressionStatus::Fail);
        EXPECT_EQ(doubles->analytics->progression[2].first, "level_003");
    }
}

TEST_F(AnalyticsTest, NoLevelTimeWithoutAStartInThisRun)
{
    Start();
    ZorvikAnalytics::RegisterLevelProgressWin();
    ZorvikAnalytics::RegisterLevelProgressLose(false);
    EXPECT_TRUE(CustomIds().empty());
    // The win has already moved the counter from 1 to 2, so the warning looked for here is the one
    // raised by the loss.
    EXPECT_EQ(log.Count(LogLevel::Warning, "No level time for level_002: the level did not start in this run."), 1u);
    // Only the time is left out. The completion and the failure are both still sent.
    EXPECT_EQ(doubles->analytics->progression.size(), 2u);
}

TEST_F(AnalyticsTest, EventsAndValuesReachTheService)
{
    Start();
    ZorvikAnalytics::RegisterEvent("PurchaseItem:hat_01");
    ZorvikAnalytics::RegisterEvent("score", 0.5f);
    ASSERT_EQ(doubles->analytics->custom.size(), 2u);
    EXPECT_EQ(doubles->analytics->custom[0].id, "PurchaseItem:hat_01");
    // An event without a value carries an empty optional, which the service can tell apart from a
    // value of 0.
    EXPECT_FALSE(doubles->analytics->custom[0].value);
    EXPECT_EQ(doubles->analytics->custom[1].id, "score");
    EXPECT_EQ(doubles->analytics->custom[1].value, 0.5f);
}

TEST_F(AnalyticsTest, PurchaseAmountsAreExactHundredths)
{
    Start();
    struct Case {
        const char* price;
        std::optional<int> amount;
    };
    // Digits beyond the hundredths are cut toward zero: 1.999 gives 199 and -0.015 gives -1, not
    // -2. Prices such as 0.29 guard against binary arithmetic, where 0.29 times 100 falls just
    // under 29 and would be cut to 28. 21474836.47 gives 2147483647, the largest 32-bit integer;
    // one hundredth more has no amount, and neither has -21474836.49, one hundredth under the
    // smallest.
    const Case cases[] = {{"0.99", 99},          {"1.999", 199},       {"0.29", 29},    {"19.99", 1999},
                          {"4", 400},            {"-0.015", -1},       {"21474836.47", 2147483647},
                          {"21474836.48", std::nullopt}, {"-21474836.49", std::nullopt}};
    for (const Case& c : cases) {
        // The same engine serves all the rows, so the purchase of the previous row has to go
        // before this one is counted.
        doubles->analytics->purchases.clear();
        ZorvikAnalytics::RegisterIAPPurchase("USD", *Decimal::Parse(c.price), "gems_1", "receipt", "signature");
        // An amount out of range means that no purchase is sent at all, rather than one with a
        // wrapped or clamped amount.
        if (!c.amount) {
            EXPECT_TRUE(doubles->analytics->purchases.empty()) << c.price;
            continue;
        }
        ASSERT_EQ(doubles->analytics->purchases.size(), 1u) << c.price;
        const PurchaseEvent& sent = doubles->analytics->purchases[0];
        EXPECT_EQ(sent.amount, *c.amount) << c.price;
        EXPECT_EQ(sent.currency, "USD");
        EXPECT_EQ(sent.itemType, "default");
        EXPECT_EQ(sent.cartType, "default");
        EXPECT_EQ(sent.itemId, "gems_1");
        EXPECT_EQ(sent.receipt, "receipt");
        EXPECT_EQ(sent.signature, "signature");
    }
    // The log runs over the whole table, so the count of 2 matches the two rows without an amount.
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "does not fit 32 bits"), 2u);
}

TEST_F(AnalyticsTest, DecimalsReadFromDoublesStayExact)
{
    struct Case {
        double value;
        std::int64_t hundredths;
    };
    // The double is taken as the decimal it prints as, so 0.29 gives 29. The third decimal of
    // 1.005 is cut, not rounded, which leaves 100.
    for (const Case& c : {Case{0.29, 29}, Case{19.99, 1999}, Case{0.1, 10}, Case{1.005, 100}})
        EXPECT_EQ(Decimal::FromDouble(c.value)->ScaledTruncated(2), c.hundredths) << c.value;
    // Refused are text without digits, a second point, an exponent, letters, a doubled sign and a
    // number too long for 64 bits.
    for (const char* bad : {"", ".", "1.2.3", "1e5", "abc", "--1", "99999999999999999999"})
        EXPECT_FALSE(Decimal::Parse(bad)) << bad;
    // The whole part is 0 and cannot hold a sign, so this shows that the minus survives in values
    // between -1 and 0.
    EXPECT_EQ(Decimal::Parse("-0.05")->ToString(), "-0.05");
    // The smallest 64-bit integer is refused although it would fit, since its magnitude is one
    // more than the largest positive value.
    EXPECT_EQ(Decimal::Parse("-9223372036854775808"), std::nullopt);
}

// Components of the first scene are enabled before the saved level is loaded and before the
// service listens. The check therefore compares with the default level 1 although 3 is saved, and
// the event sent on enable reaches nobody.
TEST_F(AnalyticsTest, FirstSceneComponentsRunBeforeTheStartHooks)
{
    engine().settings().SetInt("current_level", 3);
    int reachedEarly = 0;
    StartWith([&reachedEarly](Engine& e) {
        auto& check = e.CreateObject("Check").AddComponent<Behaviour_AnalyticsLevelCheck>();
        check._level = 1;
        check.OnLevelReachedEvent().AddAuthored([&reachedEarly] { ++reachedEarly; });
        auto& early = e.CreateObject("Early").AddComponent<Behaviour_AnalyticsEventRegister>();
        early._eventToRegister = "scene_open";
        early._callOnEnable = true;
    });
    Frames(1);
    EXPECT_EQ(reachedEarly, 1) << "compared against the unloaded level 1";
    EXPECT_TRUE(CustomIds().empty()) << "sent before the service was subscribed";

    auto& later = engine().CreateObject("Later").AddComponent<Behaviour_AnalyticsEventRegister>();
    later._eventToRegister = "menu_open";
    later._callOnEnable = true;
    // Switching the component off and on gives an enable that comes after both fields are set. The
    // service listens by now, so exactly one event arrives.
    later.SetEnabled(false);
    later.SetEnabled(true);
    EXPECT_EQ(CustomIds(), (std::vector<std::string>{"menu_open"}));
}

TEST_F(AnalyticsTest, TheLevelCheckFiresOnlyOnItsExactLevel)
{
    Start();
    auto& check = engine().CreateObject("Check").AddComponent<Behaviour_AnalyticsLevelCheck>();
    int reached = 0;
    check.OnLevelReachedEvent().AddAuthored([&reached] { ++reached; });
    std::vector<int> firedAt;
    for (int level = 1; level <= 5; ++level) {
        reached = 0;
        // The comparison is made on enable, so the component is switched off and on again for each
        // level.
        check.SetEnabled(false);
        check.SetEnabled(true);
        if (reached) firedAt.push_back(ZorvikAnalytics::getCurrentLevel());
        ZorvikAnalytics::RegisterLevelProgressWin();
    }
    // The component keeps its default _level, which this shows to be 3. Levels 4 and 5 do not
    // fire, so the test is for equality and not for having passed the level.
    EXPECT_EQ(firedAt, (std::vector<int>{3}));
}

TEST_F(AnalyticsTest, TheEventRegisterDrivesTheLevelFlow)
{
    Start();
    auto& events = engine().CreateObject("Events").AddComponent<Behaviour_AnalyticsEventRegister>();
    events.RegisterGameStart();
    // The loss with true moves level 1 to 2 and the win moves 2 to 3. Each follows its own start,
    // so both levels have a time event.
    events.RegisterProgressLose(true);
    events.RegisterGameStart();
    events.RegisterGameWin();
    events.RegisterEvent("done");
    EXPECT_EQ(ZorvikAnalytics::getCurrentLevel(), 3);
    EXPECT_EQ(CustomIds(), (std::vector<std::string>{"level_001:level_time", "level_002:level_time", "done"}));
}

TEST_F(AnalyticsTest, RemoteConfigurationIsPolledEverySecondUntilReady)
{
    Start();
    doubles->analytics->remoteValues["game_version"] = "1.2.0";
    EXPECT_FALSE(RemoteConfig::ZorvikRemoteConfig::isRemoteConnected());
    Frames(3, 1.0f);
    EXPECT_FALSE(RemoteConfig::ZorvikRemoteConfig::isRemoteConnected());
    // The service already holds the value, but the caller gets the default until a poll has seen
    // the service ready.
    EXPECT_EQ(RemoteConfig::ZorvikRemoteConfig::GetValue("game_version", "default"), "default");

    doubles->analytics->remoteReady = true;
    // Half a second is not enough for the next poll; the second half completes the interval and
    // the readiness is noticed.
    Frames(1, 0.5f);
    EXPECT_FALSE(RemoteConfig::ZorvikRemoteConfig::isRemoteConnected()) << "not before the next poll";
    Frames(1, 0.5f);
    EXPECT_TRUE(RemoteConfig::ZorvikRemoteConfig::isRemoteConnected());
    EXPECT_EQ(RemoteConfig::ZorvikRemoteConfig::GetValue("game_version", "default"), "1.2.0");
    EXPECT_EQ(RemoteConfig::ZorvikRemoteConfig::GetValue("missing", "default"), "default");
}

TEST_F(AnalyticsTest, TheSocialNetworkIsInitialisedThenTold)
{
    struct Case {
        bool alreadyInitialized;
        bool initializeSucceeds;
        int initializeCalls;
        int activations;
    };
    // A network that is already initialised is activated without another call. Otherwise it is
    // initialised once, and activated only if that succeeds; a failure is logged instead.
    for (const Case& c : {Case{true, true, 0, 1}, Case{false, true, 1, 1}, Case{false, false, 1, 0}}) {
        RestartKeeping(nullptr);
        // The double is prepared before Start, since the initialisation takes place during it.
        doubles->social->initialized = c.alreadyInitialized;
        doubles->social->initializeSucceeds = c.initializeSucceeds;
        Start();
        EXPECT_EQ(doubles->social->initializeCount, c.initializeCalls);
        EXPECT_EQ(doubles->social->activations, c.activations);
        EXPECT_EQ(log.Contains(LogLevel::Info, "Failed to Initialize the social network SDK"), !c.initializeSucceeds);
    }
}

}  // namespace
}  // namespace Zorvikon::Testing
