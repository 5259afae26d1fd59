// Components that forward the facade's interstitial or rewarded outcomes to lists wired
// by content, for as long as they are enabled.
#pragma once

#include "engine/callback_list.h"
#include "engine/component.h"

namespace Zorvikon::Ads {

class Behaviour_InterstitialEvents : public Component {
public:
    WiredEvent<> OnShowInterstitial;
    WiredEvent<> OnFailInterstitial;
    WiredEvent<> OnCloseInterstitial;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

class Behaviour_RewardedEvents : public Component {
public:
    WiredEvent<> OnShowRewarded;
    WiredEvent<> OnFailRewarded;
    WiredEvent<> OnEarnRewarded;
    WiredEvent<> OnCloseRewarded;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace Zorvikon::Ads
