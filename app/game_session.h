// One run of the game: the engine over the player's settings file, the services started,
// and the game's scenes registered with the boot scene loaded. Both front-ends drive it the
// same way.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/session.h"
#include "engine/engine.h"
#include "game/glowpost_flow.h"
#include "settings/settings_module.h"

namespace Zorvikon {
class VideoDecoder;
}

namespace Zorvikon::App {

struct GameSessionSetup {
    // What plays videos: empty for the video module beside the executable.
    std::shared_ptr<VideoDecoder> videoDecoder;
    // The debug menu's code, as its SHA-256 digest: the build's unless a test brings its own.
    std::string debugCodeDigest = std::string(BuildDebugCodeDigest());
    // Unset: as the program was built.
    std::optional<bool> developmentBuild;
};

class GameSession final : public Session {
public:
    explicit GameSession(const SessionConfig& config, const GameSessionSetup& setup = {});
    ~GameSession() override;
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    Engine& engine() override { return *engine_; }
    const Glowpost::GlowpostFlow& flow() const { return flow_; }
    // The game scene and screen as last built; empty handles while the boot or menu is on.
    const Glowpost::GlowpostScene& scene() const { return flow_.scene; }
    const Glowpost::GlowpostScreen& screen() const { return flow_.screen; }
    const Glowpost::GlowpostRewards& rewards() const { return flow_.rewards; }

    std::string Title() const override { return "Glowpost"; }
    Color Background() const override { return Glowpost::kGlowpostBackground; }
    // One JSON object: the active scene, the frames run, the player's progress (likes,
    // level, followers, coins, upgrade: the game's own while it runs, else what the store
    // keeps; the likes per selfie only while it runs), every scene loaded, the game seconds
    // of this run at which each upgrade was bought ("upgradeSeconds"), and while the menu
    // shows a promotion its title and the frames of its video shown.
    nlohmann::json Summary() const override;
    // A scripted player: taps at the screen's centre every `tapEvery` frames, with `buy` a
    // press of the upgrade card whenever it can be pressed, and the menu button and Play
    // pressed at the frames the options name; it also answers the popups that wait for a
    // press.
    void ScriptFrame(int frame, const Options& options) override;
    // Notes an upgrade the frame bought.
    void AfterFrame() override;
    // While a selfie is under way.
    bool Busy() const override;

private:
    // A scene as it finished loading, with the likes and coins it starts from: those its
    // managers loaded, or in a scene without them those kept in the settings store.
    struct SceneLoad {
        std::string scene;
        std::int64_t frame;
        int likes;
        float coins;
    };
    void NoteSceneLoad(const Scene& scene);

    std::unique_ptr<Engine> engine_;
    Glowpost::GlowpostFlow flow_;
    std::vector<SceneLoad> sceneLoads_;

    // The upgrade chain seen before the frame that runs next, and the seconds of purchases.
    Handle<Glowpost::Manager_GLP_UpgradeOrder> upgradeOrder_;
    int upgradeIndex_ = 0;
    nlohmann::json upgradeSeconds_ = nlohmann::json::array();
};

}  // namespace Zorvikon::App
