/*
 * Turns wheel notches and a held key into extra touches injected into TouchInput. The wheel pair
 * and the mirror finger are independent, each with its own down flag that keeps downs and ups
 * paired. Wheel only sets a target spread, and Update, called with the current time, walks the
 * fingers there and later lifts them. The mirror finger reacts directly to the pointer and key
 * calls.
 */
#include "engine/input/desktop_gestures.h"

#include <algorithm>
#include <cmath>

#include "engine/input/touch_input.h"
#include "engine/ui/screen.h"

namespace Zorvikon {

// Reflects through the centre: in an 800 by 600 screen, (100, 200) becomes (700, 400).
glm::vec2 DesktopGestures::Mirrored(glm::vec2 point) const { return Screen::Of(engine_).Size() - point; }

void DesktopGestures::PointerDown(glm::vec2 screenPosition)
{
    pointer_ = screenPosition;
    pointerDown_ = true;
    // Button and key may come in either order, so MirrorKey has the matching case; mirrorDown_
    // stops a second down.
    if (keyHeld_ && !mirrorDown_) {
        mirrorDown_ = true;
        TouchInput::Of(engine_).InjectDown(kMirrorFinger, Mirrored(pointer_));
    }
}

void DesktopGestures::PointerMove(glm::vec2 screenPosition)
{
    pointer_ = screenPosition;
    if (mirrorDown_) TouchInput::Of(engine_).InjectMove(kMirrorFinger, Mirrored(pointer_));
}

void DesktopGestures::PointerUp(glm::vec2 screenPosition)
{
    pointer_ = screenPosition;
    pointerDown_ = false;
    // Tests mirrorDown_ and not keyHeld_, since letting go of the key may already have lifted the
    // finger.
    if (!mirrorDown_) return;
    mirrorDown_ = false;
    TouchInput::Of(engine_).InjectUp(kMirrorFinger, Mirrored(pointer_));
}

void DesktopGestures::MirrorKey(bool held)
{
    keyHeld_ = held;
    if (held && pointerDown_ && !mirrorDown_) {
        mirrorDown_ = true;
        TouchInput::Of(engine_).InjectDown(kMirrorFinger, Mirrored(pointer_));
    } else if (!held && mirrorDown_) {
        mirrorDown_ = false;
        TouchInput::Of(engine_).InjectUp(kMirrorFinger, Mirrored(pointer_));
    }
}

void DesktopGestures::PlaceWheelFingers(bool down)
{
    const glm::vec2 half{spread_ * 0.5f, 0.0f};
    if (down) {
        TouchInput::Of(engine_).InjectDown(kWheelFingerA, wheelCentre_ - half);
        TouchInput::Of(engine_).InjectDown(kWheelFingerB, wheelCentre_ + half);
    } else {
        TouchInput::Of(engine_).InjectMove(kWheelFingerA, wheelCentre_ - half);
        TouchInput::Of(engine_).InjectMove(kWheelFingerB, wheelCentre_ + half);
    }
}

void DesktopGestures::Wheel(float notches, glm::vec2 pointer)
{
    // A NaN or infinite notch would stay in targetSpread_, and a zero one would put fingers down
    // for no pinch.
    if (!std::isfinite(notches) || notches == 0.0f) return;
    if (!wheelDown_) {
        wheelDown_ = true;
        // The centre is fixed until the fingers lift; pointer positions of later notches are not
        // used.
        wheelCentre_ = pointer;
        spread_ = targetSpread_ = settings_.startSpread;
        PlaceWheelFingers(true);
    }
    // With the default settings, one notch of 1 takes 200 to 240, while five of -1 would reach 0
    // and stop at 20.
    targetSpread_ = std::max(settings_.leastSpread, targetSpread_ + notches * settings_.notchPixels);
    // No time is known here, so the next Update stamps the notch.
    notchSinceUpdate_ = true;
}

void DesktopGestures::Update(double realTime)
{
    // The first call, or a clock that went back, counts as no time passed.
    const double elapsed = lastUpdate_ < 0.0 ? 0.0 : std::max(0.0, realTime - lastUpdate_);
    lastUpdate_ = realTime;
    if (notchSinceUpdate_) {
        lastNotch_ = realTime;
        notchSinceUpdate_ = false;
    }
    if (!wheelDown_) return;
    if (spread_ != targetSpread_) {
        const float step = settings_.spreadPixelsPerSecond * static_cast<float>(elapsed);
        // At 600 pixels a second and 0.02 s a step is 12, so 200 to 240 goes 212, 224, 236, 240.
        // Clamping lands exactly on the target, which the inequality test above relies on to end
        // the movement.
        spread_ = targetSpread_ > spread_ ? std::min(targetSpread_, spread_ + step) : std::max(targetSpread_, spread_ - step);
        PlaceWheelFingers(false);
        return;
    }
    // Rest is measured from the last notch, not from the fingers' arrival, so after a long spread
    // they may lift on the very next call.
    if (realTime - lastNotch_ < settings_.restSeconds) return;
    wheelDown_ = false;
    const glm::vec2 half{spread_ * 0.5f, 0.0f};
    TouchInput::Of(engine_).InjectUp(kWheelFingerA, wheelCentre_ - half);
    TouchInput::Of(engine_).InjectUp(kWheelFingerB, wheelCentre_ + half);
}

}  // namespace Zorvikon
