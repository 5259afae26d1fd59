// The game screen's camera button: it saves what the screen shows as the next
// "screenshot_N.png" in the pictures folder of the data folder, then pulses and says in a
// banner where the picture went (or that it could not be saved).
#pragma once

#include "engine/handle.h"
#include "game/screen_elements.h"

namespace Zorvikon {
class Engine;
class Object;
class View_PrintScreenButton;
}  // namespace Zorvikon

namespace Zorvikon::Glowpost {

class Behaviour_GLP_PanelHost;

// `canvasRoot` is laid out afresh before each picture; banners go through `host`.
View_PrintScreenButton& BuildScreenshotButton(Engine& engine, Object& parent, const Placement& placement,
                                              Object& canvasRoot, Handle<Behaviour_GLP_PanelHost> host);

}  // namespace Zorvikon::Glowpost
