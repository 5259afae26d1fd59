/*
 * Ties an ad request to a click on the component's own button: the first frame hands the placement
 * to the facade and adds the click handler, and each click invokes what the facade's show call
 * returns.
 */
#include "services/behaviour_ad_buttons.h"

#include "services/button_click.h"
#include "services/zorvik_ads.h"

namespace Zorvikon::Ads {

void Behaviour_InterstitialButton::OnFirstFrame()
{
    ZorvikAds::SetInterstitialPlacement(_placement);
    AddClickToOwnButton(*this, {this, &Behaviour_InterstitialButton::RequestInterstitial});
}

void Behaviour_InterstitialButton::RequestInterstitial() { ZorvikAds::ShowInterstitial().Invoke(); }

void Behaviour_RewardedButton::OnFirstFrame()
{
    ZorvikAds::SetRewardedPlacement(_placement);
    AddClickToOwnButton(*this, {this, &Behaviour_RewardedButton::RequestRewarded});
}

void Behaviour_RewardedButton::RequestRewarded() { ZorvikAds::ShowRewarded().Invoke(); }

}  // namespace Zorvikon::Ads
