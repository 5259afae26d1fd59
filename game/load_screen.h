// The load screen: over the scene being replaced while the next one loads, the game's
// title, a slider following the load and "Loading" dots, on a backdrop that keeps fingers
// from the scene below.
#pragma once

#include "engine/handle.h"
#include "engine/object_template.h"

namespace Zorvikon {
class Engine;
class Object;
class View_ManagerSceneSliderProgress;
}  // namespace Zorvikon

namespace Zorvikon::Glowpost {

// Drawn over every game screen.
inline constexpr int kLoadScreenSortingOrder = 100;

// The load screen: its backdrop on `root`, its column a root object of its own beside it.
// Returns the slider's view, to follow a chosen loader.
Handle<View_ManagerSceneSliderProgress> BuildLoadScreen(Engine& engine, Object& root);
// The scene manager's load screen: BuildLoadScreen on each instance.
ObjectTemplate LoadScreenTemplate();

}  // namespace Zorvikon::Glowpost
