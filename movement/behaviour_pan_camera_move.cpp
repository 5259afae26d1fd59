/*
 * Turns one finger's drag into steps of a camera's position. The first frame settles which object
 * is moved and where it began. After that each frame finds a finger, waits until its swipe counts,
 * and builds one step per world axis, checked against limits measured from that stored start.
 */
#include "movement/behaviour_pan_camera_move.h"

#include "engine/camera/camera.h"
#include "engine/engine.h"
#include "engine/input/touch_input.h"
#include "engine/log.h"

namespace Zorvikon {
namespace {

const Finger* FirstTouching(const TouchInput& touch)
{
    for (const Finger& finger : touch.Fingers())
        if (finger.Set) return &finger;
    return nullptr;
}

}  // namespace

void Behaviour_PanCameraMove::OnFirstFrame()
{
    if (!cameraTransform)
        if (const Camera* main = Camera::Main(engine())) cameraTransform = &main->object();
    if (const Object* camera = cameraTransform.Get())
        cameraStartPosition = camera->transform().Position();
    else
        Log::Warning("The pan \"" + object().Name() + "\" has no camera to move.");
}

void Behaviour_PanCameraMove::OnFrame()
{
    const TouchInput& touch = TouchInput::Of(engine());
    const Finger* finger = FirstTouching(touch);
    if (!finger) {
        hasSwiped = false;
        return;
    }
    // The flag latches: a finger that has once passed the threshold keeps panning even when it
    // comes back near where it went down, until no finger touches.
    if (!hasSwiped) {
        if (glm::length(touch.ScaledSwipeDelta(*finger)) <= touch.SwipeThreshold()) return;
        hasSwiped = true;
    }
    Object* camera = cameraTransform.Get();
    if (!camera) return;
    const glm::vec2 delta = touch.ScaledDelta(*finger);
    const float scale = engine().time().SmoothDeltaTime() * movementSpeed;
    const glm::vec3 position = camera->transform().Position();
    glm::vec3 move{0.0f};
    for (int axis = 0; axis < 3; ++axis) {
        // With a factor of 1, a delta.x of 20, a frame of 0.02 s and a speed of 0.1, step is 0.04
        // and the camera moves -0.04.
        const float step = (FromScreenXTo[axis] * delta.x + FromScreenYTo[axis] * delta.y) * scale;
        float along = -step;
        // Reaching a limit drops the move on that axis, whichever side it is on.
        if (position[axis] + along >= cameraStartPosition[axis] + positiveMovementLimit[axis]) along = 0.0f;
        if (position[axis] + along <= cameraStartPosition[axis] - negativeMovementLimit[axis]) along = 0.0f;
        // Axes are limited one by one, so a camera stopped on x still slides along y and z.
        move[axis] = along;
    }
    if (move != glm::vec3(0.0f)) camera->transform().SetPosition(position + move);
}

}  // namespace Zorvikon
