// Whether the video driver SDL settled on shows the player a window.
//
// SDL picks its driver from the SDL_VIDEODRIVER list when one is given, else by trying the
// drivers it knows in turn, and some of them succeed with no screen a player could see:
// the dummy and offscreen drivers draw nowhere, and a console driver started from a remote
// or graphical session draws on a screen nobody is at. So a driver is trusted only when the
// player named it in SDL_VIDEODRIVER, or when it is a windowing system whose display the
// session names (x11 with DISPLAY, wayland with WAYLAND_DISPLAY).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Zorvikon::App {

// Reads an environment variable; empty when it is not set.
using EnvironmentReader = std::function<std::optional<std::string>(const char* name)>;

// Empty when the driver shows a window; otherwise the reason, for the player.
std::optional<std::string> InvisibleDriverReason(std::string_view driver, const EnvironmentReader& environment);

// The process's own environment.
std::optional<std::string> ProcessEnvironment(const char* name);

}  // namespace Zorvikon::App
