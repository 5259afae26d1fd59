// A headless run of the engine: a few components that log their lifecycle and a routine,
// driven for a number of fixed-time frames. It shows the frame loop working end to end.
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include "engine/data_directory.h"
#include "engine/engine.h"
#include "engine/log.h"

namespace {

using namespace Zorvikon;

// Logs its lifecycle as it goes; the first frame also starts the Beat routine, which carries on
// across later frames.
class Heartbeat : public Component {
protected:
    void OnCreated() override { Log::Info("Heartbeat created"); }
    void OnEnabled() override { Log::Info("Heartbeat enabled"); }
    void OnFirstFrame() override
    {
        Log::Info("Heartbeat first frame");
        StartRoutine(Beat());
    }
    void OnDisabled() override { Log::Info("Heartbeat disabled"); }
    void OnDestroyed() override { Log::Info("Heartbeat destroyed"); }

private:
    // The loop has no exit. The co_await is what hands control back to the engine between beats;
    // without it the loop would never let a frame finish.
    Routine Beat()
    {
        for (int beat = 1;; ++beat) {
            co_await WaitSeconds(0.5);
            // `beat` starts at 1 in each run, while the total is read back from the settings. If 7
            // is stored, the first beat writes 8 and logs "beat 1 (8 over all runs)".
            int runs = engine().settings().GetInt("demo.beats") + 1;
            engine().settings().SetInt("demo.beats", runs);
            Log::Info("beat " + std::to_string(beat) + " (" + std::to_string(runs) + " over all runs)");
        }
    }
};

int Usage(int code)
{
    std::cout << "usage: engine_demo [--frames N] [--data-dir DIR]\n";
    return code;
}

}  // namespace

int main(int argc, char** argv)
{
    int frames = 120;
    std::optional<std::filesystem::path> dataDir;
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        // `++i` uses up the value along with its flag. A flag that comes last has no value, fails
        // this test and ends in the usage text with code 2.
        if (argument == "--frames" && i + 1 < argc)
            frames = std::atoi(argv[++i]);
        else if (argument == "--data-dir" && i + 1 < argc)
            dataDir = argv[++i];
        else if (argument == "--help")
            return Usage(0);
        else
            return Usage(2);
    }

    Engine::Config config;
    config.settings = SettingsStore::OpenFile(ResolveDataDirectory(dataDir, "zorvikon-demo") / "settings.db");
    Engine engine(std::move(config));
    // The scene must be registered under this name before LoadScene asks for it.
    engine.scenes().Register("Demo", [](Engine& e) { e.CreateObject("Heart").AddComponent<Heartbeat>(); });
    engine.scenes().LoadScene("Demo");
    // Each tick is told that 1/60 s has passed, whatever the clock says, so the default 120 frames
    // make 2 seconds of engine time.
    for (int frame = 0; frame < frames; ++frame) engine.Tick(1.0f / 60.0f);
    std::cout << "{\"frames\":" << engine.time().FrameCount()
              << ",\"beats\":" << engine.settings().GetInt("demo.beats") << "}\n";
    return 0;
}
