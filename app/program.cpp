/*
 * Takes one run from parsed options to its exit code. The data folder is resolved and locked
 * first; after that the options choose between a save transfer that ends the run and a session,
 * which a reset question may precede. A session is built from one SessionConfig and handed either
 * to the window module or to the headless runner. Its save status is passed out of the session's
 * scope, so the exit code is settled after the session has closed.
 */
#include "app/program.h"

#include <iostream>
#include <utility>

#include "app/confirm_prompt.h"
#include "app/exit_codes.h"
#include "app/front_ends.h"
#include "app/progress_store.h"
#include "app/save_transfer.h"
#include "app/sdl_module.h"
#include "engine/data_directory.h"

namespace Zorvikon::App {
namespace {

int RunSession(const std::string& program, const Options& options, const SessionConfig& config,
               const SessionMaker& makeSession, std::shared_ptr<const SaveStatus>& saving)
{
    // Declared ahead of the session, so on return the session is destroyed first and the module
    // object after it.
    std::unique_ptr<SdlModule> sdl;
    std::string sdlError;
    if (!options.headless) {
        sdl = SdlModule::Load(sdlError);
        if (!sdl) {
            std::cerr << program << ": cannot open a window (the window front-end did not load: " << sdlError
                      << "); run it with --headless to play without one.\n";
            return kExitCannotRun;
        }
    }

    InstallStopSignals();
    const ArtPaths art = ArtPaths::Under(config.resourcesDir);
    std::unique_ptr<Session> session = makeSession(config);
    // The session's last save runs as it closes; this record outlives it.
    saving = session->engine().settings().SharedStatus();
    // The module is present here, as a failed load has already returned above.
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

}  // namespace

int RunProgram(const std::string& program, const Options& options, const std::filesystem::path& resourcesDir,
               const SessionMaker& makeSession)
{
    SessionConfig config;
    config.dataDir = ResolveDataDirectory(options.dataDir, program);
    config.resourcesDir = resourcesDir;
    config.seed = options.seed;

    // Two copies on one folder would overwrite each other's progress. A folder that
    // cannot even be made goes on: nothing is written there, and the exit code says so.
    const DataDirectoryLock lock = DataDirectoryLock::Acquire(config.dataDir);
    // The lock object lives until this function returns, so transfers, the reset question and the
    // session's closing save all run while it is held.
    if (lock.state() == DataDirectoryLock::State::InUse) {
        std::cerr << program << ": the game is already running with the data folder " << config.dataDir.string()
                  << "; close that copy first, or give this one another --data-dir.\n";
        return kExitFolderInUse;
    }

    const TransferConsole console{program, std::cin, std::cout, std::cerr};
    // Export is tested first: given both transfers, only the export runs. Either one returns
    // before the reset is looked at.
    if (options.exportSave) return ExportSave(config.dataDir, *options.exportSave, std::make_shared<SystemClock>(), console);
    if (options.importSave)
        return ImportSave(config.dataDir, *options.importSave, options.yes, std::make_shared<SystemClock>(), console);

    if (options.reset) {
        // With --yes the question is skipped by the short circuit. The answer only travels on in
        // the config; nothing is cleared here.
        config.reset = options.yes || ConfirmReset(config.dataDir, std::cin, std::cout);
        if (!config.reset) {
            std::cout << "Nothing was reset.\n";
            return kExitDone;
        }
    }

    // Stays null when the window module fails to load, as no session was made; the exit code then
    // passes through unchanged.
    std::shared_ptr<const SaveStatus> saving;
    const int exitCode = RunSession(program, options, config, makeSession, saving);
    return saving ? ExitCodeAfterSaving(program, *saving, exitCode, std::cerr) : exitCode;
}

}  // namespace Zorvikon::App
