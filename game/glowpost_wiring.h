// The selfie loop's channels and shared variables, one asset per role, and the wiring of
// every component of the loop to them, as the game scene authors it. Front-ends build their
// scene with the same wiring and add their views on the same assets.
#pragma once

#include <memory>

#include "engine/channel.h"
#include "engine/variable.h"

namespace Zorvikon {
class Resources;
}

namespace Zorvikon::Glowpost {

class Behaviour_GLP_IdleLike;
class Behaviour_GLP_KeyTap;
class Behaviour_GLP_PlayerController;
class Behaviour_GLP_PoseController;
class Behaviour_GLP_TapInput;
class Behaviour_GLP_UpgradeVisualController;
class Manager_GLP_Currencies;
class Manager_GLP_Followers;
class Manager_GLP_Likes;
class Manager_GLP_UpgradeOrder;

// The authored values of the shared variables.
struct GlowpostTuning {
    float selfieCooldown = 1.0f;     // seconds of one selfie
    float goalPerLevel = 100.0f;     // progress likes of level 1; level n needs n times this
    float followersPerLevel = 50.0f; // reaching level n grants n times this
};

struct GlowpostAssets {
    // Channels.
    std::shared_ptr<VoidChannel> tap;
    std::shared_ptr<VoidChannel> selfieStarted;
    std::shared_ptr<FloatChannel> selfieProgress;
    std::shared_ptr<FloatChannel> selfieFinished;
    std::shared_ptr<FloatChannel> likesAdded;
    std::shared_ptr<FloatChannel> likesRemoved;
    std::shared_ptr<VoidChannel> conversionRequest;
    std::shared_ptr<VoidChannel> conversionFinished;
    std::shared_ptr<FloatChannel> followersGained;
    std::shared_ptr<FloatChannel> goalChanged;
    std::shared_ptr<FloatChannel> fillChanged;
    std::shared_ptr<IntChannel> upgradeIndex;
    std::shared_ptr<TextChannel> upgradeId;
    std::shared_ptr<FloatChannel> moneyChanged;
    std::shared_ptr<VoidChannel> idle;
    std::shared_ptr<VoidChannel> poseChanged;
    std::shared_ptr<VoidChannel> visualChanged;

    // Shared variables.
    std::shared_ptr<FloatVariable> selfieCooldown;
    std::shared_ptr<FloatVariable> followers;
    std::shared_ptr<FloatVariable> goal;
    std::shared_ptr<FloatVariable> fill;
    std::shared_ptr<FloatVariable> goalPerLevel;
    std::shared_ptr<FloatVariable> followersPerLevel;
    std::shared_ptr<IntVariable> currentUpgradeIndex;

    // The session's assets, made the first time and the same ones at every later scene
    // load; each call starts the variables over from the tuning's initial values.
    static GlowpostAssets Of(Resources& resources, const GlowpostTuning& tuning = {});
};

// Each component's channel and variable fields, set from the shared assets.
void Wire(Behaviour_GLP_TapInput& tapInput, const GlowpostAssets& assets);
void Wire(Behaviour_GLP_KeyTap& keyTap, const GlowpostAssets& assets);
void Wire(Behaviour_GLP_PlayerController& player, const GlowpostAssets& assets);
void Wire(Behaviour_GLP_IdleLike& idleLike, const GlowpostAssets& assets);
void Wire(Behaviour_GLP_PoseController& poses, const GlowpostAssets& assets);
void Wire(Manager_GLP_Likes& likes, const GlowpostAssets& assets);
void Wire(Manager_GLP_Currencies& currencies, const GlowpostAssets& assets);
void Wire(Manager_GLP_Followers& followers, const GlowpostAssets& assets);
void Wire(Manager_GLP_UpgradeOrder& upgradeOrder, const GlowpostAssets& assets);
void Wire(Behaviour_GLP_UpgradeVisualController& looks, const GlowpostAssets& assets);

// The listeners the scene attaches to the open channels: a tap or an idle stretch takes a
// selfie, every selfie restarts the idle wait, every finished selfie counts toward a pose
// change. Each listener is silenced when its component dies.
void WireListeners(const GlowpostAssets& assets, Behaviour_GLP_PlayerController& player,
                   Behaviour_GLP_IdleLike& idleLike, Behaviour_GLP_PoseController& poses);

}  // namespace Zorvikon::Glowpost
