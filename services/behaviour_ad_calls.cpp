/*
 * Passes ad requests on to the facade, setting the caller's placement right before each show
 * because the facade keeps only the one set last.
 */
#include "services/behaviour_ad_calls.h"

#include "services/zorvik_ads.h"

namespace Zorvikon::Ads {

void Behaviour_AdCalls::EnableNoAds() { ZorvikAds::EnableNoAds(); }

void Behaviour_AdCalls::ShowInterstitial(const std::string& placement)
{
    ZorvikAds::SetInterstitialPlacement(placement);
    ZorvikAds::ShowInterstitial().Invoke();
}

void Behaviour_AdCalls::ShowRewarded(const std::string& placement)
{
    ZorvikAds::SetRewardedPlacement(placement);
    ZorvikAds::ShowRewarded().Invoke();
}

}  // namespace Zorvikon::Ads
