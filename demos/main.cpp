// The demos' entry point: --list names them, --demo NAME runs one, in a window or headless,
// with the game's own options.
#include <iostream>
#include <string>
#include <vector>

#include "app/program.h"
#include "demos/demo_catalogue.h"
#include "demos/demo_session.h"

namespace {

std::string Usage()
{
    return "usage: zorvikon_demos [--list] [--demo NAME] [options]\n"
           "  --list              name every demo and what it shows\n"
           "  --demo NAME         the demo to run (the first listed unless given)\n" +
           Zorvikon::App::OptionsText() +
           "Headless, a demo plays itself: a scripted move every --tap-every frames (6 unless given).\n";
}

}  // namespace

int main(int argc, char** argv)
{
    using namespace Zorvikon;
    using namespace Zorvikon::Demos;

    std::vector<std::string> rest;
    // The first entry stands in until --demo names another, and front() needs at least one entry,
    // so the catalogue must not be empty.
    std::string name = DemoCatalogue().front().name;
    bool list = false;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--list") {
            list = true;
        } else if (argument == "--demo") {
            if (i + 1 >= argc) {
                std::cerr << "zorvikon_demos: --demo needs a name\n" << Usage();
                return 2;
            }
            // Stepping i here consumes the name, so the loop does not read it again as an option.
            // Whatever follows is taken as it is: "--demo --list" looks for a demo called
            // "--list".
            name = argv[++i];
        } else {
            rest.push_back(argument);
        }
    }
    // What the loop did not recognise goes to the shared parser. A parse error is reported before
    // help, and help before the list; bad input exits with 2, the two printouts with 0.
    const App::ParseResult parsed = App::ParseOptions(rest);
    if (!parsed.error.empty()) {
        std::cerr << "zorvikon_demos: " << parsed.error << "\n" << Usage();
        return 2;
    }
    if (parsed.options.help) {
        std::cout << Usage();
        return 0;
    }
    if (list) {
        for (const DemoEntry& entry : DemoCatalogue()) std::cout << entry.name << "  " << entry.description << "\n";
        return 0;
    }
    const DemoEntry* demo = FindDemo(name);
    if (!demo) {
        std::cerr << "zorvikon_demos: there is no demo \"" << name << "\"; --list names them.\n";
        return 2;
    }
    // The lambda keeps a copy of the pointer and dereferences it when the session is made, so the
    // catalogue entry must still exist by then.
    return App::RunProgram("zorvikon_demos", parsed.options, ZORVIKON_RESOURCES_DIR,
                           [demo](const App::SessionConfig& config) { return std::make_unique<DemoSession>(config, *demo); });
}
