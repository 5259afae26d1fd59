// A sandbox ad implementation for desktop runs: no network, no real ads. A rewarded ad
// "shows" for a moment and then earns and closes; an interstitial shows and closes.
#pragma once

namespace Zorvikon::Ads {

class SandboxAds {
public:
    static constexpr double ShowSeconds = 1.5;

    // Fills the facade's request hooks for the current engine.
    static void Install();

private:
    static void ShowInterstitial();
    static void ShowRewarded();
};

}  // namespace Zorvikon::Ads
