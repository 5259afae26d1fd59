// The menu: the game's title, the level the player is at, and Play, which goes back to
// where the flow stands (Enter, Space and Esc press it too).
#pragma once

#include "engine/handle.h"

namespace Zorvikon {
class Button;
class Engine;
}  // namespace Zorvikon

namespace Zorvikon::Glowpost {

Handle<Button> BuildMenuScene(Engine& engine);

}  // namespace Zorvikon::Glowpost
