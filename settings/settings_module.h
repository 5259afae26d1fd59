// Sets up the settings facilities of a run: their start hooks (the switches loaded and
// applied).
#pragma once

namespace Zorvikon {

class Engine;

struct SettingsModuleSetup {};

void RegisterSettingsModule(Engine& engine, const SettingsModuleSetup& setup = {});

}  // namespace Zorvikon
