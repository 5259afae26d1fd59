#include "app/program.h"

#include <iostream>
#include <utility>

#include "app/front_ends.h"
#include "app/reset_prompt.h"
#include "app/sdl_module.h"
#include "engine/data_directory.h"

namespace Zorvikon::App {

int RunProgram(const std::string& program, const Options& options, const std::filesystem::path& resourcesDir,
               const SessionMaker& makeSession)
{
    SessionConfig config;
    config.dataDir = ResolveDataDirectory(options.dataDir, program);
    config.resourcesDir = resourcesDir;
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
            std::cerr << program << ": cannot open a window (the window front-end did not load: " << sdlError
                      << "); run it with --headless to play without one.\n";
            return 1;
        }
    }

    InstallStopSignals();
    const ArtPaths art = ArtPaths::Under(config.resourcesDir);
    std::unique_ptr<Session> session = makeSession(config);
    if (!options.headless) return sdl->RunWindow(*session, options, art);
    bool sdlTried = false;
    return RunHeadless(*session, options, std::cout, [&](const std::filesystem::path& file) {
        // Drawing needs the window module: a headless run loads it for its first picture.
        if (!std::exchange(sdlTried, true)) sdl = SdlModule::Load(sdlError);
        if (!sdl) {
            std::cerr << program << ": no screenshot: the drawing front-end did not load (" << sdlError << ").\n";
            return false;
        }
        return sdl->SaveOffscreenImage(*session, art, file);
    });
}

}  // namespace Zorvikon::App
