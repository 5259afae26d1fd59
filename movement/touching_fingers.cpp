/*
 * Picks one finger from the touch facility's list, in list order; the pointer refers to the
 * facility's own entry, not a copy.
 */
#include "movement/touching_fingers.h"

#include "engine/input/touch_input.h"

namespace Zorvikon {

const Finger* FirstTouchingFinger(Engine& engine)
{
    for (const Finger& finger : TouchInput::Of(engine).Fingers())
        if (finger.Set) return &finger;
    return nullptr;
}

const Finger* FirstFinger(Engine& engine)
{
    const auto& fingers = TouchInput::Of(engine).Fingers();
    return fingers.empty() ? nullptr : &fingers.front();
}

}  // namespace Zorvikon
