// The game screen's Settings: a panel in the row of round buttons with the sound and
// vibration switches, and the hidden button in the column's top-left corner that opens
// the code screen.
#pragma once

#include "game/panel_host.h"

namespace Zorvikon {
class Engine;
class Object;
}  // namespace Zorvikon

namespace Zorvikon::Glowpost {

PanelSpec SettingsPanel();

// A transparent button over the top-left corner of the column: testers who know it is
// there open the code screen with it.
void BuildSecretCodeCorner(Engine& engine, Object& column);

}  // namespace Zorvikon::Glowpost
