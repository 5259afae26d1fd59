// The game's loop of scenes, shared by the scene loader's "continue" and the debug menu's
// "Next Scene": the scene manager decides when one lives; otherwise the loop walks the
// build indexes and comes back to index 1 after the last (index 0 boots the game).
#pragma once

#include <functional>

namespace Zorvikon {

class Engine;

// The build index after `activeIndex` in the loop whose last index is `lastIndex`.
int NextLoopSceneIndex(int activeIndex, int lastIndex);

// With a live scene manager, its GoToNextScene; otherwise `loadIndex` with the next build
// index of the loop after the active scene. `loadIndex` decides how (at once, after a delay).
void ContinueSceneLoop(Engine& engine, int lastIndex, const std::function<void(int buildIndex)>& loadIndex);
// The same over the whole build, loading the next build index at once (the debug menu).
void ContinueSceneLoop(Engine& engine);

}  // namespace Zorvikon
