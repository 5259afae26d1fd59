// The game's entry point: reads the command line and runs a session in a window or headless.
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "app/front_ends.h"
#include "app/game_session.h"
#include "app/reset_prompt.h"
#include "app/sdl_module.h"
#include "engine/data_directory.h"

int main(int argc, char** argv)
{
    using namespace Zorvikon;
    using namespace Zorvikon::App;

    const ParseResult parsed = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::cerr << "glowpost: " << parsed.error << "\n" << UsageText();
        return 2;
    }
    const Options& options = parsed.options;
    if (options.help) {
        std::cout << UsageText();
        return 0;
    }

    SessionConfig config;
    config.dataDir = ResolveDataDirectory(options.dataDir, "glowpost");
    config.resourcesDir = ZORVIKON_RESOURCES_DIR;
    config.seed = options.seed;
    if (options.reset) {
        config.reset = options.yes || ConfirmReset(config.dataDir, std::cin, std::cout);
        if (!config.reset) {
            std::cout << "Nothing was reset.\n";
            return 0;
        }
    }

    std::unique_ptr<SdlModule> sdl;
    std::string sdlError;
    if (!options.headless) {
        sdl = SdlModule::Load(sdlError);
        if (!sdl) {
            std::cerr << "glowpost: cannot open a window (the window front-end did not load: " << sdlError
                      << "); run it with --headless to play without one.\n";
            return 1;
        }
    }

    InstallStopSignals();
    const ArtPaths art = ArtPaths::Under(config.resourcesDir);
    GameSession session(config);
    if (!options.headless) return sdl->RunWindow(session, options, art);
    bool sdlTried = false;
    return RunHeadless(session, options, std::cout, [&](const std::filesystem::path& file) {
        // Drawing needs the window module: a headless run loads it for its first picture.
        if (!std::exchange(sdlTried, true)) sdl = SdlModule::Load(sdlError);
        if (!sdl) {
            std::cerr << "glowpost: no screenshot: the drawing front-end did not load (" << sdlError << ").\n";
            return false;
        }
        return sdl->SaveOffscreenImage(art, kBackground, file);
    });
}
