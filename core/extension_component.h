// Deferred calls on a component: at the end of this frame, after some ends of frame, or
// after a delay that is not tied to the component.
#pragma once

#include <functional>

#include "engine/timers.h"

namespace Zorvikon {

class Component;

class Extension_Component {
public:
    Extension_Component() = delete;

    // Runs `action` at the end of the current frame (after drawing); the call is dropped if
    // the component's object is deactivated or destroyed first.
    static void DoOnNextFrame(Component& component, std::function<void()> action);
    // frameAmount <= 0 runs `action` before returning; otherwise after that many ends of
    // frame, the first being this frame's. Dropped like DoOnNextFrame.
    static void DoAfterFrames(Component& component, std::function<void()> action, int frameAmount);
    // Runs `action` after `delay` seconds of game time (real time with ignoreTimeScale),
    // whatever becomes of the component meanwhile.
    static TimerId DoDelayed(Component& component, float delay, std::function<void()> action,
                             bool ignoreTimeScale = false);
};

}  // namespace Zorvikon
