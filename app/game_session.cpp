#include "app/game_session.h"

#include "core/game_manager.h"
#include "engine/input/text_input.h"
#include "engine/platform/platform_services.h"
#include "engine/ui/screen.h"
#include "game/followers.h"
#include "game/glowpost_screen.h"
#include "game/glowpost_tuning.h"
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

    engine_->scenes().Register("Glowpost", [this](Engine& engine) {
        scene_ = Glowpost::BuildGlowpostScene(engine, Glowpost::LoadTuning(engine.resources(), "Glowpost/Tuning"));
        screen_ = Glowpost::BuildGlowpostScreen(engine, scene_);
    });
    engine_->scenes().LoadScene("Glowpost");
}

GameSession::~GameSession() { engine_.reset(); }

nlohmann::json GameSession::Summary() const
{
    nlohmann::json summary = nlohmann::json::object();
    const Glowpost::Manager_GLP_Likes* likes = scene_.likes.Get();
    const Glowpost::Manager_GLP_Followers* followers = scene_.followers.Get();
    const Glowpost::Manager_GLP_UpgradeOrder* upgrades = scene_.upgradeOrder.Get();
    const GameManager* game = scene_.gameManager.Get();
    summary["likes"] = likes ? likes->totalLikes() : 0;
    summary["progressLikes"] = likes ? likes->progressLikes() : 0;
    summary["likesPerSelfie"] = likes ? likes->likesOfItem() : 0;
    summary["level"] = followers ? followers->progressLevel() : 0;
    summary["followers"] = scene_.assets.followers ? scene_.assets.followers->Value() : 0.0f;
    summary["coins"] = game ? game->coins : 0.0f;
    summary["upgradeIndex"] = upgrades ? upgrades->currentUpgradeIndex() : 0;
    summary["frames"] = engine_->time().FrameCount();
    return summary;
}

}  // namespace Zorvikon::App
