/*
 * Relays the ad facade's events to the component's own wired lists while the component is enabled.
 * OnEnabled adds one callback per event, made by Forwarder and aimed at the Invoke of the matching
 * list; OnDisabled builds equal callbacks and removes them. Both methods must name the same pairs,
 * since an entry left behind would still point into this component.
 */
#include "services/behaviour_ad_events.h"

#include "services/zorvik_ads.h"

namespace Zorvikon::Ads {

namespace {

// Identified by (our list, its invoke), so removal takes out exactly this forwarder.
CallbackList<>::Callback Forwarder(WiredEvent<>& list) { return CallbackList<>::Callback(&list, &WiredEvent<>::Invoke); }

}  // namespace

void Behaviour_InterstitialEvents::OnEnabled()
{
    ZorvikAds::OnShowInterstitial().Add(Forwarder(OnShowInterstitial));
    ZorvikAds::OnFailInterstitial().Add(Forwarder(OnFailInterstitial));
    ZorvikAds::OnCloseInterstitial().Add(Forwarder(OnCloseInterstitial));
}

void Behaviour_InterstitialEvents::OnDisabled()
{
    ZorvikAds::OnShowInterstitial().Remove(Forwarder(OnShowInterstitial));
    ZorvikAds::OnFailInterstitial().Remove(Forwarder(OnFailInterstitial));
    ZorvikAds::OnCloseInterstitial().Remove(Forwarder(OnCloseInterstitial));
}

// Earning the reward and closing the ad are separate events, so content can wire a response to
// each.
void Behaviour_RewardedEvents::OnEnabled()
{
    ZorvikAds::OnShowRewarded().Add(Forwarder(OnShowRewarded));
    ZorvikAds::OnFailRewarded().Add(Forwarder(OnFailRewarded));
    ZorvikAds::OnCloseRewarded().Add(Forwarder(OnCloseRewarded));
    ZorvikAds::OnEarnRewarded().Add(Forwarder(OnEarnRewarded));
}

void Behaviour_RewardedEvents::OnDisabled()
{
    ZorvikAds::OnShowRewarded().Remove(Forwarder(OnShowRewarded));
    ZorvikAds::OnFailRewarded().Remove(Forwarder(OnFailRewarded));
    ZorvikAds::OnCloseRewarded().Remove(Forwarder(OnCloseRewarded));
    ZorvikAds::OnEarnRewarded().Remove(Forwarder(OnEarnRewarded));
}

}  // namespace Zorvikon::Ads
