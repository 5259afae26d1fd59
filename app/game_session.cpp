/*
 * Sets up the engine with its services and scenes, plays the scripted player, and reports the run
 * as JSON. A front-end calls ScriptFrame before each tick and AfterFrame after it: the first
 * remembers the upgrade chain and its index, the second compares them with what the frame left.
 * Scene loads arrive through a subscription made in the constructor, and Summary uses the last of
 * them to choose between the live managers and the settings store.
 */
#include "app/game_session.h"

#include <limits>

#include "app/front_ends.h"
#include "app/options.h"
#include "app/video_module.h"
#include "core/game_manager.h"
#include "engine/input/touch_input.h"
#include "engine/platform/platform_services.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/video/video_playback.h"
#include "engine/video/video_player.h"
#include "game/followers.h"
#include "game/likes.h"
#include "game/panel_host.h"
#include "game/player_controller.h"
#include "game/upgrade_order.h"
#include "services/sandbox_ads.h"
#include "services/service_start_hooks.h"
#include "services/view_internal_ad_video_player.h"

namespace Zorvikon::App {
namespace {

// Press and release are both injected before the frame ticks, at the same point, so one call makes
// a whole tap and no finger stays down.
void Tap(Engine& engine, int finger, glm::vec2 where)
{
    TouchInput& touch = TouchInput::Of(engine);
    touch.InjectDown(finger, where);
    touch.InjectUp(finger, where);
}

// The flow's button the script presses at this frame, when it is on screen.
const Button* ScriptedPress(const Glowpost::GlowpostFlow& flow, const Options& options, int frame)
{
    const Button* button = nullptr;
    // When both options name the same frame, the Play button replaces the menu button, even if it
    // then turns out not to be on screen.
    if (options.menuAt == frame) button = flow.menuButton.Get();
    if (options.playAt == frame) button = flow.playButton.Get();
    // The RectTransform is checked here because ScriptFrame uses it for the tap position without
    // testing it again.
    return button && button->IsActiveAndEnabled() && button->GetComponent<RectTransform>() ? button : nullptr;
}

// The counters as the game's managers load them from the store.
void AddSavedProgress(nlohmann::json& summary, const SettingsStore& settings)
{
    // Fills the same keys Summary takes from the live managers, except "likesPerSelfie", which is
    // left out. The bounds keep negative counts and levels below 1 out of the summary.
    constexpr int mostWhole = std::numeric_limits<int>::max();
    constexpr float mostReal = std::numeric_limits<float>::max();
    using Likes = Glowpost::Manager_GLP_Likes;
    using Followers = Glowpost::Manager_GLP_Followers;
    summary["likes"] = settings.GetIntInRange(Likes::TOTAL_SAVE_KEY, 0, 0, mostWhole);
    summary["progressLikes"] = settings.GetIntInRange(Likes::PROGRESS_SAVE_KEY, 0, 0, mostWhole);
    summary["level"] = settings.GetIntInRange(Followers::LEVEL_SAVE_KEY, 1, 1, mostWhole);
    summary["followers"] = settings.GetFloatInRange(Followers::FOLLOWERS_SAVE_KEY, 0.0f, 0.0f, mostReal);
    summary["coins"] = settings.GetFloatInRange(GameManager::COINS_KEY, 0.0f, 0.0f, mostReal);
    summary["upgradeIndex"] =
        settings.GetIntInRange(Glowpost::Manager_GLP_UpgradeOrder::UPGRADE_INDEX_KEY, 0, 0, mostWhole);
}

}  // namespace

GameSession::GameSession(const SessionConfig& config, const GameSessionSetup& setup)
{
    engine_ = MakeSessionEngine(config);
    PlatformServices::Of(*engine_).SetDataDirectory(config.dataDir);
    if (setup.developmentBuild) engine_->application().SetIsDevelopmentBuild(*setup.developmentBuild);
    RegisterServiceStartHooks(*engine_);
    RegisterSettingsModule(*engine_, {setup.debugCodeDigest});
    VideoPlayback::Register(*engine_, setup.videoDecoder ? setup.videoDecoder : std::make_shared<ModuleVideoDecoder>());
    // Desktop runs have no ad network: rewarded ads are the sandbox's stand-in.
    Ads::SandboxAds::Install();

    Glowpost::RegisterGlowpostFlow(*engine_, flow_);
    // Subscribed before the boot scene is requested, so that its load is noted too. The callback
    // holds `this`, which is why the engine must not outlive the session's members.
    engine_->scenes().sceneLoaded.Subscribe([this](const Scene& scene, LoadSceneMode) { NoteSceneLoad(scene); });
    engine_->scenes().LoadScene(Glowpost::kBootScene);
}

// engine_ is declared first, so by default it would be destroyed last, after flow_ and
// sceneLoads_. Resetting it here ends it while the flow it was registered with and the members its
// callback writes to still exist.
GameSession::~GameSession() { engine_.reset(); }

// Input is chosen by priority: a menu or Play press takes the whole frame, then closing a blocking
// popup does, and only a frame with neither may buy an upgrade and tap the screen.
void GameSession::ScriptFrame(int frame, const Options& options)
{
    const bool scripted = options.tapEvery > 0 || options.buy || options.menuAt || options.playAt;
    // The upgrade chain is noted before the return for unscripted runs, because AfterFrame needs
    // it to recognise purchases the player makes by hand as well.
    upgradeOrder_ = flow_.scene.upgradeOrder;
    upgradeIndex_ = upgradeOrder_ ? upgradeOrder_->currentUpgradeIndex() : 0;
    if (!scripted) return;
    if (const Button* button = ScriptedPress(flow_, options, frame)) {
        Tap(engine(), 0, button->GetComponent<RectTransform>()->ScreenRect().Center());
        return;
    }
    Glowpost::Behaviour_GLP_PanelHost* panels = flow_.screen.panels.Get();
    if (panels && !panels->ShownPopupTitle().empty() && panels->Blocking()) {
        panels->ClosePopup();
        return;
    }
    const Button* upgrade = flow_.screen.upgradeButton.Get();
    // The purchase uses finger 1 and the screen tap finger 0, so both can happen in the same frame
    // as separate touches.
    if (options.buy && upgrade && upgrade->Interactable() && upgrade->IsActiveAndEnabled())
        Tap(engine(), 1, upgrade->GetComponent<RectTransform>()->ScreenRect().Center());
    // With a `tapEvery` of 30 the taps fall on frames 0, 30, 60 and so on. One that falls on a
    // frame spent on a button or a popup is dropped, not made up later. Testing for above 0 first
    // also avoids a division by zero.
    if (options.tapEvery > 0 && frame % options.tapEvery == 0) Tap(engine(), 0, TapPosition(engine()));
}

void GameSession::AfterFrame()
{
    // A game scene loaded again reads its saved upgrade: only a step of the same chain is a purchase.
    const Glowpost::Manager_GLP_UpgradeOrder* order = flow_.scene.upgradeOrder.Get();
    // An index going from 2 to 3 adds one entry, the game time after the frame. A jump from 2 to 4
    // within one frame adds one entry as well.
    if (order && upgradeOrder_ == order && order->currentUpgradeIndex() > upgradeIndex_)
        upgradeSeconds_.push_back(engine_->time().GameTime());
}

bool GameSession::Busy() const
{
    // Without a player, as in the boot scene or the menu, the session is not busy.
    const auto* player = flow_.scene.player.Get();
    return player && player->isLiking();
}

void GameSession::NoteSceneLoad(const Scene& scene)
{
    const Glowpost::Manager_GLP_Likes* likes = flow_.scene.likes.Get();
    const GameManager* game = flow_.scene.gameManager.Get();
    const SettingsStore& settings = engine_->settings();
    // The frame number kept here is what Summary later compares with the current one to tell
    // whether the scene's managers have run.
    sceneLoads_.push_back({scene.Name(), engine_->time().FrameCount(),
                           likes ? likes->totalLikes() : settings.GetInt(Glowpost::Manager_GLP_Likes::TOTAL_SAVE_KEY),
                           game ? game->coins : settings.GetFloat(GameManager::COINS_KEY)});
}

nlohmann::json GameSession::Summary() const
{
    nlohmann::json summary = nlohmann::json::object();
    summary["scene"] = engine_->scenes().ActiveScene().Name();
    summary["frames"] = engine_->time().FrameCount();
    const Glowpost::GlowpostScene& scene = flow_.scene;
    const Glowpost::Manager_GLP_Likes* likes = scene.likes.Get();
    const Glowpost::Manager_GLP_Followers* followers = scene.followers.Get();
    const Glowpost::Manager_GLP_UpgradeOrder* upgrades = scene.upgradeOrder.Get();
    const GameManager* game = scene.gameManager.Get();
    // The managers have their counts once their first frame ran. Before that (a run of no
    // frames, the boot) and away from the game (the menu) the progress is what the store
    // keeps, which is what they load.
    const bool loaded = likes && followers && upgrades && game && !sceneLoads_.empty() &&
                        engine_->time().FrameCount() > sceneLoads_.back().frame;
    // The comparison is strict: for a scene loaded at frame 120, a summary at frame 120 still
    // reads the store, and one from frame 121 on reads the managers.
    if (loaded) {
        summary["likes"] = likes->totalLikes();
        summary["progressLikes"] = likes->progressLikes();
        summary["likesPerSelfie"] = likes->likesOfItem();
        summary["level"] = followers->progressLevel();
        summary["followers"] = scene.assets.followers ? scene.assets.followers->Value() : 0.0f;
        summary["coins"] = game->coins;
        summary["upgradeIndex"] = upgrades->currentUpgradeIndex();
    } else {
        AddSavedProgress(summary, engine_->settings());
    }
    nlohmann::json loads = nlohmann::json::array();
    for (const SceneLoad& load : sceneLoads_)
        loads.push_back({{"scene", load.scene}, {"frame", load.frame}, {"likes", load.likes}, {"coins", load.coins}});
    summary["sceneLoads"] = std::move(loads);
    // The "promotion" key is present only while one is shown, so readers of the summary must
    // accept its absence.
    if (const View_InternalAdVideoPlayer* promotion = flow_.promotion.Get(); promotion && promotion->ShownPromotion()) {
        const VideoPlayer* player = promotion->_videoPlayer.Get();
        summary["promotion"] = {{"title", promotion->ShownPromotion()->title},
                                {"framesShown", player ? player->FramesShown() : 0u}};
    }
    summary["upgradeSeconds"] = upgradeSeconds_;
    return summary;
}

}  // namespace Zorvikon::App
