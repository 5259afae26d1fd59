// The frame: the one order in which Engine::Tick runs everything, the named phases where
// facilities plug in, the engine lock and its apply point. Tests pin this order
// (tests/engine/frame_order_test.cpp); change both together.
//
// One Tick(seconds), in order:
//   1. start hooks (first frame only), then first-frame calls of enabled components
//   2. fixed steps, as many as the frame's time holds (at most 8), each:
//        PreFixedStep phase        transforms pushed into the physics world
//        components' OnFixedStep
//        FixedStep phase           the physics world steps
//        PostFixedStep phase       contacts and triggers of the step are dispatched
//        routines awaiting WaitFixedStep
//   3. Input phase                 touches, keys, typed text, HTTP replies, sandbox purchases
//   4. first-frame calls of components enabled by input
//   5. components' OnFrame, then routines (next frame, seconds, WaitUntil, operations),
//      calls by name, timers
//   6. Frame phase                 per-frame facilities that follow game code (agents, video)
//   7. Animation phase             tweens, animators
//   8. components' OnLateFrame
//   9. LateFrame phase             what must see every late call (followers of transforms)
//  10. Camera phase                cameras settle their view for the picture
//  11. Audio phase                 listener and sources follow the frame's placements
//  12. Draw phase                  the Draw point: the world render list is built, front-ends
//                                  draw the frame, screenshots and recorders read it
//  13. routines awaiting WaitEndOfFrame, end-of-frame timers (DoOnNextFrame)
//  14. EndOfFrame phase            facilities that close the frame
//  15. the apply point: destruction requested during the frame, then scene loads
//  16. the settings that changed are written
//
// Within a phase, handlers run in the order they were added; modules add theirs when the
// session is set up (engine.AddModule<M>(), see engine/engine_module.h), so the order never
// depends on which facility was used first. A handler added while its phase runs waits for
// the next frame; one removed while it runs stays alive until it returns.
//
// The lock. Held across a tick, a pause or focus notification, a scene load (its teardown,
// its builder and the first calls of what it built) and the engine's own end; routine
// conditions, phase handlers and channel raises run inside it. While it is held,
// structural changes wait: destroying an object or component takes it out of every walk,
// routine and call by name at once and frees it at the apply point; a scene load is
// queued for the apply point; an object made under a parent that is being destroyed, or
// in a scene being torn down, is made destroyed (its components are never created) and
// goes at the next apply point. Inside a tick the apply point is step 15: destruction
// first (until nothing more is asked), then the queued loads in the order they were asked;
// what those ask waits for the next frame's. A change asked during a notification between
// ticks waits for the next tick's apply point. Outside the lock (setting up a session, a
// test between ticks) a scene load runs at once; destruction always waits.
//
// A destroyed subtree is first disabled whole (every OnDisabled), then destroyed whole
// (every OnDestroyed, parents before children), then freed. Walks go by index or handle,
// never by raw pointer into a list that may change.
#pragma once

#include <cstddef>

namespace Zorvikon {

enum class FramePhase {
    PreFixedStep,
    FixedStep,
    PostFixedStep,
    Input,
    Frame,
    Animation,
    LateFrame,
    Camera,
    Audio,
    Draw,
    EndOfFrame,
};

inline constexpr std::size_t kFramePhaseCount = static_cast<std::size_t>(FramePhase::EndOfFrame) + 1;

}  // namespace Zorvikon
