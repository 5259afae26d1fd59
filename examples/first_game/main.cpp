// The first game's entry point: the framework's options, in a window or headless.
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/program.h"
#include "clicker.h"

int main(int argc, char** argv)
{
    using namespace Zorvikon;

    const App::ParseResult parsed = App::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    const std::string usage = "usage: first_game [options]\n" + App::OptionsText();
    if (!parsed.error.empty()) {
        std::cerr << "first_game: " << parsed.error << "\n" << usage;
        return 2;
    }
    if (parsed.options.help) {
        std::cout << usage;
        return 0;
    }
    // No authored assets: the clicker is built in code and draws plain shapes and text.
    return App::RunProgram("first_game", parsed.options, {}, [](const App::SessionConfig& config) {
        return std::make_unique<FirstGame::ClickerSession>(config);
    });
}
