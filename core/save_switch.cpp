/*
 * Keeps the save switch as an integer settings entry, and holds the component that reads progress
 * under it as a handle in the engine's run state, so a destroyed reader counts as none.
 */
#include "core/save_switch.h"

#include "engine/engine.h"

namespace Zorvikon::SaveSwitch {
namespace {

struct Reader {
    Handle<Component> component;
};

}  // namespace

bool IsEnabled(const SettingsStore& settings) { return !settings.HasKey(KEY) || settings.GetInt(KEY) == 1; }

void SetEnabled(SettingsStore& settings, bool enabled) { settings.SetInt(KEY, enabled ? 1 : 0); }

void SetReader(Engine& engine, const Component& reader) { engine.RunState<Reader>().component = &reader; }

bool HasReader(Engine& engine) { return engine.RunState<Reader>().component.IsAlive(); }

}  // namespace Zorvikon::SaveSwitch
