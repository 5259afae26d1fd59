// A recording haptic device: the presets asked for with their flags, and plain vibrations.
#pragma once

#include <vector>

#include "engine/haptics/haptic_device.h"

namespace Zorvikon::Testing {

class RecordingHapticDevice final : public HapticDevice {
public:
    struct Request {
        HapticPreset preset;
        bool defaultToRegularVibrate;
        bool alsoRumble;
        friend bool operator==(const Request&, const Request&) = default;
    };

    void PlayPreset(HapticPreset preset, bool defaultToRegularVibrate, bool alsoRumble) override
    {
        presets.push_back({preset, defaultToRegularVibrate, alsoRumble});
    }
    void Vibrate() override { ++vibrations; }

    std::vector<Request> presets;
    int vibrations = 0;
};

}  // namespace Zorvikon::Testing
