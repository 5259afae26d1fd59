// The gestures of a touch screen, made on a desktop as extra fingers for the touch
// facility, so every gesture can be tried without one:
// - a pinch by the mouse wheel: the first notch puts two fingers down about the pointer,
//   each notch away from you spreads them (towards you closes them) by `notchPixels`, at
//   `spreadPixelsPerSecond` as real fingers would, and they lift once they got there and
//   the wheel rested for `restSeconds`;
// - a pinch by a held key: while the key is held and the left button presses, a second
//   finger stands at the pointer mirrored about the window's centre, so a drag towards or
//   away from the centre pinches (and around it turns).
// The window feeds it its left button, pointer, wheel, key and the time; the mouse's own
// finger is the window's to inject, as always.
//
//   gestures.Wheel(event.wheel.preciseY, pointer);   // from the window's events
//   gestures.Update(realTime);                       // once a frame, before the tick
#pragma once

#include <glm/glm.hpp>

namespace Zorvikon {

class Engine;

class DesktopGestures {
public:
    struct Settings {
        float startSpread = 200.0f;  // screen pixels between the wheel's fingers at first
        float notchPixels = 40.0f;
        float spreadPixelsPerSecond = 600.0f;
        float restSeconds = 0.3f;
        float leastSpread = 20.0f;  // closing stops here, fingers never cross
    };
    // The touch indexes of the fingers it makes (the mouse is TouchInput::MouseIndex, -1).
    static constexpr int kWheelFingerA = -2;
    static constexpr int kWheelFingerB = -3;
    static constexpr int kMirrorFinger = -4;

    explicit DesktopGestures(Engine& engine) : engine_(engine) {}
    DesktopGestures(Engine& engine, Settings settings) : engine_(engine), settings_(settings) {}

    void PointerDown(glm::vec2 screenPosition);
    void PointerMove(glm::vec2 screenPosition);
    void PointerUp(glm::vec2 screenPosition);
    void MirrorKey(bool held);
    void Wheel(float notches, glm::vec2 pointer);
    // Moves the wheel's fingers on, and lifts them once they rested; `realTime` in seconds.
    void Update(double realTime);

private:
    glm::vec2 Mirrored(glm::vec2 point) const;
    void PlaceWheelFingers(bool down);

    Engine& engine_;
    Settings settings_;
    glm::vec2 pointer_{0.0f};
    bool pointerDown_ = false;
    bool keyHeld_ = false;
    bool mirrorDown_ = false;
    bool wheelDown_ = false;
    glm::vec2 wheelCentre_{0.0f};
    float spread_ = 0.0f;
    float targetSpread_ = 0.0f;
    double lastUpdate_ = -1.0;  // none yet
    double lastNotch_ = 0.0;
    bool notchSinceUpdate_ = false;
};

}  // namespace Zorvikon
