// The game's entry point: reads the command line and runs a session in a window or headless.
#include <iostream>
#include <string>
#include <vector>

#include "app/exit_codes.h"
#include "app/game_session.h"
#include "app/program.h"

int main(int argc, char** argv)
{
    using namespace Zorvikon::App;

    const ParseResult parsed = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::cerr << "glowpost: " << parsed.error << "\n" << UsageText();
        return kExitBadCommandLine;
    }
    if (parsed.options.help) {
        std::cout << UsageText();
        return kExitDone;
    }
    return RunProgram("glowpost", parsed.options, ZORVIKON_RESOURCES_DIR,
                      [](const SessionConfig& config) { return std::make_unique<GameSession>(config); });
}
