// One finger (or the mouse) on the screen, as the touch facility sees it this frame.
#pragma once

#include <glm/glm.hpp>

namespace Zorvikon {

struct Finger {
    int Index = 0;                 // the front-end's id of the touch (the mouse has its own)
    float Age = 0.0f;              // real seconds since it went down
    bool Set = false;              // touching the screen now
    bool LastSet = false;          // was touching in the previous frame
    bool Down = false;             // went down this frame
    bool Up = false;               // came up this frame
    bool Tap = false;              // came up this frame as a tap
    int TapCount = 0;              // taps in a quick series so far, this one included
    bool Swipe = false;            // came up this frame as a quick flick
    bool Old = false;              // held longer than a tap may last
    bool StartedOverGui = false;   // went down over a UI graphic that catches fingers
    glm::vec2 StartScreenPosition{0.0f};
    glm::vec2 LastScreenPosition{0.0f};  // in the previous frame
    glm::vec2 ScreenPosition{0.0f};

    glm::vec2 ScreenDelta() const { return ScreenPosition - LastScreenPosition; }
    glm::vec2 SwipeScreenDelta() const { return ScreenPosition - StartScreenPosition; }
};

}  // namespace Zorvikon
