// What every executable on the front-ends does with its options: find the data folder and
// hold it for this process alone, move a save in or out, ask before a reset, make its
// session, run it in a window or headless, and tell in its exit code whether the progress
// reached the disk (see exit_codes.h).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/options.h"
#include "app/session.h"

namespace Zorvikon::App {

using SessionMaker = std::function<std::unique_ptr<Session>(const SessionConfig& config)>;

// `program` names the executable in messages and its data folder. Returns the exit code.
int RunProgram(const std::string& program, const Options& options, const std::filesystem::path& resourcesDir,
               const SessionMaker& makeSession);

}  // namespace Zorvikon::App
