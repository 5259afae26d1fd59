/*
 * Builds the gift with its bar and ties it to the two channels of a level-up. The first channel
 * captures the coins the level starts with, the second adds to the box after the payout, and a
 * full box queues a popup that multiplies the coins gained since the capture. Closing the popup
 * resets the box. A flag set from queueing to closing holds both the captured coins and the box
 * still, so the offer keeps the amount it was made for.
 */
#include "game/mystery_box.h"

#include "core/game_manager.h"
#include "engine/engine.h"
#include "engine/ui/slider.h"
#include "game/coin_multiplier_offer.h"
#include "game/panel_host.h"
#include "game/glowpost_wiring.h"
#include "game/screen_elements.h"
#include "progression/view_mystery_box.h"

namespace Zorvikon::Glowpost {

void Behaviour_GLP_MysteryBoxRewards::OnEnabled()
{
    // Value-less, so a registration replays no level-up of the past.
    if (_levelStarted) _levelStarted->Register(FloatChannel::Callback(this, &Behaviour_GLP_MysteryBoxRewards::StartLevel));
    if (_levelPaid) _levelPaid->Register(VoidChannel::Callback(this, &Behaviour_GLP_MysteryBoxRewards::FillBox));
}

// The callbacks must name the same object and methods as in OnEnabled, since that is what
// identifies the registrations to remove.
void Behaviour_GLP_MysteryBoxRewards::OnDisabled()
{
    if (_levelStarted) _levelStarted->Unregister(FloatChannel::Callback(this, &Behaviour_GLP_MysteryBoxRewards::StartLevel));
    if (_levelPaid) _levelPaid->Unregister(VoidChannel::Callback(this, &Behaviour_GLP_MysteryBoxRewards::FillBox));
}

void Behaviour_GLP_MysteryBoxRewards::StartLevel()
{
    // While an offer waits or shows its amount stays that of the level it was made for.
    if (offerPending_) return;
    // The capture has to come before the likes are paid: with 100 coins captured and 140 after the
    // payout, the level's gain is 40.
    if (GameManager* game = GameManager::instance.Get(*this)) game->CaptureStartValues();
}

void Behaviour_GLP_MysteryBoxRewards::FillBox()
{
    // A level-up that comes while an offer is pending adds nothing to the box, and it is not made
    // up for later.
    if (offerPending_) return;
    if (View_MysteryBox* box = _box.Get()) box->AddValue(_fillPerLevel);
}

void Behaviour_GLP_MysteryBoxRewards::OpenOffer()
{
    Behaviour_GLP_PanelHost* host = _host.Get();
    if (offerPending_ || !host) return;
    // A box found full at launch waits for the next level-up: an offer of nothing is no gift.
    const GameManager* game = GameManager::instance.Get(*this);
    // With 100 coins captured and still 100 now there is no offer. The box stays as it is, because
    // it is emptied when an offer closes.
    if (!game || !(game->coins > game->startCoins())) return;
    // Set before queueing, because QueuePopup may show the popup and run its builder at once.
    offerPending_ = true;
    // The popup can wait in the host's queue longer than this component lives, so its callbacks
    // hold a handle and look the component up when they run.
    const Handle<Behaviour_GLP_MysteryBoxRewards> self = *this;
    PopupSpec popup;
    popup.title = TITLE;
    popup.buttonLabel = "No thanks";
    popup.build = [self](PanelContext& context) {
        Behaviour_GLP_MysteryBoxRewards* alive = self.Get();
        if (Object* gains = alive ? alive->_gains.Get() : nullptr) BuildCoinMultiplierOffer(context, alive->_multiplier, *gains);
    };
    // Collected or declined, the box starts again.
    popup.onClosed = [self] {
        if (Behaviour_GLP_MysteryBoxRewards* alive = self.Get()) alive->EmptyBox();
    };
    host->QueuePopup(std::move(popup));
}

void Behaviour_GLP_MysteryBoxRewards::EmptyBox()
{
    // Cleared before the box is looked up, so StartLevel captures again even when the box is gone.
    offerPending_ = false;
    View_MysteryBox* box = _box.Get();
    if (!box) return;
    box->Reset();
    box->UpdateValue();
}

MysteryBox BuildMysteryBox(Engine& engine, Object& levelBar, Behaviour_GLP_PanelHost& host, const GlowpostAssets& assets)
{
    MysteryBox built;
    Engine::BuildScope build(engine);
    // At the bar's right end, below its markers' labels.
    Object& root = Element(engine, "Mystery Box", levelBar, {{1.0f, 0.0f}, {1.0f, 1.0f}, {190.0f, 190.0f}, {0.0f, -70.0f}});
    Object& gift = Element(engine, "Gift", root, {{0.5f, 1.0f}, {0.5f, 1.0f}, {112.0f, 112.0f}, {0.0f, 0.0f}});
    AddPicture(gift, "gift", Color::White());

    // Measured from the bottom of the 190-unit root, the percent takes 0 to 44, this bar 46 to 68
    // and the gift 78 to 190, so a change of one height has to keep clear of the others.
    Object& bar = Element(engine, "Box Bar", root, {{0.5f, 0.0f}, {0.5f, 0.0f}, {170.0f, 22.0f}, {0.0f, 46.0f}});
    Slider& slider = AddDisplayBar(engine, bar, kTrack, kAccent, 11.0f);
    Object& percent = Element(engine, "Percent", root, {{0.5f, 0.0f}, {0.5f, 0.0f}, {170.0f, 44.0f}, {0.0f, 0.0f}});
    Text& percentText = AddText(percent, 30, kSoftInk, TextAlignment::MiddleCenter);

    auto& box = root.AddComponent<View_MysteryBox>();
    box.SAVE_KEY = "GLP_MysteryBox";
    box._animTime = 0.5f;
    box._updateOnStart = true;
    box._slider = slider;
    box._percentText = percentText;
    auto& rewards = root.AddComponent<Behaviour_GLP_MysteryBoxRewards>();
    rewards._levelStarted = assets.followersGained;
    rewards._levelPaid = assets.conversionFinished;
    rewards._box = box;
    rewards._host = host;
    // The handle is copied here, so the host's layer must be set before the box is built.
    rewards._gains = host._layer;
    box.OnFull.AddAuthored(Delegate<void()>(&rewards, &Behaviour_GLP_MysteryBoxRewards::OpenOffer));

    built.box = box;
    built.rewards = rewards;
    return built;
}

}  // namespace Zorvikon::Glowpost
