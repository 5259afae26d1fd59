// The ads facade: the owned no-ads flag, the banner hiding, placements, the outcome
// forwarders and the no-ads start list.
#include <optional>
#include <string>
#include <vector>

#include "services/behaviour_ad_calls.h"
#include "services/behaviour_ad_events.h"
#include "services/behaviour_on_start_no_ads.h"
#include "services/sandbox_ads.h"
#include "services/zorvik_ads.h"
#include "tests/services/services_fixture.h"

namespace Zorvikon::Testing {
namespace {

using Ads::ZorvikAds;

// Exercises the static ads facade from both sides: components that request ads or forward
// outcomes, and the callback lists an ad implementation plugs into. A request sets a placement and
// invokes a list; outcomes come back through other lists, which the event components pass on to
// their own listeners while enabled. The no-ads flag lives in the settings and is read at start,
// so the tests that need it stored write it before StartWith. Order matters in many checks, so
// they record strings rather than counts.
class AdsTest : public ServicesTest {};

TEST_F(AdsTest, TheStoredFlagReadsAsOwnedOnlyWhenItIsOne)
{
    struct Case {
        std::optional<int> stored;
        bool owned;
    };
    // Exactly 1 counts as owned; 2 and -1 read as not owned, just like a missing key.
    for (const Case& c : {Case{std::nullopt, false}, Case{0, false}, Case{1, true}, Case{2, false}, Case{-1, false}}) {
        RestartKeeping(nullptr);
        if (c.stored) engine().settings().SetInt("no.ads", *c.stored);
        int hidden = 0;
        // Added before the start, so the hide request that an owner's stored flag causes is heard.
        ZorvikAds::HideBanner().Add([&hidden] { ++hidden; });
        StartWith([](Engine&) {});
        EXPECT_FALSE(ZorvikAds::hasNoAd()) << "not before the start hook";
        Frames(1);
        EXPECT_EQ(ZorvikAds::hasNoAd(), c.owned) << (c.stored ? *c.stored : -99);
        EXPECT_EQ(hidden, c.owned ? 1 : 0);
    }
}

TEST_F(AdsTest, EnablingNoAdsHidesBannersBeforeAndAfterSaving)
{
    StartWith([](Engine&) {});
    Frames(1);
    std::vector<bool> savedWhenHidden;
    // Notes at each hide request whether the key is already stored. False then true means one
    // request before the save and one after it.
    ZorvikAds::HideBanner().Add(
        [this, &savedWhenHidden] { savedWhenHidden.push_back(engine().settings().HasKey("no.ads")); });
    ZorvikAds::EnableNoAds();
    EXPECT_EQ(savedWhenHidden, (std::vector<bool>{false, true}));
    EXPECT_EQ(engine().settings().GetInt("no.ads"), 1);
    EXPECT_TRUE(ZorvikAds::hasNoAd());

    ZorvikAds::HideBanner().Clear();
    ZorvikAds::EnableNoAds();  // nobody listening: nothing to raise, still saved
    EXPECT_EQ(engine().settings().GetInt("no.ads"), 1);
}

TEST_F(AdsTest, AdCallsSetThePlacementThenRequest)
{
    Handle<Ads::Behaviour_AdCalls> calls;
    StartWith([&calls](Engine& e) { calls = e.CreateObject("Ads").AddComponent<Ads::Behaviour_AdCalls>(); });
    Frames(1);
    calls->ShowRewarded("before-hook");  // no ad implementation yet: nothing happens

    std::vector<std::string> requests;
    // Assigning replaces the whole list, while Add below appends to one. Both callbacks read the
    // placement when invoked, so the recorded names prove that it was set before the request.
    ZorvikAds::ShowInterstitial() = CallbackList<>(
        [&requests] { requests.push_back("interstitial@" + ZorvikAds::InterstitialPlacement()); });
    ZorvikAds::ShowRewarded().Add([&requests] { requests.push_back("rewarded@" + ZorvikAds::RewardedPlacement()); });
    calls->ShowInterstitial("level_end");
    calls->ShowRewarded("double_coins");
    EXPECT_EQ(requests, (std::vector<std::string>{"interstitial@level_end", "rewarded@double_coins"}));

    calls->EnableNoAds();
    EXPECT_TRUE(ZorvikAds::hasNoAd());
}

TEST_F(AdsTest, DisablingOneRewardedEventsKeepsTheOthersForwarders)
{
    Handle<Ads::Behaviour_RewardedEvents> first, second;
    StartWith([&](Engine& e) {
        first = e.CreateObject("First").AddComponent<Ads::Behaviour_RewardedEvents>();
        second = e.CreateObject("Second").AddComponent<Ads::Behaviour_RewardedEvents>();
    });
    Frames(1);
    std::vector<std::string> heard;
    first->OnEarnRewarded.AddListener([&heard] { heard.push_back("first earn"); });
    second->OnEarnRewarded.AddListener([&heard] { heard.push_back("second earn"); });
    second->OnShowRewarded.AddListener([&heard] { heard.push_back("second show"); });
    second->OnFailRewarded.AddListener([&heard] { heard.push_back("second fail"); });
    second->OnCloseRewarded.AddListener([&heard] { heard.push_back("second close"); });
    ZorvikAds::OnEarnRewarded().Add([&heard] { heard.push_back("other"); });

    // Takes away the first component's forwarders alone. If disabling cleared the shared lists,
    // the second component and the plain listener would go silent too.
    first->SetEnabled(false);
    ZorvikAds::OnShowRewarded().Invoke();
    ZorvikAds::OnFailRewarded().Invoke();
    ZorvikAds::OnCloseRewarded().Invoke();
    ZorvikAds::OnEarnRewarded().Invoke();
    // "second earn" comes before "other" because the second component's forwarder was added on
    // start, ahead of the listener added in the test.
    EXPECT_EQ(heard, (std::vector<std::string>{"second show", "second fail", "second close", "second earn", "other"}));
    // What remains is the second component's forwarder and the plain listener.
    EXPECT_EQ(ZorvikAds::OnEarnRewarded().Count(), 2u);
}

TEST_F(AdsTest, AForwarderLostToAReplacedListComesBackOnlyWithReenabling)
{
    Handle<Ads::Behaviour_RewardedEvents> events;
    StartWith([&](Engine& e) { events = e.CreateObject("Events").AddComponent<Ads::Behaviour_RewardedEvents>(); });
    Frames(1);
    int earned = 0;
    events->OnEarnRewarded.AddListener([&earned] { ++earned; });

    // What a rewarded store purchase does with the two lists.
    ZorvikAds::OnEarnRewarded() = CallbackList<>([] {});
    ZorvikAds::OnEarnRewarded().Clear();
    // The list is empty by now, so this reaches nobody, although the component is still enabled.
    ZorvikAds::OnEarnRewarded().Invoke();
    EXPECT_EQ(earned, 0);

    // Forwarders are added on enabling, not checked later, so the component has to go through a
    // disable and an enable to get back into the list.
    events->SetEnabled(false);
    events->SetEnabled(true);
    ZorvikAds::OnEarnRewarded().Invoke();
    EXPECT_EQ(earned, 1);
}

TEST_F(AdsTest, InterstitialEventsForwardWhileEnabled)
{
    Handle<Ads::Behaviour_InterstitialEvents> events;
    StartWith([&](Engine& e) {
        events = e.CreateObject("Events").AddComponent<Ads::Behaviour_InterstitialEvents>();
    });
    Frames(1);
    std::vector<std::string> heard;
    events->OnShowInterstitial.AddListener([&heard] { heard.push_back("show"); });
    events->OnFailInterstitial.AddListener([&heard] { heard.push_back("fail"); });
    events->OnCloseInterstitial.AddListener([&heard] { heard.push_back("close"); });
    ZorvikAds::OnShowInterstitial().Invoke();
    ZorvikAds::OnFailInterstitial().Invoke();
    ZorvikAds::OnCloseInterstitial().Invoke();
    events->SetEnabled(false);
    ZorvikAds::OnShowInterstitial().Invoke();
    EXPECT_EQ(heard, (std::vector<std::string>{"show", "fail", "close"}));
    // The list held just this component's forwarder, so disabling leaves it empty.
    EXPECT_TRUE(ZorvikAds::OnShowInterstitial().IsEmpty());
}

// Records, in its first-frame step, whether the no-ads list already fired.
class FirstFrameProbe : public Component {
public:
    // Keeps a reference to the counter, not a copy, so the value is read when the first-frame step
    // runs.
    explicit FirstFrameProbe(const int& fired) : fired_(fired) {}
    // Stays -1 if the step does not run, which keeps that apart from a recorded 0.
    int firedAtFirstFrame = -1;

protected:
    void OnFirstFrame() override { firedAtFirstFrame = fired_; }

private:
    const int& fired_;
};

TEST_F(AdsTest, TheNoAdsListFiresAtTheEndOfTheFirstFrame)
{
    engine().settings().SetInt("no.ads", 1);
    int fired = 0;
    Handle<FirstFrameProbe> later;
    StartWith([&](Engine& e) {
        auto& noAds = e.CreateObject("NoAds").AddComponent<Ads::Behaviour_OnStartNoAds>();
        noAds.OnNoAds.AddAuthored([&fired] { ++fired; });
        // Created after the no-ads object. Had the list fired in that object's own first-frame
        // step, this probe would be expected to see 1; it records 0, and the counter reaches 1 by
        // the end of the frame.
        later = e.CreateObject("Later").AddComponent<FirstFrameProbe>(fired);
    });
    Frames(1);
    EXPECT_EQ(later->firedAtFirstFrame, 0);
    EXPECT_EQ(fired, 1);
    // Two more frames show that the list fires once, not per frame.
    Frames(2);
    EXPECT_EQ(fired, 1);
}

TEST_F(AdsTest, TheNoAdsListStaysQuietWithoutTheProduct)
{
    int fired = 0;
    StartWith([&](Engine& e) {
        e.CreateObject("NoAds").AddComponent<Ads::Behaviour_OnStartNoAds>().OnNoAds.AddAuthored([&fired] { ++fired; });
    });
    Frames(2);
    EXPECT_EQ(fired, 0);
}

// Subscribing does not look for earlier subscriptions: two calls leave two callbacks in a list,
// hence two log lines for one outcome.
TEST_F(AdsTest, DebugSubscriptionTwiceLogsEachOutcomeTwice)
{
    ZorvikAds::SetDebugSubscription();
    ZorvikAds::SetDebugSubscription();
    ZorvikAds::OnEarnRewarded().Invoke();
    ZorvikAds::OnCloseInterstitial().Invoke();
    EXPECT_EQ(log.Count(LogLevel::Warning, "Rewarded AD sucess rewarded..."), 2u);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Interstitial add closed..."), 2u);
    EXPECT_EQ(ZorvikAds::OnFailRewarded().Count(), 2u);
}

TEST_F(AdsTest, TheSandboxRewardedAdEarnsAfterAMoment)
{
    StartWith([](Engine&) {});
    Frames(1);
    // Installed after the start, and before the test adds its own outcome listeners.
    Ads::SandboxAds::Install();
    std::vector<std::string> outcomes;
    ZorvikAds::OnShowRewarded().Add([&outcomes] { outcomes.push_back("show"); });
    ZorvikAds::OnEarnRewarded().Add([&outcomes] { outcomes.push_back("earn"); });
    ZorvikAds::OnCloseRewarded().Add([&outcomes] { outcomes.push_back("close"); });
    ZorvikAds::ShowRewarded().Invoke();
    // The show outcome arrives inside the request itself, before another frame has run.
    EXPECT_EQ(outcomes, (std::vector<std::string>{"show"}));
    engine().time().SetTimeScale(0.0f);  // a paused game still finishes its ad
    Frames(1, 1.0f);
    // One real second has passed and the ad is still open. The next one-second frame brings the
    // reward and then the close, in that order.
    EXPECT_EQ(outcomes.size(), 1u);
    Frames(1, 1.0f);
    EXPECT_EQ(outcomes, (std::vector<std::string>{"show", "earn", "close"}));
}

TEST_F(AdsTest, TheSandboxShowsNoInterstitialToNoAdsOwners)
{
    StartWith([](Engine&) {});
    Frames(1);
    Ads::SandboxAds::Install();
    int shown = 0, closed = 0;
    ZorvikAds::OnShowInterstitial().Add([&shown] { ++shown; });
    ZorvikAds::OnCloseInterstitial().Add([&closed] { ++closed; });
    ZorvikAds::ShowInterstitial().Invoke();
    // Two seconds are enough for the ad to close, so it is finished before ownership changes.
    Frames(2, 1.0f);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(closed, 1);
    ZorvikAds::EnableNoAds();
    ZorvikAds::ShowInterstitial().Invoke();
    Frames(2, 1.0f);
    // The count stays at 1 from the first request: the second one, made as an owner, shows nothing
    // even after two more seconds.
    EXPECT_EQ(shown, 1);
}

}  // namespace
}  // namespace Zorvikon::Testing
