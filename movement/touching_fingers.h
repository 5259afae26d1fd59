// The first finger the touch facility reports this frame, touching or just lifted.
#pragma once

namespace Zorvikon {

class Engine;
struct Finger;

// The first finger touching the screen now; nullptr when none does.
const Finger* FirstTouchingFinger(Engine& engine);
// The first finger of the list (touching, or lifted this frame); nullptr when empty.
const Finger* FirstFinger(Engine& engine);

}  // namespace Zorvikon
