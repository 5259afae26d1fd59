/*
 * Keeps what the game and an ad implementation share in the engine's run state and hands out
 * references to it. Every access goes through State(), which asks for the current engine at each
 * call. The no-ads flag is read from settings by Initialize and written back by EnableNoAds, while
 * an assignment through noAds() changes it in memory only.
 */
#include "services/zorvik_ads.h"

#include "engine/engine.h"
#include "engine/log.h"

namespace Zorvikon::Ads {

ZorvikAdsState& ZorvikAds::State() { return Engine::Current().RunState<ZorvikAdsState>(); }

void ZorvikAds::Initialize() { LoadData(); }

void ZorvikAds::LoadData()
{
    SettingsStore& settings = Engine::Current().settings();
    ZorvikAdsState& state = State();
    // Without a saved key the flag keeps its value; a saved number other than 1 reads as false.
    if (settings.HasKey(SAVE_KEY)) state.noAds = settings.GetInt(SAVE_KEY) == 1;
    // Reaches only the handlers already in HideBanner when the load runs; one added later is not
    // called from here.
    if (state.noAds && !state.HideBanner.IsEmpty()) state.HideBanner.Invoke();
}

void ZorvikAds::SaveData() { Engine::Current().settings().SetInt(SAVE_KEY, State().noAds ? 1 : 0); }

bool ZorvikAds::hasNoAd() { return State().noAds; }

void ZorvikAds::EnableNoAds()
{
    ZorvikAdsState& state = State();
    // Set before HideBanner is invoked, so its handlers already see hasNoAd() return true.
    state.noAds = true;
    if (!state.HideBanner.IsEmpty()) state.HideBanner.Invoke();
    SaveData();
    if (!state.HideBanner.IsEmpty()) state.HideBanner.Invoke();
}

void ZorvikAds::SetInterstitialPlacement(std::string placement) { State().placementInterstitial = std::move(placement); }
void ZorvikAds::SetRewardedPlacement(std::string placement) { State().placementRewarded = std::move(placement); }
const std::string& ZorvikAds::InterstitialPlacement() { return State().placementInterstitial; }
const std::string& ZorvikAds::RewardedPlacement() { return State().placementRewarded; }

void ZorvikAds::SetDebugSubscription()
{
    ZorvikAdsState& state = State();
    struct DebugLine {
        CallbackList<>& list;
        const char* warning;
    };
    // The order here is the index into debugCallbacks, so another line also means changing this
    // size, both loops and the array in ZorvikAdsState.
    DebugLine lines[7] = {
        {state.OnShowRewarded, "Showing Rewarded AD..."},
        {state.OnFailRewarded, "Failed to show rewarded ad... Connection problem?"},
        {state.OnCloseRewarded, "Rewarded AD Closed..."},
        {state.OnEarnRewarded, "Rewarded AD sucess rewarded..."},
        {state.OnShowInterstitial, "Showing Interstitial AD..."},
        {state.OnFailInterstitial, "Failed to show interstitial ad... Connection problem?"},
        {state.OnCloseInterstitial, "Interstitial add closed..."},
    };
    if (!state.debugCallbacksMade) {
        state.debugCallbacksMade = true;
        for (int i = 0; i < 7; ++i) {
            // Copies the pointer for the callback to capture: lines is a local array that is gone
            // when the callback runs, while a string literal lasts as long as the program.
            const char* warning = lines[i].warning;
            state.debugCallbacks[i] = CallbackList<>::Callback([warning] { Log::Warning(warning); });
        }
    }
    for (int i = 0; i < 7; ++i) lines[i].list.Add(state.debugCallbacks[i]);
}

bool& ZorvikAds::noAds() { return State().noAds; }
// Returned by reference so that an implementation can assign a whole new list, as
// SandboxAds::Install does.
CallbackList<>& ZorvikAds::ShowInterstitial() { return State().ShowInterstitial; }
CallbackList<>& ZorvikAds::ShowRewarded() { return State().ShowRewarded; }
CallbackList<>& ZorvikAds::OnShowBanner() { return State().OnShowBanner; }
CallbackList<>& ZorvikAds::OnFailBanner() { return State().OnFailBanner; }
CallbackList<>& ZorvikAds::OnClickBanner() { return State().OnClickBanner; }
CallbackList<>& ZorvikAds::HideBanner() { return State().HideBanner; }
CallbackList<>& ZorvikAds::OnShowInterstitial() { return State().OnShowInterstitial; }
CallbackList<>& ZorvikAds::OnCloseInterstitial() { return State().OnCloseInterstitial; }
CallbackList<>& ZorvikAds::OnFailInterstitial() { return State().OnFailInterstitial; }
CallbackList<>& ZorvikAds::OnClickInterstitial() { return State().OnClickInterstitial; }
CallbackList<>& ZorvikAds::OnShowRewarded() { return State().OnShowRewarded; }
CallbackList<>& ZorvikAds::OnCloseRewarded() { return State().OnCloseRewarded; }
CallbackList<>& ZorvikAds::OnFailRewarded() { return State().OnFailRewarded; }
CallbackList<>& ZorvikAds::OnEarnRewarded() { return State().OnEarnRewarded; }
CallbackList<>& ZorvikAds::OnClickRewarded() { return State().OnClickRewarded; }

}  // namespace Zorvikon::Ads
