// One run of the game: the engine over the player's settings file, the services started,
// and the game's scenes registered with the boot scene loaded. Both front-ends drive it the
// same way.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/session.h"
#include "engine/channel.h"
#include "engine/engine.h"
#include "game/glowpost_flow.h"

namespace Zorvikon::App {

class GameSession final : public Session {
public:
    explicit GameSession(const SessionConfig& config);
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
    // One JSON object: the active scene, the frames run, the player's progress while the
    // game scene is on (likes, level, followers, coins, upgrade), every scene loaded, and
    // the game seconds of this run at which each upgrade was bought ("upgradeSeconds").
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
    // "selfie" when a selfie is finished, "level_up" when a level is, "purchase" when an
    // upgrade is bought, in every build of the game scene.
    void ListenForSounds(PlaySound play) override;
    void StopListeningForSounds() override;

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
    void ListenToScene();
    void StopListeningToScene();

    std::unique_ptr<Engine> engine_;
    Glowpost::GlowpostFlow flow_;
    std::vector<SceneLoad> sceneLoads_;

    // The upgrade chain seen before the frame that runs next, and the seconds of purchases.
    Handle<Glowpost::Manager_GLP_UpgradeOrder> upgradeOrder_;
    int upgradeIndex_ = 0;
    nlohmann::json upgradeSeconds_ = nlohmann::json::array();

    PlaySound play_;
    std::shared_ptr<FloatChannel> selfieChannel_;
    std::shared_ptr<VoidChannel> levelUpChannel_;
    std::shared_ptr<IntChannel> purchaseChannel_;
    FloatChannel::Callback selfieSound_{[this] { play_("selfie"); }};
    VoidChannel::Callback levelUpSound_{[this] { play_("level_up"); }};
    IntChannel::Callback purchaseSound_{[this] { play_("purchase"); }};
    Delegate<void(const Scene&, LoadSceneMode)> listenAgain_{[this](const Scene&, LoadSceneMode) { ListenToScene(); }};
};

}  // namespace Zorvikon::App
