// Sets up the settings, secret-code and debug-menu facilities of a run: their start hooks
// (the switches loaded and applied, the debug code registered, the menu made in
// development builds) and the templates of the code screen and the debug menu.
#pragma once

#include <string>
#include <string_view>

namespace Zorvikon {

class Engine;

// The SHA-256 digest of the debug menu's code, set when the program is built (the CMake
// setting ZORVIKON_DEBUG_CODE_DIGEST); the code itself is in no file of the program.
std::string_view BuildDebugCodeDigest();

struct SettingsModuleSetup {
    std::string debugCodeDigest = std::string(BuildDebugCodeDigest());
};

void RegisterSettingsModule(Engine& engine, const SettingsModuleSetup& setup = {});

// Whether one of the module's screens is up over the game: a code screen or the debug
// menu's panel (the game's own keys then wait).
bool SettingsScreenShown(const Engine& engine);

}  // namespace Zorvikon
