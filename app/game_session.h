// One run of the game: the engine over the player's settings file, the services started,
// and the Glowpost scene loaded. Both front-ends drive it the same way.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "game/glowpost_scene.h"
#include "game/glowpost_screen.h"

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
    const Glowpost::GlowpostScene& scene() const { return scene_; }
    const Glowpost::GlowpostScreen& screen() const { return screen_; }
    void Tick(float seconds) { engine_->Tick(seconds); }

    // The player's progress as one JSON object (likes, level, followers, coins, upgrade).
    nlohmann::json Summary() const;

private:
    std::unique_ptr<Engine> engine_;
    Glowpost::GlowpostScene scene_;
    Glowpost::GlowpostScreen screen_;
};

}  // namespace Zorvikon::App
