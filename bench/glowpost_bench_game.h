// The game as the benchmarks drive it: an engine over a given settings store, the services'
// start hooks, and the Glowpost scene with its screen, loaded the way the game loads it.
// The rewards are left out: their popups would catch the benchmark's taps, and they cost a
// frame next to nothing while none is open.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/engine.h"
#include "game/glowpost_scene.h"
#include "game/glowpost_screen.h"

namespace Zorvikon::Bench {

inline constexpr float kFrameSeconds = 1.0f / 60.0f;

class GlowpostBenchGame {
public:
    // `dataDir` takes the analytics lines; `setup` lets a benchmark shorten levels; without
    // the screen only the scene is built (a tap still reaches the player through the scene's
    // tap input).
    GlowpostBenchGame(std::unique_ptr<SettingsStore> settings, const std::filesystem::path& dataDir,
                      const Glowpost::GlowpostSceneSetup& setup = {}, bool withScreen = true);

    Engine& engine() { return *engine_; }
    const Glowpost::GlowpostScene& scene() const { return scene_; }

    void Frame() { engine_->Tick(kFrameSeconds); }
    // A finger down and up at the middle of the screen before the next frame, as the
    // headless front-end taps.
    void Tap();

private:
    std::unique_ptr<Engine> engine_;
    Glowpost::GlowpostScene scene_;
    Glowpost::GlowpostScreen screen_;
};

}  // namespace Zorvikon::Bench
