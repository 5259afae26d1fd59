/*
 * Answers the facade's ad requests with log lines and a timer of ShowSeconds in real time. Install
 * assigns the two show hooks, replacing what they held, but adds to HideBanner, so a second call
 * in the same run logs the banner line twice.
 */
#include "services/sandbox_ads.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "services/zorvik_ads.h"

namespace Zorvikon::Ads {

void SandboxAds::Install()
{
    ZorvikAds::ShowInterstitial() = CallbackList<>(&SandboxAds::ShowInterstitial);
    ZorvikAds::ShowRewarded() = CallbackList<>(&SandboxAds::ShowRewarded);
    ZorvikAds::HideBanner().Add([] { Log::Info("Sandbox ads: the banner is hidden."); });
}

void SandboxAds::ShowInterstitial()
{
    // Interstitials are what the no-ads product takes away.
    if (ZorvikAds::hasNoAd()) {
        Log::Info("Sandbox ads: no interstitial, the player owns no-ads.");
        return;
    }
    Log::Info("Sandbox ads: interstitial at placement `" + ZorvikAds::InterstitialPlacement() + "`.");
    ZorvikAds::OnShowInterstitial().Invoke();
    Engine::Current().timers().After(ShowSeconds, TimeKind::Real, [] { ZorvikAds::OnCloseInterstitial().Invoke(); });
}

void SandboxAds::ShowRewarded()
{
    Log::Info("Sandbox ads: rewarded ad at placement `" + ZorvikAds::RewardedPlacement() + "`.");
    ZorvikAds::OnShowRewarded().Invoke();
    Engine::Current().timers().After(ShowSeconds, TimeKind::Real, [] {
        // Earning is raised before closing, so listeners on the close list run after those that
        // handle the reward.
        ZorvikAds::OnEarnRewarded().Invoke();
        ZorvikAds::OnCloseRewarded().Invoke();
    });
}

}  // namespace Zorvikon::Ads
