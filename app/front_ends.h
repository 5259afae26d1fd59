// The two ways to run a game session: in a window, or headless with scripted taps.
#pragma once

#include <filesystem>
#include <functional>
#include <ostream>

#include <glm/glm.hpp>

#include "app/art_paths.h"
#include "app/options.h"
#include "engine/color.h"
#include "game/glowpost_screen.h"

namespace Zorvikon::App {

class GameSession;

// Behind everything the game draws.
inline constexpr Color kBackground = Glowpost::kGlowpostBackground;

using ScreenshotWriter = std::function<bool(const std::filesystem::path& file)>;

// Fixed frame time, taps at the screen's centre every `tapEvery` frames, with `buy` a press
// of the upgrade card whenever it can be pressed, and the menu button and Play pressed at
// the frames the options name (a scripted player also answers the popups that wait for a
// press). Then the picture asked for (through `writeScreenshot`) and
// the progress summary as one JSON line on `out`, with the game seconds of this run at which
// each upgrade was bought ("upgradeSeconds"). Pictures the game asks for during the run are
// written through `writeScreenshot` too. Returns the process exit code.
int RunHeadless(GameSession& session, const Options& options, std::ostream& out, const ScreenshotWriter& writeScreenshot);
// A phone-shaped window until it is closed or the process is interrupted.
int RunWindow(GameSession& session, const Options& options, const ArtPaths& art);

// Set by SIGINT and SIGTERM; both loops end their run cleanly when it is.
void InstallStopSignals();
bool StopRequested();

// Where the loops tap: the middle of the character area.
glm::vec2 TapPosition();

}  // namespace Zorvikon::App
