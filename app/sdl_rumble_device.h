// The desktop's haptics: a connected game controller rumbles each preset (and the plain
// vibration) as the phone's motor would play it; without one, an info line says what would
// have been felt. The window hands it the controllers as they come and go.
#pragma once

#include <string_view>
#include <vector>

#include "engine/haptics/haptic_device.h"

typedef struct _SDL_GameController SDL_GameController;

namespace Zorvikon {
struct Rumble;
}

namespace Zorvikon::App {

class SdlRumbleDevice final : public HapticDevice {
public:
    SdlRumbleDevice();
    ~SdlRumbleDevice() override;
    SdlRumbleDevice(const SdlRumbleDevice&) = delete;
    SdlRumbleDevice& operator=(const SdlRumbleDevice&) = delete;

    // From SDL_CONTROLLERDEVICEADDED (a device index) and SDL_CONTROLLERDEVICEREMOVED (an
    // instance id).
    void Connected(int deviceIndex);
    void Disconnected(int instanceId);

    void PlayPreset(HapticPreset preset, bool defaultToRegularVibrate, bool alsoRumble) override;
    void Vibrate() override;

private:
    void Play(const Rumble& rumble, std::string_view what);

    bool initialized_ = false;
    std::vector<SDL_GameController*> pads_;
};

}  // namespace Zorvikon::App
