// The meeting point between the game and an ad implementation plugged in from outside:
// request hooks, outcome lists, placements and the owned no-ads flag ("no.ads").
#pragma once

#include <string>
#include <string_view>

#include "engine/callback_list.h"

namespace Zorvikon {
class Engine;
void RegisterServiceStartHooks(Engine& engine);
}  // namespace Zorvikon

namespace Zorvikon::Ads {

// Plain public lists: any code may add to them, replace them by assignment or clear them.
struct ZorvikAdsState {
    std::string placementInterstitial;
    std::string placementRewarded;
    bool noAds = false;

    CallbackList<> ShowInterstitial;
    CallbackList<> ShowRewarded;
    CallbackList<> OnShowBanner;
    CallbackList<> OnFailBanner;
    CallbackList<> OnClickBanner;
    CallbackList<> HideBanner;
    CallbackList<> OnShowInterstitial;
    CallbackList<> OnCloseInterstitial;
    CallbackList<> OnFailInterstitial;
    CallbackList<> OnClickInterstitial;
    CallbackList<> OnShowRewarded;
    CallbackList<> OnCloseRewarded;
    CallbackList<> OnFailRewarded;
    CallbackList<> OnEarnRewarded;
    CallbackList<> OnClickRewarded;

    // Made once, so subscribing twice adds the same callbacks twice.
    bool debugCallbacksMade = false;
    CallbackList<>::Callback debugCallbacks[7];
};

class ZorvikAds {
public:
    static constexpr std::string_view SAVE_KEY = "no.ads";

    static bool hasNoAd();
    static void EnableNoAds();
    static void SetInterstitialPlacement(std::string placement);
    static void SetRewardedPlacement(std::string placement);
    // For the ad implementation, which requests ads at these placements.
    static const std::string& InterstitialPlacement();
    static const std::string& RewardedPlacement();
    // Logs a warning on seven outcome lists, for debugging an ad implementation.
    static void SetDebugSubscription();

    static bool& noAds();
    // Request hooks the ad implementation fills.
    static CallbackList<>& ShowInterstitial();
    static CallbackList<>& ShowRewarded();
    // Banner outcomes, and the request to take banners away.
    static CallbackList<>& OnShowBanner();
    static CallbackList<>& OnFailBanner();
    static CallbackList<>& OnClickBanner();
    static CallbackList<>& HideBanner();
    static CallbackList<>& OnShowInterstitial();
    static CallbackList<>& OnCloseInterstitial();
    static CallbackList<>& OnFailInterstitial();
    static CallbackList<>& OnClickInterstitial();
    static CallbackList<>& OnShowRewarded();
    static CallbackList<>& OnCloseRewarded();
    static CallbackList<>& OnFailRewarded();
    // Raised when the reward was earned.
    static CallbackList<>& OnEarnRewarded();
    static CallbackList<>& OnClickRewarded();

private:
    friend void Zorvikon::RegisterServiceStartHooks(Engine& engine);
    static ZorvikAdsState& State();
    static void Initialize();
    static void LoadData();
    static void SaveData();
};

}  // namespace Zorvikon::Ads
