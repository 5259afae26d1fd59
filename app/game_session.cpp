#include "app/game_session.h"

#include "core/game_manager.h"
#include "engine/input/text_input.h"
#include "engine/platform/platform_services.h"
#include "engine/ui/screen.h"
#include "game/followers.h"
#include "game/likes.h"
#include "game/upgrade_order.h"
#include "services/service_start_hooks.h"

namespace Zorvikon::App {

GameSession::GameSession(const SessionConfig& config)
{
    Engine::Config engineConfig;
    engineConfig.settings = SettingsStore::OpenFile(config.dataDir / "settings.db");
    if (config.reset) {
        engineConfig.settings->DeleteAll();
        engineConfig.settings->Save();
    }
    engineConfig.seed = config.seed.value_or(0);
    engineConfig.resourcesRoot = config.resourcesDir;
    engine_ = std::make_unique<Engine>(std::move(engineConfig));
    PlatformServices::Of(*engine_).SetDataDirectory(config.dataDir);
    RegisterServiceStartHooks(*engine_);
    TextInput::Register(*engine_);

    Glowpost::RegisterGlowpostFlow(*engine_, flow_);
    engine_->scenes().sceneLoaded.Subscribe([this](const Scene& scene, LoadSceneMode) { NoteSceneLoad(scene); });
    engine_->scenes().LoadScene(Glowpost::kBootScene);
}

GameSession::~GameSession() { engine_.reset(); }

void GameSession::NoteSceneLoad(const Scene& scene)
{
    const Glowpost::Manager_GLP_Likes* likes = flow_.scene.likes.Get();
    const GameManager* game = flow_.scene.gameManager.Get();
    const SettingsStore& settings = engine_->settings();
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
    if (likes && followers && upgrades && game) {
        summary["likes"] = likes->totalLikes();
        summary["progressLikes"] = likes->progressLikes();
        summary["likesPerSelfie"] = likes->likesOfItem();
        summary["level"] = followers->progressLevel();
        summary["followers"] = scene.assets.followers ? scene.assets.followers->Value() : 0.0f;
        summary["coins"] = game->coins;
        summary["upgradeIndex"] = upgrades->currentUpgradeIndex();
    }
    nlohmann::json loads = nlohmann::json::array();
    for (const SceneLoad& load : sceneLoads_)
        loads.push_back({{"scene", load.scene}, {"frame", load.frame}, {"likes", load.likes}, {"coins", load.coins}});
    summary["sceneLoads"] = std::move(loads);
    return summary;
}

}  // namespace Zorvikon::App
