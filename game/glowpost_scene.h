// The game scene of the selfie loop built in code: the managers, the store over the upgrade
// catalogue, the character with its controllers and looks, the tap input, and their wiring.
// Front-ends build their scene with it (inside a scene builder or not) and add views on the
// returned assets and objects.
#pragma once

#include <string>
#include <vector>

#include "engine/handle.h"
#include "game/glowpost_audio.h"
#include "game/glowpost_wiring.h"

namespace Zorvikon {
class Animator;
class Engine;
class GameManager;
class Object;
namespace Store {
class Manager_Store;
}
}  // namespace Zorvikon

namespace Zorvikon::Glowpost {

class Behaviour_GLP_UpgradeChainLocks;
class Behaviour_GLP_UpgradeVisualController;
class Behaviour_GLP_WelcomeBack;
class GlowpostSceneLinks;

struct GlowpostSceneSetup {
    std::string catalogue = "Glowpost/UpgradeCatalogue";  // a store catalogue; its first section is the chain
    std::string likesTable = "Glowpost/UpgradeLikes";
    GlowpostTuning tuning;
    GlowpostAudioSetup audio;
    float timeToIdleLike = 5.0f;
    float welcomeBackMaxHours = 4.0f;  // a return earns the idle selfies of this long at most
    int likesToChange = 3;
    std::vector<std::string> poses = {"Pose_0", "Pose_1", "Pose_2", "Pose_3"};
};

struct GlowpostScene {
    GlowpostAssets assets;
    Handle<GameManager> gameManager;
    Handle<Store::Manager_Store> store;
    Handle<Manager_GLP_Likes> likes;
    Handle<Manager_GLP_Currencies> currencies;
    Handle<Manager_GLP_UpgradeOrder> upgradeOrder;
    Handle<Manager_GLP_Followers> followers;
    Handle<Behaviour_GLP_TapInput> tapInput;
    Handle<Behaviour_GLP_KeyTap> keyTap;  // on the tap input's object
    Handle<Object> character;
    Handle<Behaviour_GLP_PlayerController> player;
    Handle<Animator> animator;
    Handle<Behaviour_GLP_PoseController> poses;
    Handle<Behaviour_GLP_IdleLike> idleLike;
    Handle<Behaviour_GLP_UpgradeVisualController> looks;
    Handle<GlowpostSceneLinks> links;
    Handle<Behaviour_GLP_UpgradeChainLocks> chainLocks;
    Handle<Behaviour_GLP_WelcomeBack> welcomeBack;
    GlowpostAudio audio;
    // One child of the character per upgrade, in chain order, named after the look's sprite.
    std::vector<Handle<Object>> lookObjects;
};

// Builds the scene into the engine's current scene. A catalogue or likes table that cannot
// be loaded is logged and leaves the chain empty; the loop still runs with one like a selfie.
GlowpostScene BuildGlowpostScene(Engine& engine, const GlowpostSceneSetup& setup = {});

}  // namespace Zorvikon::Glowpost
