// One asset per role of the selfie loop, and which component field takes which.
#include "game/glowpost_wiring.h"

#include <string>

#include "engine/resources.h"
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

// Each asset lives in the session's resources under its role's name, so a second scene
// load hands out the same channels and variables as the first.
class AssetMaker {
public:
    // Keeps a plain reference, so the resources must outlive the maker; Of() uses it as a local
    // that is gone when the call returns.
    explicit AssetMaker(Resources& resources) : resources_(resources) {}

    // Inside the class the name Channel means this method, which hides the namespace's class
    // template, so the body has to spell out Zorvikon::Channel. Variable below has the same clash.
    template <class T>
    std::shared_ptr<Channel<T>> Channel(const char* name, std::size_t replayBufferSize)
    {
        // The role's name is the identity of the asset: "GLP Tap" is kept under
        // "Glowpost/Channels/GLP Tap". The lambda makes the channel the first time, so the replay
        // size is fixed then, and a different size passed at a later scene load does not alter the
        // channel already stored.
        return resources_.Obtain<Zorvikon::Channel<T>>(std::string("Glowpost/Channels/") + name, [name, replayBufferSize] {
            return std::make_shared<Zorvikon::Channel<T>>(name, replayBufferSize);
        });
    }
    std::shared_ptr<VoidChannel> Void(const char* name)
    {
        // Void channels share the key prefix with the typed ones, so a void role and a typed role
        // must not carry the same name.
        return resources_.Obtain<VoidChannel>(std::string("Glowpost/Channels/") + name,
                                              [name] { return std::make_shared<VoidChannel>(name); });
    }
    // A variable starts at this build's authored value: the loop's managers add their saved
    // counts onto it, so a value left from the previous scene would count twice.
    template <class T>
    std::shared_ptr<Variable<T>> Variable(const char* name, T initialValue)
    {
        // The separate prefix keeps variables apart from channels, which lets "GLP Upgrade Index"
        // name both an int channel and an int variable.
        auto variable = resources_.Obtain<Zorvikon::Variable<T>>(std::string("Glowpost/Variables/") + name, [name, initialValue] {
            return std::make_shared<Zorvikon::Variable<T>>(initialValue, name);
        });
        // Runs for a new variable and a stored one alike. The lambda's initial value counts just
        // at creation, so without this line a second scene load would start from the old scene's
        // value.
        variable->ResetTo(initialValue);
        return variable;
    }

private:
    Resources& resources_;
};

}  // namespace

// Fetches each role through one AssetMaker and returns a bundle of shared pointers. The bundle can
// be copied or dropped freely, since the same objects come back from the resources at the next
// call. Call it once per scene load and before wiring: a second call during play would reset the
// variables in use.
GlowpostAssets GlowpostAssets::Of(Resources& resources, const GlowpostTuning& tuning)
{
    AssetMaker make(resources);
    GlowpostAssets assets;
    assets.tap = make.Void("GLP Tap");
    assets.selfieStarted = make.Void("GLP Selfie Started");
    // No replay on the selfie channels: a listener registering again (a re-enabled likes
    // manager, a cooldown view) must not be handed an old selfie.
    assets.selfieProgress = make.Channel<float>("GLP Selfie Progress", 0);
    assets.selfieFinished = make.Channel<float>("GLP Selfie Finished", 0);
    assets.likesAdded = make.Channel<float>("GLP Likes Added", 0);
    assets.likesRemoved = make.Channel<float>("GLP Likes Removed", 0);
    assets.conversionRequest = make.Void("GLP Conversion Request");
    assets.conversionFinished = make.Void("GLP Conversion Finished");
    // The views register after the first frame and show the latest announced value.
    assets.followersGained = make.Channel<float>("GLP Followers Gained", 1);
    // Replay size 1 hands a late listener the newest value; with 0 a view that registers after the
    // announcement would stay blank until the next change.
    assets.goalChanged = make.Channel<float>("GLP Goal Changed", 1);
    assets.fillChanged = make.Channel<float>("GLP Fill Changed", 1);
    assets.upgradeIndex = make.Channel<int>("GLP Upgrade Index", 1);
    assets.upgradeId = make.Channel<std::string>("GLP Upgrade Id", 1);
    assets.moneyChanged = make.Channel<float>("GLP Money Changed", 1);
    assets.idle = make.Void("GLP Idle");
    assets.poseChanged = make.Void("GLP Pose Changed");
    assets.visualChanged = make.Void("GLP Visual Changed");

    assets.selfieCooldown = make.Variable<float>("GLP Selfie Cooldown", tuning.selfieCooldown);
    assets.followers = make.Variable<float>("GLP Followers", 0.0f);
    // Level 1 needs one times the goal per level, so the running goal starts equal to it, 100 with
    // the default tuning.
    assets.goal = make.Variable<float>("GLP Goal", tuning.goalPerLevel);
    assets.fill = make.Variable<float>("GLP Fill", 0.0f);
    // Starts at the same number as the goal but is a variable of its own: the followers manager
    // takes this one as its base and the other as its current maximum.
    assets.goalPerLevel = make.Variable<float>("GLP Goal Per Level", tuning.goalPerLevel);
    assets.followersPerLevel = make.Variable<float>("GLP Followers Per Level", tuning.followersPerLevel);
    assets.currentUpgradeIndex = make.Variable<int>("GLP Upgrade Index", 0);
    return assets;
}

// Touch and keys are given the same channel, so a listener on it reacts alike to both.
void Wire(Behaviour_GLP_TapInput& tapInput, const GlowpostAssets& assets) { tapInput.onTap = assets.tap; }

void Wire(Behaviour_GLP_KeyTap& keyTap, const GlowpostAssets& assets) { keyTap.onTap = assets.tap; }

// The three selfie channels set here are the ones the rest of the loop hangs on: started restarts
// the idle timer, finished feeds the likes manager and the pose controller.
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
    // The likes manager listens on the finished-selfie channel under this field, so likes are
    // counted when a selfie ends, not at the tap.
    likes.OnLikeButtomDown = assets.selfieFinished;
    likes.OnAddLike = assets.likesAdded;
    likes.OnRemoveLike = assets.likesRemoved;
    likes.OnConversionEnd = assets.conversionFinished;
}

void Wire(Manager_GLP_Currencies& currencies, const GlowpostAssets& assets) { currencies.OnAddMoney = assets.moneyChanged; }

// Joins this manager to the likes manager through two shared channels: likesAdded, which the likes
// manager raises after counting, and conversionRequest, on which the likes manager pays out.
// Giving either side another channel would cut the link without an error.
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
    // The same index channel as the player's onUpgrade and the followers manager's OnUpgrade; the
    // id channel beside it carries text, which is what an IdCheck condition compares.
    upgradeOrder.onUpgrade = assets.upgradeIndex;
    upgradeOrder.onUpgradeId = assets.upgradeId;
}

void Wire(Behaviour_GLP_UpgradeVisualController& looks, const GlowpostAssets& assets)
{
    looks.OnVisualChange = assets.visualChanged;
}

// Calls Register straight on the pointers, without the null checks the components make, so the
// assets must come from Of().
void WireListeners(const GlowpostAssets& assets, Behaviour_GLP_PlayerController& player,
                   Behaviour_GLP_IdleLike& idleLike, Behaviour_GLP_PoseController& poses)
{
    assets.tap->Register(VoidChannel::Callback(&player, &Behaviour_GLP_PlayerController::TryToLike));
    // An idle selfie enters through the same method as a tap, so whatever TryToLike checks holds
    // for both.
    assets.idle->Register(VoidChannel::Callback(&player, &Behaviour_GLP_PlayerController::TryToLike));
    // This also starts the idle timer for the first time: nothing in this wiring runs it before
    // the first selfie has started.
    assets.selfieStarted->Register(VoidChannel::Callback(&idleLike, &Behaviour_GLP_IdleLike::ResetIdleLike));
    assets.selfieFinished->Register(FloatChannel::Callback(&poses, &Behaviour_GLP_PoseController::TryChangePose));
}

}  // namespace Zorvikon::Glowpost
