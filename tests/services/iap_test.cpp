// In-app purchases: the catalogue, the grants, the purchase flow, the listener component
// and the sandbox purchase implementation.
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "services/behaviour_iap_listener.h"
#include "services/sandbox_purchases.h"
#include "services/zorvik_ads.h"
#include "services/zorvik_iap.h"
#include "tests/services/services_fixture.h"

namespace Zorvikon::Testing {
namespace {

using IAP::IAPProductType;
using IAP::ZorvikIAP;

class IAPTest : public ServicesTest {
protected:
    // The sandbox is a module: it is installed when the session is set up, before its first frame.
    explicit IAPTest(bool sandbox = false)
    {
        // Full product identifiers begin with the bundle identifier, which is why it is set before
        // anything else: "no.ads" becomes "com.test.game.no.ads".
        engine().application().SetBundleIdentifier("com.test.game");
        if (sandbox) IAP::SandboxPurchases::Install(engine());
        StartWith([this](Engine& e) { manager = e.CreateObject("Game").AddComponent<GameManager>(); });
        // The services' start hooks run in the frame after the scene is loaded, so a test body
        // begins with them done.
        Frames(1);
    }
    Handle<GameManager> manager;
};

TEST_F(IAPTest, TheCatalogueHoldsNoAdsThenSoftAndHardPacksInPairs)
{
    std::vector<std::string> ids;
    std::vector<IAPProductType> types;
    for (const auto& product : ZorvikIAP::products()) {
        ids.push_back(product.id);
        types.push_back(product.type);
    }
    // The order is compared too: no ads first, then soft 1, hard 1, soft 2, hard 2 and so on up to
    // 6, which makes 1 + 12 = 13 products.
    std::vector<std::string> expected{"com.test.game.no.ads"};
    for (int i = 1; i <= 6; ++i) {
        expected.push_back("com.test.game.soft.currency." + std::to_string(i));
        expected.push_back("com.test.game.hard.currency." + std::to_string(i));
    }
    EXPECT_EQ(ids, expected);
    EXPECT_EQ(types[0], IAPProductType::NonConsumable);
    for (std::size_t i = 1; i < types.size(); ++i) EXPECT_EQ(types[i], IAPProductType::Consumable) << ids[i];
}

TEST_F(IAPTest, EachPackGrantsItsAmountAndSavesIt)
{
    struct Case {
        const char* shortId;
        float coins;
        float gems;
    };
    // The last three rows lie just outside the packs 1 to 6 and must grant nothing, though they
    // are reported as successes like the others.
    const Case cases[] = {{"soft.currency.1", 1000, 0},  {"soft.currency.2", 2000, 0},  {"soft.currency.3", 5500, 0},
                          {"soft.currency.4", 12000, 0}, {"soft.currency.5", 25000, 0}, {"soft.currency.6", 75000, 0},
                          {"hard.currency.1", 0, 10},    {"hard.currency.2", 0, 20},    {"hard.currency.3", 0, 55},
                          {"hard.currency.4", 0, 120},   {"hard.currency.5", 0, 250},   {"hard.currency.6", 0, 750},
                          {"soft.currency.0", 0, 0},     {"soft.currency.7", 0, 0},     {"hard.currency.7", 0, 0}};
    for (const Case& c : cases) {
        // The balances add up from case to case on the same manager, so each grant is measured as
        // a difference. The sums stay small whole numbers (120500 coins, 1205 gems), which a float
        // holds exactly, so comparing with equality is sound.
        const float coinsBefore = manager->coins;
        const float gemsBefore = manager->gems;
        ZorvikIAP::PurchaseSucess(ZorvikIAP::FullId(c.shortId));
        EXPECT_EQ(manager->coins - coinsBefore, c.coins) << c.shortId;
        EXPECT_EQ(manager->gems - gemsBefore, c.gems) << c.shortId;
        // The settings hold the new total, not the amount granted: after the second soft pack that
        // is 1000 + 2000 = 3000.
        EXPECT_EQ(engine().settings().GetFloat("coins"), manager->coins) << c.shortId;
        EXPECT_EQ(engine().settings().GetFloat("gems"), manager->gems) << c.shortId;
    }
}

TEST_F(IAPTest, BuyingNoAdsPassesTheFullIdentifierAndItsSuccessEnablesNoAds)
{
    // Both listeners write into one vector, so the comparison also fixes their order: the start is
    // announced before the purchase is handed to the action. The caller passes the short
    // identifier and both hear the full one.
    std::vector<std::string> seen;
    ZorvikIAP::OnPurchaseStart().Subscribe([&seen](const std::string& id) { seen.push_back("start " + id); });
    ZorvikIAP::PurchaseAction().Add([&seen](const std::string& id) { seen.push_back("action " + id); });
    ZorvikIAP::PurchaseIAP("no.ads");
    EXPECT_EQ(seen, (std::vector<std::string>{"start com.test.game.no.ads", "action com.test.game.no.ads"}));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Purchasing IAP: `com.test.game.no.ads`"));

    int hidden = 0;
    Ads::ZorvikAds::HideBanner().Add([&hidden] { ++hidden; });
    ZorvikIAP::PurchaseSucess("com.test.game.no.ads");
    EXPECT_TRUE(Ads::ZorvikAds::hasNoAd());
    // One success raises HideBanner twice, and the listener counts both. A change to how no-ads is
    // switched on shows up here.
    EXPECT_EQ(hidden, 2);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "IAP Purchase Success: `com.test.game.no.ads`"));
}

TEST_F(IAPTest, WithoutAPurchaseImplementationOnlyTheStartIsHeard)
{
    int starts = 0, successes = 0, failures = 0;
    ZorvikIAP::OnPurchaseStart().Subscribe([&starts](const std::string&) { ++starts; });
    ZorvikIAP::OnPurchaseSucess().Subscribe([&successes](const std::string&) { ++successes; });
    ZorvikIAP::OnPurchaseFailed().Subscribe([&failures](const std::string&) { ++failures; });
    ZorvikIAP::PurchaseIAP("soft.currency.1");
    // The sandbox is not installed here and nothing else is attached to the purchase action. The
    // frames give a late answer time to show up before the counts are read.
    Frames(3);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(successes + failures, 0);
    EXPECT_EQ(manager->coins, 0.0f);
}

// A grant needs the exact identifier. The first one here differs in case, the second in its bundle
// identifier, so neither matches a pack, yet both are passed on to the success listeners.
TEST_F(IAPTest, UnknownSuccessesGrantNothingButAreHeard)
{
    std::vector<std::string> succeeded;
    ZorvikIAP::OnPurchaseSucess().Subscribe([&succeeded](const std::string& id) { succeeded.push_back(id); });
    ZorvikIAP::PurchaseSucess("com.test.game.SOFT.currency.1");
    ZorvikIAP::PurchaseSucess("other.game.soft.currency.1");
    EXPECT_EQ(succeeded.size(), 2u);
    EXPECT_EQ(manager->coins, 0.0f);
}

TEST_F(IAPTest, AFailureIsAnErrorLineAndANotification)
{
    std::vector<std::string> failed;
    ZorvikIAP::OnPurchaseFailed().Subscribe([&failed](const std::string& id) { failed.push_back(id); });
    ZorvikIAP::PurchaseFailed("com.test.game.hard.currency.2");
    EXPECT_EQ(failed, (std::vector<std::string>{"com.test.game.hard.currency.2"}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "IAP Purchase Failed: `com.test.game.hard.currency.2`"));
    EXPECT_EQ(manager->gems, 0.0f);
}

TEST_F(IAPTest, AGrantWithoutAGameManagerIsASkip)
{
    engine().Destroy(manager->object());
    // The frame lets the destruction take effect before the grants look for a manager.
    Frames(1);
    ZorvikIAP::PurchaseSucess(ZorvikIAP::FullId("soft.currency.1"));
    ZorvikIAP::PurchaseSucess(ZorvikIAP::FullId("hard.currency.1"));
    // One warning for the coins and one for the gems. Nothing is saved either: the key stays
    // absent, which is different from a stored zero.
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "No game manager"), 2u);
    EXPECT_FALSE(engine().settings().HasKey("coins"));
}

TEST_F(IAPTest, ListenersFilterByProductAndStopForGoodWhenDisabled)
{
    // This listener keeps its product filter unset and so hears every product. The other is given
    // the short identifier, without the bundle identifier, and hears that product alone.
    auto& all = engine().CreateObject("All").AddComponent<IAP::Behaviour_IAPListener>();
    auto& noAds = engine().CreateObject("NoAds").AddComponent<IAP::Behaviour_IAPListener>();
    noAds._iapID = "no.ads";
    std::vector<std::string> heard;
    all.OnPurchaseStart.AddAuthored([&heard] { heard.push_back("all start"); });
    all.OnPurchaseSucess.AddAuthored([&heard] { heard.push_back("all success"); });
    all.OnPurchaseFail.AddAuthored([&heard] { heard.push_back("all fail"); });
    noAds.OnPurchaseSucess.AddAuthored([&heard] { heard.push_back("no-ads success"); });
    Frames(1);

    ZorvikIAP::PurchaseIAP("soft.currency.2");
    ZorvikIAP::PurchaseSucess("com.test.game.soft.currency.2");
    ZorvikIAP::PurchaseFailed("com.test.game.hard.currency.2");
    ZorvikIAP::PurchaseSucess("com.test.game.no.ads");
    // Traced call by call: the purchase gives "all start", the soft pack's success "all success",
    // the failure "all fail". The last success matches both listeners, and the one created first
    // is heard first.
    EXPECT_EQ(heard, (std::vector<std::string>{"all start", "all success", "all fail", "all success", "no-ads success"}));

    heard.clear();
    all.SetEnabled(false);
    all.SetEnabled(true);
    Frames(1);
    ZorvikIAP::PurchaseSucess("com.test.game.no.ads");
    // Switching the component off ends its subscriptions, and switching it on again does not renew
    // them, even after a frame. The untouched listener still hears the purchase.
    EXPECT_EQ(heard, (std::vector<std::string>{"no-ads success"}));
}

TEST_F(IAPTest, APersistentListenerMovesToTheRootAndSurvivesLoads)
{
    // The next scene builds nothing, so a listener found after the load was carried over and not
    // made anew.
    engine().scenes().Register("Next", [](Engine&) {});
    Object& parent = engine().CreateObject("Shop");
    Object& child = engine().CreateObject("Listener", &parent);
    Handle<IAP::Behaviour_IAPListener> listener;
    {
        // The flag is set after the component is added but while the build scope is open, and it
        // still takes effect: once the scope has closed, the object has left its parent. The inner
        // braces are there to close the scope before the check.
        Engine::BuildScope build(engine());
        auto& added = child.AddComponent<IAP::Behaviour_IAPListener>();
        added._dontDestroyOnLoad = true;
        listener = added;
    }
    EXPECT_EQ(child.Parent(), nullptr);
    engine().scenes().LoadScene("Next");
    // The handle tells whether the component still exists, so it is tested before it is used.
    ASSERT_TRUE(listener);
    int heard = 0;
    listener->OnPurchaseSucess.AddAuthored([&heard] { ++heard; });
    Frames(1);
    ZorvikIAP::PurchaseSucess("com.test.game.no.ads");
    // Exactly one: surviving the load must not leave the listener subscribed twice.
    EXPECT_EQ(heard, 1);
}

class SandboxIAPTest : public IAPTest {
protected:
    SandboxIAPTest() : IAPTest(true) {}
};

// The purchase call returns before any success is reported, so callers can rely on the answer
// coming in a later frame. One frame delivers it together with the 5500 coins of the third soft
// pack, and two more frames must not deliver it again.
TEST_F(SandboxIAPTest, TheSandboxSucceedsOnTheNextFrameOnly)
{
    std::vector<std::string> succeeded;
    ZorvikIAP::OnPurchaseSucess().Subscribe([&succeeded](const std::string& id) { succeeded.push_back(id); });
    ZorvikIAP::PurchaseIAP("soft.currency.3");
    EXPECT_TRUE(succeeded.empty());
    Frames(1);
    EXPECT_EQ(succeeded, (std::vector<std::string>{"com.test.game.soft.currency.3"}));
    EXPECT_EQ(manager->coins, 5500.0f);
    Frames(2);
    EXPECT_EQ(succeeded.size(), 1u);
}

}  // namespace
}  // namespace Zorvikon::Testing
