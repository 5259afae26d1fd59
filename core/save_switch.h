// The global save switch, "Global Save Enable": whether the scene flow reads the position
// and tutorials it saved. A missing entry means on. The game manager reports the switch off
// while a scene flow that reads it is running.
#pragma once

#include <string_view>

namespace Zorvikon {

class Component;
class Engine;
class SettingsStore;

namespace SaveSwitch {

inline constexpr std::string_view KEY = "Global Save Enable";

// On when there is no entry, or when the integer entry is 1.
bool IsEnabled(const SettingsStore& settings);
void SetEnabled(SettingsStore& settings, bool enabled);

// The component that reads saved progress under the switch in this engine (the scene
// manager); none once it is destroyed.
void SetReader(Engine& engine, const Component& reader);
bool HasReader(Engine& engine);

}  // namespace SaveSwitch
}  // namespace Zorvikon
