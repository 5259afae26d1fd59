// The two ways to run a session: in a window, or headless with scripted input.
#pragma once

#include <filesystem>
#include <functional>
#include <ostream>

#include <glm/glm.hpp>

#include "app/art_paths.h"
#include "app/options.h"

namespace Zorvikon {
class Engine;
}

namespace Zorvikon::App {

class Session;

using ScreenshotWriter = std::function<bool(const std::filesystem::path& file)>;

// Fixed frame time, the session's scripted input before each frame (see ScriptFrame), then
// the picture asked for (through `writeScreenshot`) and the session's summary as one JSON
// line on `out`. Pictures the session asks for during the run are written through
// `writeScreenshot` too. Returns the process exit code.
int RunHeadless(Session& session, const Options& options, std::ostream& out, const ScreenshotWriter& writeScreenshot);
// Called at the start of each frame of the window, before its events are read: tests put
// the player's events there.
using FrameHook = std::function<void(int frame)>;

// A phone-shaped window until it is closed or the process is interrupted.
int RunWindow(Session& session, const Options& options, const ArtPaths& art, const FrameHook& beforeFrame = {});

// Set by SIGINT and SIGTERM; both loops end their run cleanly when it is.
void InstallStopSignals();
bool StopRequested();

// Where scripted taps land: the middle of the screen.
glm::vec2 TapPosition(Engine& engine);

}  // namespace Zorvikon::App
