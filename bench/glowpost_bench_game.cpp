// Builds the benchmarked game like the game session does, over a store of the caller's choice.
#include "bench/glowpost_bench_game.h"

#include "engine/input/touch_input.h"
#include "engine/platform/platform_services.h"
#include "engine/standard_modules.h"
#include "engine/ui/screen.h"
#include "services/service_start_hooks.h"

namespace Zorvikon::Bench {

// Builds an engine on the given settings store with a fixed seed, sets it up, and registers and
// loads one scene whose callback fills scene_ and, if wanted, screen_. Tap then queues a touch at
// the middle of the screen, which waits for the next Frame to tick the engine.
GlowpostBenchGame::GlowpostBenchGame(std::unique_ptr<SettingsStore> settings, const std::filesystem::path& dataDir,
                                     const Glowpost::GlowpostSceneSetup& setup, bool withScreen)
{
    Engine::Config config;
    config.settings = std::move(settings);
    config.seed = 1;
    config.resourcesRoot = ZORVIKON_RESOURCES_DIR;
    engine_ = std::make_unique<Engine>(std::move(config));
    AddStandardModules(*engine_);
    PlatformServices::Of(*engine_).SetDataDirectory(dataDir);
    RegisterServiceStartHooks(*engine_);
    // `setup` is captured by copy, so the caller's object may go once the constructor returns.
    // `this` is captured as a pointer, so this object has to stay where it is while the engine can
    // run the callback.
    engine_->scenes().Register("Glowpost", [this, setup, withScreen](Engine& engine) {
        scene_ = Glowpost::BuildGlowpostScene(engine, setup);
        if (withScreen) screen_ = Glowpost::BuildGlowpostScreen(engine, scene_);
    });
    engine_->scenes().LoadScene("Glowpost");
}

void GlowpostBenchGame::Tap()
{
    const Screen& screen = Screen::Of(*engine_);
    const glm::vec2 middle{screen.Width() * 0.5f, screen.Height() * 0.5f};
    TouchInput& touch = TouchInput::Of(*engine_);
    touch.InjectDown(0, middle);
    touch.InjectUp(0, middle);
}

}  // namespace Zorvikon::Bench
