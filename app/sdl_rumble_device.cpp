#include "app/sdl_rumble_device.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/haptics/haptics.h"
#include "engine/log.h"

namespace Zorvikon::App {
namespace {
Uint16 Motor(float strength) { return static_cast<Uint16>(std::lround(std::clamp(strength, 0.0f, 1.0f) * 0xFFFF)); }
}  // namespace

SdlRumbleDevice::SdlRumbleDevice()
{
    // Controllers connected now arrive as added devices with the first events.
    initialized_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

SdlRumbleDevice::~SdlRumbleDevice()
{
    for (SDL_GameController* pad : pads_) SDL_GameControllerClose(pad);
    if (initialized_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlRumbleDevice::Connected(int deviceIndex)
{
    if (!initialized_ || !SDL_IsGameController(deviceIndex)) return;
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad || std::find(pads_.begin(), pads_.end(), pad) != pads_.end()) return;
    pads_.push_back(pad);
}

void SdlRumbleDevice::Disconnected(int instanceId)
{
    std::erase_if(pads_, [instanceId](SDL_GameController* pad) {
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) != instanceId) return false;
        SDL_GameControllerClose(pad);
        return true;
    });
}

// The desktop has no motor of its own: the controllers play the preset whatever the
// fall-back and rumble flags, which only choose between a phone's motor and its pads.
void SdlRumbleDevice::PlayPreset(HapticPreset preset, bool, bool)
{
    Play(RumbleOf(preset), HapticPresetName(preset));
}

void SdlRumbleDevice::Vibrate() { Play(PlainVibrationRumble(), "plain vibration"); }

void SdlRumbleDevice::Play(const Rumble& rumble, std::string_view what)
{
    if (pads_.empty()) {
        Log::Info("No game controller to feel the haptic " + std::string(what) + ".");
        return;
    }
    for (SDL_GameController* pad : pads_)
        SDL_GameControllerRumble(pad, Motor(rumble.lowFrequency), Motor(rumble.highFrequency),
                                 static_cast<Uint32>(rumble.milliseconds));
}

}  // namespace Zorvikon::App
