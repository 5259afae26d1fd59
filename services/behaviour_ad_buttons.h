// Buttons that request an interstitial or a rewarded ad; each sets its placement once, on
// its first frame (the facade keeps the placement set last).
#pragma once

#include <string>

#include "engine/component.h"

namespace Zorvikon::Ads {

class Behaviour_InterstitialButton : public Component {
public:
    std::string _placement;

protected:
    void OnFirstFrame() override;

private:
    void RequestInterstitial();
};

class Behaviour_RewardedButton : public Component {
public:
    std::string _placement;

protected:
    void OnFirstFrame() override;

private:
    void RequestRewarded();
};

}  // namespace Zorvikon::Ads
