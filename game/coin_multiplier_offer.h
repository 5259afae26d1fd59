// The mystery box's offer: the coins the level paid, times three, granted through a rewarded
// ad when an ad implementation is present and at once when ads are off. One grant per offer;
// the offer closes itself after the grant.
#pragma once

#include <functional>

#include "engine/component.h"
#include "engine/handle.h"

namespace Zorvikon {
class Behaviour_CoinMultiplier;
class Button;
class Object;
class Text;
}  // namespace Zorvikon

namespace Zorvikon::Glowpost {

struct PanelContext;

class Behaviour_GLP_MultiplierOffer : public Component {
public:
    static constexpr const char* PLACEMENT = "mystery_box";

    Handle<Behaviour_CoinMultiplier> _coins;
    Handle<Button> _collectButton;
    Handle<Text> _actionLabel;
    Handle<Object> _gains;  // where the "+N coins" rises after the grant
    // Closes the popup the offer shows in.
    std::function<void()> _close;

    // The action button: watch the ad (or, with ads off, collect at once).
    void Collect();
    bool WaitingForAd() const { return waitingForAd_; }

protected:
    void OnEnabled() override;

private:
    void Grant();
    void AdFailed();

    bool waitingForAd_ = false;
    bool listening_ = false;
    bool granted_ = false;
};

// Builds the offer into a popup's body; the grant's "+N coins" rises under `gains`.
void BuildCoinMultiplierOffer(PanelContext& context, float multiplier, Object& gains);

}  // namespace Zorvikon::Glowpost
