// The ten haptic presets, and where haptic requests are felt: the front-end's device (a
// game pad's rumble on the desktop), a silent one for headless runs, or a recording double
// in tests.
#pragma once

namespace Zorvikon {

enum class HapticPreset {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
    None = 9,
};

class HapticDevice {
public:
    virtual ~HapticDevice() = default;

    // A preset on the device's haptic motor; a device without one falls back to a plain
    // vibration when defaultToRegularVibrate is set; alsoRumble rumbles every connected
    // game controller as well.
    virtual void PlayPreset(HapticPreset preset, bool defaultToRegularVibrate, bool alsoRumble) = 0;
    // One plain vibration of the device.
    virtual void Vibrate() = 0;
};

class SilentHapticDevice final : public HapticDevice {
public:
    void PlayPreset(HapticPreset, bool, bool) override {}
    void Vibrate() override {}
};

}  // namespace Zorvikon
