// The debug menu ("Zorvikon/ZorvikDebugger"), drawn with the engine's widgets: a panel with
// the section's name between its arrows, the section's buttons, the log and a Close
// button; beside it the performance monitor (top left) and the log console (bottom), both
// hidden until their actions switch them on.
#pragma once

#include "engine/object_template.h"

namespace Zorvikon {

ObjectTemplate DebuggerMenuTemplate();

}  // namespace Zorvikon
