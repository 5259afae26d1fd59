// Placing, showing and turning an indicator arrow.
#include "visuals/view_indicator_arrow.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/camera/camera.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"

namespace Zorvikon {
namespace {

// The lower-left corner of the element's parent in screen pixels, and pixels per unit there.
struct ParentSpace {
    glm::vec2 origin{0.0f};
    float scale = 1.0f;
};

// Finds what Move needs to turn screen pixels into the parent's units. The parent's rectangle
// takes precedence over its canvas; without either, the origin stays at the screen's corner, and
// without a canvas above, the scale stays 1.
ParentSpace SpaceOfParent(const RectTransform& rect)
{
    ParentSpace space;
    if (const Canvas* canvas = rect.object().GetComponentInParent<Canvas>()) space.scale = canvas->ScaleFactor();
    const Object* parent = rect.object().Parent();
    if (!parent) return space;
    if (const RectTransform* parentRect = parent->GetComponent<RectTransform>())
        space.origin = parentRect->ScreenRect().Min();
    else if (const Canvas* canvas = parent->GetComponent<Canvas>())
        space.origin = canvas->ScreenArea().Min();
    return space;
}

}  // namespace

Transform* View_IndicatorArrow::TargetTransform() const
{
    Object* target = _targetTransform.Get();
    return target ? &target->transform() : nullptr;
}

// Keeps a handle to the object rather than the transform pointer, so TargetTransform can look the
// object up afresh each time.
void View_IndicatorArrow::SetTarget(Transform* newTarget) { _targetTransform = newTarget ? &newTarget->object() : nullptr; }

void View_IndicatorArrow::OnCreated()
{
    _mainCamera = Camera::Main(engine());
    _arrowImage = GetComponent<Image>();
    _arrowRectTransform = GetComponent<RectTransform>();
}

Camera* View_IndicatorArrow::MainCamera()
{
    // The one found first, while it is in use; else whichever is the main camera now.
    if (!_mainCamera || !_mainCamera->IsActiveAndEnabled()) _mainCamera = Camera::Main(engine());
    Camera* camera = _mainCamera.Get();
    if (!camera && !warnedNoCamera_) Log::Warning("The indicator arrow \"" + Name() + "\" has no main camera to look through; it waits.");
    // Remembers only the present state: finding a camera clears the flag, so losing it later warns
    // once more.
    warnedNoCamera_ = !camera;
    return camera;
}

void View_IndicatorArrow::OnFrame()
{
    const Transform* target = TargetTransform();
    if (!target) return;
    Camera* camera = MainCamera();
    if (!camera) return;
    const glm::vec3 world = target->Position();
    _targetScreePoint = camera->WorldToScreenPoint(world);
    const glm::vec2 screen = Screen::Of(engine()).Size();
    // With a border of 50 on a screen 1920 wide, only x strictly between 50 and 1870 counts as on
    // screen; a target at 1880 shows the arrow.
    const float border = _borderSize;
    const glm::vec3 point = _targetScreePoint;
    // Behind the camera is never on screen, wherever its mirrored point falls.
    if (_disableWhenTargetOnScreen)
        UpdateStatus(point.z < 0.0f || point.x <= border || point.y <= border || point.x >= screen.x - border ||
                     point.y >= screen.y - border);
    // Placing and turning go on while the image is hidden, so the arrow is already in position
    // when it shows again.
    Move(point, screen);
    Rotate(*camera, world);
}

// The image's own enabled flag is the state compared against, so the events fire on a change and
// not every frame.
void View_IndicatorArrow::UpdateStatus(bool offScreen)
{
    Image* image = _arrowImage.Get();
    if (!image) return;
    if (offScreen && !image->Enabled()) {
        image->SetEnabled(true);
        _onArrowEnabled.Invoke();
    } else if (!offScreen && image->Enabled()) {
        image->SetEnabled(false);
        _onArrowDisabled.Invoke();
    }
}

void View_IndicatorArrow::Move(glm::vec3 point, glm::vec2 screen)
{
    RectTransform* rect = _arrowRectTransform.Get();
    if (!rect) return;
    // Behind the camera the projection is mirrored: mirror it back to the side it is on.
    if (point.z < 0.0f) point = -point;
    // The max keeps the clamp's bounds in order on a small screen: at width 80 and border 50 the
    // upper bound would be 30, below the lower one, and becomes 50.
    const float border = _borderSize;
    const glm::vec2 placed{glm::clamp(point.x, border, std::max(border, screen.x - border)),
                           glm::clamp(point.y, border, std::max(border, screen.y - border))};
    const ParentSpace space = SpaceOfParent(*rect);
    // Both anchors at the parent's lower-left corner make anchoredPosition count from there. A
    // point at x 1870, with the parent starting at 100 and a scale of 2, lands at (1870 - 100) / 2
    // = 885.
    rect->anchorMin = rect->anchorMax = {0.0f, 0.0f};
    rect->anchoredPosition = (placed - space.origin) / space.scale;
}

void View_IndicatorArrow::Rotate(const Camera& camera, glm::vec3 target)
{
    // The turn uses the target's x and y in camera space and ignores depth. Along +x, atan2 gives
    // 90 and the result is 0 degrees; along +y it gives 180 and the result is 90, so angles grow
    // counterclockwise from +x.
    const glm::vec3 local = glm::vec3(camera.WorldToCameraMatrix() * glm::vec4(target, 1.0f));
    const float degrees = glm::degrees(std::atan2(local.x, -local.y)) - 90.0f;
    transform().SetLocalRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f)));
}

}  // namespace Zorvikon
