// The game scene: which objects carry which components, in the creation order the loop
// expects (game manager, then store, then the likes manager that subscribes to it).
#include "game/glowpost_scene.h"

#include <memory>

#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "game/currencies.h"
#include "game/followers.h"
#include "game/idle_like.h"
#include "game/key_tap.h"
#include "game/likes.h"
#include "game/likes_table.h"
#include "game/player_controller.h"
#include "game/pose_controller.h"
#include "game/scene_links.h"
#include "game/tap_input.h"
#include "game/upgrade_chain_locks.h"
#include "game/upgrade_order.h"
#include "game/upgrade_visual_controller.h"
#include "game/welcome_back.h"
#include "store/data_store_catalogue.h"
#include "store/manager_store.h"

namespace Zorvikon::Glowpost {
namespace {

// Gives null when the catalogue is missing, has no sections or has a null first one. Callers must
// test the result before using its items.
std::shared_ptr<Store::Data_StoreSection> ChainSection(const std::shared_ptr<Store::Data_StoreCatalogue>& catalogue)
{
    if (!catalogue || catalogue->sections.empty() || !catalogue->sections.front()) {
        Log::Error("The upgrade catalogue has no first section; the upgrade chain is empty.");
        return nullptr;
    }
    return catalogue->sections.front();
}

}  // namespace

GlowpostScene BuildGlowpostScene(Engine& engine, const GlowpostSceneSetup& setup)
{
    GlowpostScene scene;
    // The assets come first because the wiring below hands this one set to the components, which
    // is how they share values and channels.
    scene.assets = GlowpostAssets::Of(engine.resources(), setup.tuning);
    const GlowpostAssets& assets = scene.assets;

    auto catalogue = engine.resources().Load<Store::Data_StoreCatalogue>(setup.catalogue);
    std::shared_ptr<Store::Data_StoreSection> chain = ChainSection(catalogue);
    auto likesTable = engine.resources().Load<Data_GLP_LikesTable>(setup.likesTable);

    // The scope stays open until the function returns, so the components below are created and
    // have their fields filled in within it.
    Engine::BuildScope build(engine);

    scene.gameManager = engine.CreateObject("Game Manager").AddComponent<GameManager>();

    auto& store = engine.CreateObject("Store").AddComponent<Store::Manager_Store>();
    if (catalogue) store.UseCatalogue(*catalogue);
    scene.store = store;

    auto& likes = engine.CreateObject("Likes").AddComponent<Manager_GLP_Likes>();
    Wire(likes, assets);
    // The likes rows are made for this chain, so both table and chain are needed. If either is
    // missing, the setup keeps its default.
    if (likesTable && chain) likes._itemLikesSetup = likesTable->RowsFor(*chain);
    scene.likes = likes;

    auto& currencies = engine.CreateObject("Currencies").AddComponent<Manager_GLP_Currencies>();
    Wire(currencies, assets);
    scene.currencies = currencies;

    Object& orderObject = engine.CreateObject("Upgrade Order");
    auto& upgradeOrder = orderObject.AddComponent<Manager_GLP_UpgradeOrder>();
    Wire(upgradeOrder, assets);
    // This list also drives the looks further down, so it has to be filled before they are made.
    // Without a chain it gets nothing, and no looks are created.
    if (chain) upgradeOrder._upgrades = chain->items;
    scene.upgradeOrder = upgradeOrder;

    auto& followers = engine.CreateObject("Followers").AddComponent<Manager_GLP_Followers>();
    Wire(followers, assets);
    scene.followers = followers;

    auto& tapInput = engine.CreateObject("Tap Input").AddComponent<Behaviour_GLP_TapInput>();
    Wire(tapInput, assets);
    scene.tapInput = tapInput;
    auto& keyTap = tapInput.object().AddComponent<Behaviour_GLP_KeyTap>();
    Wire(keyTap, assets);
    scene.keyTap = keyTap;

    Object& character = engine.CreateObject("Character");
    scene.character = character;
    auto& player = character.AddComponent<Behaviour_GLP_PlayerController>();
    Wire(player, assets);
    scene.player = player;

    auto& animator = character.AddComponent<Animator>();
    // Each pose name is passed for both arguments, and the same list becomes the pose controller's
    // triggers below. Keep the two in step, or a trigger would name a pose the animator has no
    // transition for.
    for (const std::string& pose : setup.poses) animator.AddTransition(pose, pose);
    scene.animator = animator;
    auto& poses = character.AddComponent<Behaviour_GLP_PoseController>();
    Wire(poses, assets);
    poses._likesToChange = setup.likesToChange;
    poses._poseTrigger = setup.poses;
    scene.poses = poses;

    auto& idleLike = character.AddComponent<Behaviour_GLP_IdleLike>();
    Wire(idleLike, assets);
    idleLike._timeToLike = setup.timeToIdleLike;
    scene.idleLike = idleLike;

    auto& looks = character.AddComponent<Behaviour_GLP_UpgradeVisualController>();
    Wire(looks, assets);
    for (std::size_t i = 0; i < upgradeOrder._upgrades.size(); ++i) {
        const auto& upgrade = upgradeOrder._upgrades[i];
        // A null upgrade gets no look, so positions in lookObjects can differ from chain indices:
        // with A, null, C in the chain, C has index 2 there but 1 in lookObjects.
        if (!upgrade) continue;
        // The name matters beyond display: the game screen uses it as the look's sprite. An
        // upgrade without a sprite falls back to its id.
        Object& look = engine.CreateObject(upgrade->sprite.empty() ? upgrade->id : upgrade->sprite, &character);
        // The starting look is what the scene shows until the saved selection is replayed.
        look.SetActive(i == 0);
        // Looks are stored under the upgrade's id, not its position, so skipped entries do not
        // shift the match.
        looks._upgradeVisuals.emplace_back(upgrade->id, std::vector<Handle<Object>>{look});
        scene.lookObjects.emplace_back(look);
    }
    scene.looks = looks;

    // Takes the player, idle like and poses by reference, so it has to come after all three are
    // added.
    WireListeners(assets, player, idleLike, poses);

    // The panel host is still unset here; BuildGlowpostScreen fills it in once the screen has one.
    auto& welcomeBack = engine.CreateObject("Welcome Back").AddComponent<Behaviour_GLP_WelcomeBack>();
    welcomeBack._timeToLike = setup.timeToIdleLike;
    // Hours become seconds, widened to double before multiplying: the default 4 hours give 4 *
    // 3600 = 14400.
    welcomeBack._maxAwaySeconds = static_cast<double>(setup.welcomeBackMaxHours) * 3600.0;
    welcomeBack._followers = followers;
    scene.welcomeBack = welcomeBack;

    scene.audio = BuildGlowpostAudio(engine, assets, setup.audio);

    // The links and the locks share the upgrade order's object, and both point back to the manager
    // built earlier.
    auto& links = orderObject.AddComponent<GlowpostSceneLinks>();
    links.upgradeOrder = upgradeOrder;
    links.idleLike = idleLike;
    scene.links = links;

    auto& locks = orderObject.AddComponent<Behaviour_GLP_UpgradeChainLocks>();
    locks._upgradeOrder = upgradeOrder;
    // The same channel the screen's upgrade views are given, so the locks and those views work
    // from one upgrade index.
    locks.onUpgrade = assets.upgradeIndex;
    scene.chainLocks = locks;
    return scene;
}

}  // namespace Zorvikon::Glowpost
