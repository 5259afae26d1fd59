// An arrow at the screen's edge pointing at a world object that is off screen.
//
// Each frame, with a target and a main camera: the target's screen point is worked out;
// the arrow's image shows (with _onArrowEnabled) when the target is within `_borderSize`
// pixels of an edge or beyond, or behind the camera, and hides (with _onArrowDisabled) when
// it comes back,
// unless `_disableWhenTargetOnScreen` is off; the arrow sits at that point clamped inside
// the border (a target behind the camera mirrored first) and turns toward the target.
// Without a main camera in use it warns once and waits for one; a destroyed target is no
// target.
// The UI draws widgets upright: the turn is kept in the arrow's transform, for a drawing
// that shows it.
#pragma once

#include <glm/glm.hpp>

#include "engine/callback_list.h"
#include "engine/component.h"
#include "engine/handle.h"

namespace Zorvikon {

class Camera;
class Image;
class RectTransform;

class View_IndicatorArrow : public Component {
public:
    bool _disableWhenTargetOnScreen = true;
    float _borderSize = 50.0f;  // screen pixels
    WiredEvent<> _onArrowEnabled;
    WiredEvent<> _onArrowDisabled;

    Transform* TargetTransform() const;
    // None: the arrow does nothing.
    void SetTarget(Transform* newTarget);
    // The target's last screen point: pixels from the lower left, and its depth.
    glm::vec3 targetScreenPoint() const { return _targetScreePoint; }

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    Camera* MainCamera();
    void UpdateStatus(bool offScreen);
    void Move(glm::vec3 point, glm::vec2 screen);
    void Rotate(const Camera& camera, glm::vec3 target);

    Handle<Object> _targetTransform;
    Handle<RectTransform> _arrowRectTransform;
    Handle<Image> _arrowImage;
    Handle<Camera> _mainCamera;
    glm::vec3 _targetScreePoint{0.0f};
    bool warnedNoCamera_ = false;
};

}  // namespace Zorvikon
