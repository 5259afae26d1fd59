/*
 * Sends a haptic by one of two paths picked by _useHapticManager: by name through the manager,
 * where _hapticType is not read, or straight to the preset, where _haptic is not read.
 */
#include "settings/behaviour_haptic.h"

#include "engine/engine.h"
#include "engine/haptics/haptics.h"
#include "settings/manager_haptic.h"

namespace Zorvikon {

void Behaviour_Haptic::OnEnabled()
{
    if (_playOnEnable) PlayHaptic();
}

void Behaviour_Haptic::PlayHaptic()
{
    if (_useHapticManager) {
        PlayHaptic(_haptic);
        return;
    }
    Haptics::Of(engine()).PlayPreset(_hapticType, _defaultToRegular, false);
}

void Behaviour_Haptic::PlayHaptic(const std::string& haptic)
{
    if (Manager_Haptic* manager = Manager_Haptic::instance.Get(*this)) manager->PlayVibration(haptic);
}

}  // namespace Zorvikon
