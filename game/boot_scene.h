// The boot scene: the scene manager with the game's sequences, menu and load screen, and a
// splash in the load screen's look until the manager loads where the player left off.
#pragma once

namespace Zorvikon {
class Engine;
}

namespace Zorvikon::Glowpost {

void BuildBootScene(Engine& engine, float bootSeconds);

}  // namespace Zorvikon::Glowpost
