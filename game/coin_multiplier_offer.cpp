/*
 * Runs a one-time coin grant behind a button. A press grants at once when ads are off; otherwise
 * it requests a rewarded ad and waits for the earned or failed event. The grant pays through the
 * coin multiplier, floats the gain text and closes the popup, while a failure leaves the button
 * ready for another try. The builder at the end lays out the popup's body and wires these parts
 * together.
 */
#include "game/coin_multiplier_offer.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/number_text.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/action_button.h"
#include "game/coin_gain_text.h"
#include "game/panel_host.h"
#include "game/screen_elements.h"
#include "progression/behaviour_coin_multiplier.h"
#include "progression/behaviour_multiplier.h"
#include "progression/view_earn_text.h"
#include "services/zorvik_ads.h"

namespace Zorvikon::Glowpost {
namespace {

// Ads count as on when the show request has a listener; without one, nothing would answer it and
// the offer would wait forever.
bool AdsAreOn() { return !Ads::ZorvikAds::ShowRewarded().IsEmpty(); }

}  // namespace

void Behaviour_GLP_MultiplierOffer::OnEnabled()
{
    if (Text* label = _actionLabel.Get()) label->text = AdsAreOn() ? "Watch an ad to collect" : "Collect";
}

void Behaviour_GLP_MultiplierOffer::Collect()
{
    if (granted_ || waitingForAd_) return;
    if (!AdsAreOn()) return Grant();
    // Set before the request goes out: a listener that reports back at once would otherwise find
    // the flag false and its reward would be dropped.
    waitingForAd_ = true;
    if (Text* label = _actionLabel.Get()) label->text = "The ad is playing\u2026";
    // Subscribes on the first ad press only, so a retry after a failed ad does not add a second
    // pair of handlers.
    if (!listening_) {
        // Owned by this offer: an ad that ends after the offer is gone grants nothing.
        Ads::ZorvikAds::OnEarnRewarded().Add(Delegate<void()>::Owned(*this, [this] {
            // The event is shared, so a reward this offer is not waiting for is ignored.
            if (waitingForAd_) Grant();
        }));
        Ads::ZorvikAds::OnFailRewarded().Add(Delegate<void()>::Owned(*this, [this] { AdFailed(); }));
        listening_ = true;
    }
    Ads::ZorvikAds::SetRewardedPlacement(PLACEMENT);
    Ads::ZorvikAds::ShowRewarded().Invoke();
}

void Behaviour_GLP_MultiplierOffer::Grant()
{
    waitingForAd_ = false;
    if (granted_) return;
    // Set before paying and closing, so a call that leads back here cannot pay twice.
    granted_ = true;
    if (Behaviour_CoinMultiplier* coins = _coins.Get()) {
        coins->Earn();
        if (Object* gains = _gains.Get()) SpawnCoinGainText(engine(), *gains, {0.0f, 0.0f}, coins->EarnAmount());
    } else {
        // The offer still counts as granted and closes below.
        Log::Warning("The mystery box offer has no coin multiplier; nothing is granted.");
    }
    if (_close) _close();
}

void Behaviour_GLP_MultiplierOffer::AdFailed()
{
    if (!waitingForAd_) return;
    waitingForAd_ = false;
    if (Text* label = _actionLabel.Get()) label->text = "No ad now. Try again";
}

void BuildCoinMultiplierOffer(PanelContext& context, float multiplier, Object& gains)
{
    Engine& engine = context.engine;
    Object& body = context.body;
    // The gift spans 10 to 160 units from the left, so the texts starting at 180 clear it by 20.
    // Their rows run from 12 to 76 and from 80 to 144 below the top, within the gift's height of
    // 150.
    Object& gift = Element(engine, "Gift", body, {{0.0f, 1.0f}, {0.0f, 1.0f}, {150.0f, 150.0f}, {10.0f, 0.0f}});
    AddPicture(gift, "gift", Color::White());
    Object& earned = Element(engine, "Level Coins", body, {{0.0f, 1.0f}, {0.0f, 1.0f}, {600.0f, 64.0f}, {180.0f, -12.0f}});
    AddText(earned, 34, kSoftInk, TextAlignment::MiddleLeft);
    auto& earnText = earned.AddComponent<View_EarnText>();
    earnText._prefix = "This level paid ";
    earnText._sufix = " coins";
    Object& times = Element(engine, "Times", body, {{0.0f, 1.0f}, {0.0f, 1.0f}, {600.0f, 64.0f}, {180.0f, -80.0f}});
    AddText(times, 36, kInk, TextAlignment::MiddleLeft, "The box multiplies them by " + DisplayNumber(multiplier));
    Object& amount = Element(engine, "Amount", body, {{0.5f, 0.5f}, {0.5f, 0.5f}, {760.0f, 120.0f}, {0.0f, -20.0f}});
    Text& amountText = AddText(amount, 96, kAccent, TextAlignment::MiddleCenter);

    Text* label = nullptr;
    Button& collect = BuildActionButton(engine, body, "Collect", {{0.5f, 0.0f}, {0.5f, 0.0f}, {620.0f, 120.0f}, {0.0f, 0.0f}}, label);

    Object& offerObject = Stretched(engine, "Offer", body);
    auto& factor = offerObject.AddComponent<Behaviour_Multiplier>();
    factor._currentMultiplier = multiplier;
    auto& coins = offerObject.AddComponent<Behaviour_CoinMultiplier>();
    coins._cointToEarnTexts.emplace_back(amountText);
    auto& offer = offerObject.AddComponent<Behaviour_GLP_MultiplierOffer>();
    offer._coins = coins;
    offer._collectButton = collect;
    offer._actionLabel = *label;
    offer._gains = gains;
    offer._close = context.Close;
    collect.onClick.AddAuthored(Delegate<void()>(&offer, &Behaviour_GLP_MultiplierOffer::Collect));
}

}  // namespace Zorvikon::Glowpost
