#include "settings/settings_module.h"

#include "engine/engine.h"
#include "settings/zorvik_settings.h"

namespace Zorvikon {

void RegisterSettingsModule(Engine& engine, const SettingsModuleSetup&) { engine.AddStartHook(&ZorvikSettings::Load); }

}  // namespace Zorvikon
