// Plays a haptic from a scene: a named vibration of the haptic manager, or a preset straight
// on the haptics facility; once when enabled, or when wired content asks.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/haptics/haptic_device.h"

namespace Zorvikon {

class Behaviour_Haptic : public Component {
public:
    bool _playOnEnable = false;
    std::string _haptic;
    bool _useHapticManager = true;
    HapticPreset _hapticType = HapticPreset::Selection;
    bool _defaultToRegular = false;

    void PlayHaptic();
    // The named vibration of the haptic manager (nothing without one).
    void PlayHaptic(const std::string& haptic);

protected:
    void OnEnabled() override;
};

}  // namespace Zorvikon
