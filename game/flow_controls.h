// What the scene flow adds to the game screen. In the tutorial: the hint, and the first
// level-up ends the tutorial. In the game: "Level N", the menu button (and Esc), and every
// level-up completes a scene of the flow.
#pragma once

namespace Zorvikon {
class Engine;
}

namespace Zorvikon::Glowpost {

struct GlowpostFlow;

// True while the scene manager's last load has not finished: a second press of Play or of
// the menu waits for it.
bool SceneLoadRunning(Engine& engine);

void AddTutorialControls(Engine& engine, GlowpostFlow& flow);
void AddGameControls(Engine& engine, GlowpostFlow& flow);

}  // namespace Zorvikon::Glowpost
