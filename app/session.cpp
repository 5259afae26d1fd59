/*
 * Builds the engine a session runs on and gives sessions their shared behaviour, which reaches the
 * input, video, audio and haptic modules through the virtual engine().
 */
#include "app/session.h"

#include "app/front_ends.h"
#include "app/options.h"
#include "app/progress_store.h"
#include "engine/audio/audio_output.h"
#include "engine/haptics/haptics.h"
#include "engine/input/touch_input.h"
#include "engine/standard_modules.h"
#include "engine/video/video_playback.h"

namespace Zorvikon::App {

std::unique_ptr<Engine> MakeSessionEngine(const SessionConfig& config)
{
    Engine::Config engineConfig;
    // The store names its backups after this clock's days, as the engine counts them.
    engineConfig.clock = config.clock ? config.clock : std::make_shared<SystemClock>();
    engineConfig.settings = OpenProgressStore(config.dataDir, engineConfig.clock);
    // The wipe and its save come before the store is moved into the engine, so the engine is built
    // on the emptied settings.
    if (config.reset) {
        engineConfig.settings->DeleteAll();
        engineConfig.settings->Save();
    }
    engineConfig.seed = config.seed.value_or(0);
    engineConfig.resourcesRoot = config.resourcesDir;
    auto engine = std::make_unique<Engine>(std::move(engineConfig));
    AddStandardModules(*engine);
    return engine;
}

void Session::ScriptFrame(int frame, const Options& options)
{
    // Testing for zero first keeps the remainder from dividing by zero. With tapEvery at 30,
    // frames 0, 30 and 60 get a tap, its down and up injected together.
    if (options.tapEvery <= 0 || frame % options.tapEvery != 0) return;
    TouchInput& touch = TouchInput::Of(engine());
    touch.InjectDown(0, TapPosition(engine()));
    touch.InjectUp(0, TapPosition(engine()));
}

bool Session::ShowsVideo()
{
    const VideoPlayback* videos = VideoPlayback::Of(engine());
    return videos && videos->PlayingCount() > 0;
}

void Session::UseDevices(std::shared_ptr<AudioDevice> audio, std::shared_ptr<HapticDevice> haptics)
{
    AudioOutput::Of(engine()).SetDevice(std::move(audio));
    Haptics::Of(engine()).SetDevice(std::move(haptics));
}

}  // namespace Zorvikon::App
