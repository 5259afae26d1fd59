// The buttons of the services: ad requests with their placements, product purchases and
// the store page.
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "services/behaviour_ad_buttons.h"
#include "services/behaviour_game_url_button.h"
#include "services/behaviour_iap_button.h"
#include "services/data_game_store_url.h"
#include "services/zorvik_ads.h"
#include "services/zorvik_iap.h"
#include "tests/services/services_fixture.h"

namespace Zorvikon::Testing {
namespace {

using Ads::ZorvikAds;

// Builds scenes with clickable objects, invokes their click events and records what the
// advertising, purchase and store page calls pass on. The buttons are configured while the scene
// is being built, and one frame is run before clicking so that the components can connect to their
// Button. Requests go out through static events, so a test subscribes its own recorder in place of
// a real implementation.
class ButtonsTest : public ServicesTest {
protected:
    // T is named by the caller, which lets a generic lambda without captures convert to the
    // function pointer. A lambda that captures something would not compile here.
    template <class T>
    Handle<Button> AddButton(Engine& e, const std::string& name, void (*configure)(T&) = nullptr)
    {
        Object& object = e.CreateObject(name);
        Button& button = object.AddComponent<Button>();
        // The Button is added first, so it is already on the object whenever the component looks
        // for it.
        T& component = object.AddComponent<T>();
        if (configure) configure(component);
        return button;
    }
};

// The placement is one shared value, written by each button at the first frame and not at the
// click. The second button writes last, so clicking the first one also asks for "game_over".
TEST_F(ButtonsTest, TheInterstitialPlacementIsTheOneSetLastAtFirstFrame)
{
    Handle<Button> first, second;
    StartWith([&](Engine& e) {
        first = AddButton<Ads::Behaviour_InterstitialButton>(e, "First", [](auto& b) { b._placement = "menu"; });
        second = AddButton<Ads::Behaviour_InterstitialButton>(e, "Second", [](auto& b) { b._placement = "game_over"; });
    });
    Frames(1);
    std::vector<std::string> requests;
    ZorvikAds::ShowInterstitial().Add([&requests] { requests.push_back(ZorvikAds::InterstitialPlacement()); });
    first->onClick.Invoke();
    second->onClick.Invoke();
    EXPECT_EQ(requests, (std::vector<std::string>{"game_over", "game_over"}));
}

TEST_F(ButtonsTest, TheRewardedButtonRequestsAtItsPlacement)
{
    Handle<Button> button;
    StartWith([&](Engine& e) {
        button = AddButton<Ads::Behaviour_RewardedButton>(e, "Reward", [](auto& b) { b._placement = "double"; });
    });
    Frames(1);
    button->onClick.Invoke();  // no ad implementation: nothing happens
    int requests = 0;
    ZorvikAds::ShowRewarded().Add([&requests] { ++requests; });
    button->onClick.Invoke();
    // The click made before anyone subscribed is not kept for later, so only the second one is
    // counted.
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(ZorvikAds::RewardedPlacement(), "double");
}

TEST_F(ButtonsTest, AButtonComponentWithoutAButtonWarns)
{
    // The object has the component but no Button. The scene still runs, and the warning names the
    // object so that it can be found.
    StartWith([](Engine& e) { e.CreateObject("Bare").AddComponent<Ads::Behaviour_RewardedButton>(); });
    Frames(1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "The object \"Bare\" has no button to click."));
}

TEST_F(ButtonsTest, TheProductButtonBuysItsProduct)
{
    engine().application().SetBundleIdentifier("com.test.game");
    Handle<Button> button;
    StartWith([&](Engine& e) {
        button = AddButton<IAP::Behaviour_IAPButton>(e, "Buy", [](auto& b) { b._iapID = "hard.currency.4"; });
    });
    Frames(1);
    std::vector<std::string> asked;
    IAP::ZorvikIAP::PurchaseAction().Add([&asked](const std::string& id) { asked.push_back(id); });
    button->onClick.Invoke();
    // The id asked for is the bundle identifier, a dot and the component's own id, so the
    // component stores only the last part.
    EXPECT_EQ(asked, (std::vector<std::string>{"com.test.game.hard.currency.4"}));
}

TEST_F(ButtonsTest, TheStorePageButtonOpensTheAndroidPage)
{
    std::vector<std::string> opened;
    // The opener is replaced by a recorder, so no browser is started by the test.
    engine().application().SetUrlOpener([&opened](const std::string& url) { opened.push_back(url); });
    Handle<Button> button;
    StartWith([&](Engine& e) { button = AddButton<RemoteConfig::Behaviour_GameUrlButton>(e, "Store"); });
    Frames(1);
    button->onClick.Invoke();
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "The game's store page is not set on resources; nothing is opened."));

    auto urls = std::make_shared<RemoteConfig::Data_GameStoreUrl>();
    urls->androidGameUrl = "https://play.example/app";
    urls->iosGameUrl = "https://apps.example/app";
    // Registered only after the first click, yet the second click finds it: the page is looked up
    // at each click, and an earlier miss is not remembered.
    engine().resources().Register<RemoteConfig::Data_GameStoreUrl>("Zorvikon/StoreUrl", urls);
    button->onClick.Invoke();
    // Both addresses are set, and only the Android one is opened.
    EXPECT_EQ(opened, (std::vector<std::string>{"https://play.example/app"}));
}

}  // namespace
}  // namespace Zorvikon::Testing
