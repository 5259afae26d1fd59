// The touch-gesture facility: fingers, their down, update, up, tap and swipe events.
//
// The front-end (or a test) injects what the device reports, with screen positions in
// pixels from the lower-left corner; the mouse is one more finger (MouseIndex). Injected
// input waits for the engine's input phase of the next frame, where, in injection order:
// - down: the finger joins the list, StartedOverGui is answered by the UI hit test at that
//   position, the UI router presses what is there, then OnFingerDown runs;
// - move: the finger's position changes (and the UI router follows it);
// - up: the UI router releases (and may click), then OnFingerUp runs; a finger held at
//   most tapSeconds that stayed within tapPixels of its start is a tap (OnFingerTap), one
//   that moved further in that time is a swipe (OnFingerSwipe).
// After that OnFingerUpdate runs for every finger in the list. A finger that came up stays
// in the list, with Set false, until the next frame's input phase.
//
//   TouchInput::OnFingerTap().Subscribe({this, &MyComponent::OnTap});   // void OnTap(const Finger&)
//   TouchInput::InjectDown(0, {540, 960}); TouchInput::InjectUp(0, {540, 960}); engine.Tick(dt);
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/callback_list.h"
#include "engine/input/finger.h"

namespace Zorvikon {

enum class FingerEvent { Down, Update, Up, Tap, Swipe };

class TouchInput {
public:
    using FingerEventList = Event<TouchInput, const Finger&>;
    static constexpr int MouseIndex = -1;

    struct Settings {
        float tapSeconds = 0.25f;
        // Distances are these many pixels at referenceDpi, scaled to the screen's density.
        float tapPixels = 10.0f;
        float referenceDpi = 200.0f;
    };
    static Settings& Config();

    static void InjectDown(int index, glm::vec2 screenPosition);
    static void InjectMove(int index, glm::vec2 screenPosition);
    static void InjectUp(int index, glm::vec2 screenPosition);

    // Fingers down now, and those that came up this frame, in the order they went down.
    static const std::vector<Finger>& Fingers();
    // Screen pixels per reference pixel (1 while the screen's density is unknown).
    static float ScalingFactor();
    // A finger's movement since the last frame in reference pixels.
    static glm::vec2 ScaledDelta(const Finger& finger) { return finger.ScreenDelta() / ScalingFactor(); }

    static FingerEventList& OnFingerDown();
    static FingerEventList& OnFingerUpdate();
    static FingerEventList& OnFingerUp();
    static FingerEventList& OnFingerTap();
    static FingerEventList& OnFingerSwipe();

    // For tools that feed recorded fingers back: replace the finger list, and raise one of
    // the events with a given finger.
    static void ReplaceFingers(std::vector<Finger> fingers);
    static void Raise(FingerEvent event, const Finger& finger);
};

}  // namespace Zorvikon
