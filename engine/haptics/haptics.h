// The haptics of one engine run: the device (silent until a front-end installs one) and the
// global "haptics active" flag; while it is off every preset request is ignored.
#pragma once

#include <memory>
#include <string_view>

#include "engine/haptics/haptic_device.h"

namespace Zorvikon {

class Engine;

class Haptics {
public:
    static Haptics& Of(Engine& engine);

    // nullptr puts the silent device back.
    void SetDevice(std::shared_ptr<HapticDevice> device);

    bool HapticsActive() const { return active_; }
    void SetHapticsActive(bool active) { active_ = active; }

    // Ignored while haptics are not active, and for HapticPreset::None.
    void PlayPreset(HapticPreset preset, bool defaultToRegularVibrate = false, bool alsoRumble = false);
    // The device's plain vibration: a device call of its own, not a preset, so the flag
    // does not hold it back.
    void Vibrate() { device_->Vibrate(); }

private:
    std::shared_ptr<HapticDevice> device_ = std::make_shared<SilentHapticDevice>();
    bool active_ = true;
};

// The preset's name as it is written in code ("LightImpact").
std::string_view HapticPresetName(HapticPreset preset);

// How a game pad plays a preset: the strengths of its two motors (0 to 1) and how long.
struct Rumble {
    float lowFrequency = 0.0f;
    float highFrequency = 0.0f;
    int milliseconds = 0;
};
Rumble RumbleOf(HapticPreset preset);
// The plain vibration as a rumble.
Rumble PlainVibrationRumble();

}  // namespace Zorvikon
