// One run of the game: the engine over the player's settings file, the services started,
// and the game's scenes registered with the boot scene loaded. Both front-ends drive it the
// same way.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "game/glowpost_flow.h"

namespace Zorvikon::App {

struct SessionConfig {
    std::filesystem::path dataDir;
    std::filesystem::path resourcesDir;
    std::optional<std::uint64_t> seed;
    bool reset = false;  // start from fresh progress
};

class GameSession {
public:
    explicit GameSession(const SessionConfig& config);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    Engine& engine() { return *engine_; }
    const Glowpost::GlowpostFlow& flow() const { return flow_; }
    // The game scene and screen as last built; empty handles while the boot or menu is on.
    const Glowpost::GlowpostScene& scene() const { return flow_.scene; }
    const Glowpost::GlowpostScreen& screen() const { return flow_.screen; }
    void Tick(float seconds) { engine_->Tick(seconds); }

    // One JSON object: the active scene, the frames run, the player's progress while the
    // game scene is on (likes, level, followers, coins, upgrade), and every scene loaded.
    nlohmann::json Summary() const;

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
};

}  // namespace Zorvikon::App
