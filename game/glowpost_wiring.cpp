// One asset per role of the selfie loop, and which component field takes which.
#include "game/glowpost_wiring.h"

#include "game/currencies.h"
#include "game/followers.h"
#include "game/idle_like.h"
#include "game/key_tap.h"
#include "game/likes.h"
#include "game/player_controller.h"
#include "game/pose_controller.h"
#include "game/tap_input.h"
#include "game/upgrade_order.h"
#include "game/upgrade_visual_controller.h"

namespace Zorvikon::Glowpost {
namespace {

template <class T>
std::shared_ptr<Channel<T>> MakeChannel(const char* name, std::size_t replayBufferSize)
{
    return std::make_shared<Channel<T>>(name, replayBufferSize);
}

std::shared_ptr<VoidChannel> MakeVoidChannel(const char* name) { return std::make_shared<VoidChannel>(name); }

}  // namespace

GlowpostAssets GlowpostAssets::Make(const GlowpostTuning& tuning)
{
    GlowpostAssets assets;
    assets.tap = MakeVoidChannel("GLP Tap");
    assets.selfieStarted = MakeVoidChannel("GLP Selfie Started");
    // No replay on the selfie channels: a listener registering again (a re-enabled likes
    // manager, a cooldown view) must not be handed an old selfie.
    assets.selfieProgress = MakeChannel<float>("GLP Selfie Progress", 0);
    assets.selfieFinished = MakeChannel<float>("GLP Selfie Finished", 0);
    assets.likesAdded = MakeChannel<float>("GLP Likes Added", 0);
    assets.likesRemoved = MakeChannel<float>("GLP Likes Removed", 0);
    assets.conversionRequest = MakeVoidChannel("GLP Conversion Request");
    assets.conversionFinished = MakeVoidChannel("GLP Conversion Finished");
    // The views register after the first frame and show the latest announced value.
    assets.followersGained = MakeChannel<float>("GLP Followers Gained", 1);
    assets.goalChanged = MakeChannel<float>("GLP Goal Changed", 1);
    assets.fillChanged = MakeChannel<float>("GLP Fill Changed", 1);
    assets.upgradeIndex = MakeChannel<int>("GLP Upgrade Index", 1);
    assets.upgradeId = MakeChannel<std::string>("GLP Upgrade Id", 1);
    assets.moneyChanged = MakeChannel<float>("GLP Money Changed", 1);
    assets.idle = MakeVoidChannel("GLP Idle");
    assets.poseChanged = MakeVoidChannel("GLP Pose Changed");
    assets.visualChanged = MakeVoidChannel("GLP Visual Changed");

    assets.selfieCooldown = std::make_shared<FloatVariable>(tuning.selfieCooldown, "GLP Selfie Cooldown");
    assets.followers = std::make_shared<FloatVariable>(0.0f, "GLP Followers");
    assets.goal = std::make_shared<FloatVariable>(tuning.goalPerLevel, "GLP Goal");
    assets.fill = std::make_shared<FloatVariable>(0.0f, "GLP Fill");
    assets.goalPerLevel = std::make_shared<FloatVariable>(tuning.goalPerLevel, "GLP Goal Per Level");
    assets.followersPerLevel = std::make_shared<FloatVariable>(tuning.followersPerLevel, "GLP Followers Per Level");
    assets.currentUpgradeIndex = std::make_shared<IntVariable>(0, "GLP Upgrade Index");
    return assets;
}

void Wire(Behaviour_GLP_TapInput& tapInput, const GlowpostAssets& assets) { tapInput.onTap = assets.tap; }

void Wire(Behaviour_GLP_KeyTap& keyTap, const GlowpostAssets& assets) { keyTap.onTap = assets.tap; }

void Wire(Behaviour_GLP_PlayerController& player, const GlowpostAssets& assets)
{
    player._selfieCooldown = assets.selfieCooldown;
    player.onUpgrade = assets.upgradeIndex;
    player.onLikeStart = assets.selfieStarted;
    player.onWaitingLike = assets.selfieProgress;
    player.onLike = assets.selfieFinished;
}

void Wire(Behaviour_GLP_IdleLike& idleLike, const GlowpostAssets& assets) { idleLike.onIdleLike = assets.idle; }

void Wire(Behaviour_GLP_PoseController& poses, const GlowpostAssets& assets) { poses.onPoseChange = assets.poseChanged; }

void Wire(Manager_GLP_Likes& likes, const GlowpostAssets& assets)
{
    likes.OnConversionButtonDown = assets.conversionRequest;
    likes.OnLikeButtomDown = assets.selfieFinished;
    likes.OnAddLike = assets.likesAdded;
    likes.OnRemoveLike = assets.likesRemoved;
    likes.OnConversionEnd = assets.conversionFinished;
}

void Wire(Manager_GLP_Currencies& currencies, const GlowpostAssets& assets) { currencies.OnAddMoney = assets.moneyChanged; }

void Wire(Manager_GLP_Followers& followers, const GlowpostAssets& assets)
{
    followers._numberOfFollowers = assets.followers;
    followers._maxProgress = assets.goal;
    followers._currentProgress = assets.fill;
    followers._maxProgressBase = assets.goalPerLevel;
    followers._followersToGainBase = assets.followersPerLevel;
    followers.OnUpgrade = assets.upgradeIndex;
    followers.OnAddLike = assets.likesAdded;
    followers.OnConversionButtonDown = assets.conversionRequest;
    followers.OnGainFollowers = assets.followersGained;
    followers.OnMaxValueUpdate = assets.goalChanged;
    followers.OnProgressUpdate = assets.fillChanged;
}

void Wire(Manager_GLP_UpgradeOrder& upgradeOrder, const GlowpostAssets& assets)
{
    upgradeOrder._currentUpgradeIndex = assets.currentUpgradeIndex;
    upgradeOrder.onUpgrade = assets.upgradeIndex;
    upgradeOrder.onUpgradeId = assets.upgradeId;
}

void Wire(Behaviour_GLP_UpgradeVisualController& looks, const GlowpostAssets& assets)
{
    looks.OnVisualChange = assets.visualChanged;
}

void WireListeners(const GlowpostAssets& assets, Behaviour_GLP_PlayerController& player,
                   Behaviour_GLP_IdleLike& idleLike, Behaviour_GLP_PoseController& poses)
{
    assets.tap->Register(VoidChannel::Callback(&player, &Behaviour_GLP_PlayerController::TryToLike));
    assets.idle->Register(VoidChannel::Callback(&player, &Behaviour_GLP_PlayerController::TryToLike));
    assets.selfieStarted->Register(VoidChannel::Callback(&idleLike, &Behaviour_GLP_IdleLike::ResetIdleLike));
    assets.selfieFinished->Register(FloatChannel::Callback(&poses, &Behaviour_GLP_PoseController::TryChangePose));
}

}  // namespace Zorvikon::Glowpost
