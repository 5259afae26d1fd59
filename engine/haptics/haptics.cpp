/*
 * Routes the haptic requests of an engine run to its installed device and translates presets into
 * names and game pad motor strengths. The active flag gates presets only, and SetDevice keeps the
 * device pointer usable so the playing calls need no check of their own. The name and rumble
 * lookups are stateless and do not touch the device.
 */
#include "engine/haptics/haptics.h"

#include "engine/engine.h"

namespace Zorvikon {

Haptics& Haptics::Of(Engine& engine) { return engine.RunState<Haptics>(); }

void Haptics::SetDevice(std::shared_ptr<HapticDevice> device)
{
    // Null is swapped for a silent device here because PlayPreset and Vibrate dereference device_
    // unchecked.
    device_ = device ? std::move(device) : std::make_shared<SilentHapticDevice>();
}

void Haptics::PlayPreset(HapticPreset preset, bool defaultToRegularVibrate, bool alsoRumble)
{
    if (!active_ || preset == HapticPreset::None) return;
    device_->PlayPreset(preset, defaultToRegularVibrate, alsoRumble);
}

std::string_view HapticPresetName(HapticPreset preset)
{
    switch (preset) {
    case HapticPreset::Selection: return "Selection";
    case HapticPreset::Success: return "Success";
    case HapticPreset::Warning: return "Warning";
    case HapticPreset::Failure: return "Failure";
    case HapticPreset::LightImpact: return "LightImpact";
    case HapticPreset::MediumImpact: return "MediumImpact";
    case HapticPreset::HeavyImpact: return "HeavyImpact";
    case HapticPreset::RigidImpact: return "RigidImpact";
    case HapticPreset::SoftImpact: return "SoftImpact";
    case HapticPreset::None: return "None";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "";
}

Rumble RumbleOf(HapticPreset preset)
{
    // Short and light for taps on controls, longer patterns for outcomes, and the impacts
    // from soft to rigid by strength and sharpness (the high-frequency motor feels sharper).
    switch (preset) {
    case HapticPreset::Selection: return {0.0f, 0.25f, 20};
    case HapticPreset::Success: return {0.3f, 0.6f, 150};
    case HapticPreset::Warning: return {0.5f, 0.5f, 220};
    case HapticPreset::Failure: return {0.8f, 0.4f, 350};
    case HapticPreset::LightImpact: return {0.15f, 0.35f, 40};
    case HapticPreset::MediumImpact: return {0.4f, 0.5f, 60};
    case HapticPreset::HeavyImpact: return {0.8f, 0.6f, 80};
    case HapticPreset::RigidImpact: return {0.3f, 0.9f, 40};
    case HapticPreset::SoftImpact: return {0.5f, 0.1f, 90};
    case HapticPreset::None: break;
    }
    // None, or a value outside the enumerators, gets Rumble's defaults: both motors at 0 for 0
    // milliseconds.
    return {};
}

Rumble PlainVibrationRumble() { return {0.7f, 0.7f, 400}; }

}  // namespace Zorvikon
