// The game's mystery box: a gift under the level bar whose bar fills a little at each
// level-up; once full it offers the level's coins times three as a popup, and empties again
// when the popup closes. A level begins when its followers are granted, just before its
// likes are paid out, so "the level's coins" are what that level-up paid.
#pragma once

#include <memory>

#include "engine/channel.h"
#include "engine/component.h"
#include "engine/handle.h"

namespace Zorvikon {
class Engine;
class Object;
class View_MysteryBox;
}  // namespace Zorvikon

namespace Zorvikon::Glowpost {

struct GlowpostAssets;
class Behaviour_GLP_PanelHost;

class Behaviour_GLP_MysteryBoxRewards : public Component {
public:
    static constexpr const char* TITLE = "Mystery box!";

    // Authored with the box.
    std::shared_ptr<FloatChannel> _levelStarted;  // the followers granted at a level-up
    std::shared_ptr<VoidChannel> _levelPaid;      // the level's likes paid out as coins
    Handle<View_MysteryBox> _box;
    Handle<Behaviour_GLP_PanelHost> _host;
    Handle<Object> _gains;  // where a grant's "+N coins" rises
    float _fillPerLevel = 0.25f;
    float _multiplier = 3.0f;

    // Queued or showing.
    bool OfferPending() const { return offerPending_; }
    // Wired to the box's OnFull.
    void OpenOffer();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void StartLevel();
    void FillBox();
    void EmptyBox();

    bool offerPending_ = false;
};

struct MysteryBox {
    Handle<View_MysteryBox> box;
    Handle<Behaviour_GLP_MysteryBoxRewards> rewards;
};

// The gift and its bar go under `levelBar`, the offers to the host's popups.
MysteryBox BuildMysteryBox(Engine& engine, Object& levelBar, Behaviour_GLP_PanelHost& host, const GlowpostAssets& assets);

}  // namespace Zorvikon::Glowpost
