// A value between a minimum and a maximum, shown by a fill rectangle and set by dragging.
//
// The value is always clamped into [min, max] (either order of the two), rounded when
// whole numbers are asked for, and reads 0 instead of a value that is not a number.
// onValueChanged runs when the value really changes, with the new value.
#pragma once

#include <glm/glm.hpp>

#include "engine/callback_list.h"
#include "engine/handle.h"
#include "engine/ui/selectable.h"

namespace Zorvikon {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable {
public:
    WiredEvent<float> onValueChanged;

    float Value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float MinValue() const { return min_; }
    float MaxValue() const { return max_; }
    void SetMinValue(float min);
    void SetMaxValue(float max);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool wholeNumbers);
    SliderDirection Direction() const { return direction_; }
    void SetDirection(SliderDirection direction);

    // Where the value sits between min and max, in [0, 1] (0 when min equals max).
    float NormalizedValue() const;
    void SetNormalizedValue(float fraction);

    // The rectangle whose anchors follow the value (it spans the part of its parent up to
    // the value), so the front-end draws the fill without knowing about sliders.
    void SetFillRect(RectTransform* fill);
    RectTransform* FillRect() const;

protected:
    void OnPointerDrag(glm::vec2 screenPosition) override;

private:
    float Constrain(float value) const;
    void Set(float value, bool notify);
    void UpdateFill();

    float min_ = 0.0f;
    float max_ = 1.0f;
    float value_ = 0.0f;
    bool wholeNumbers_ = false;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    Handle<RectTransform> fill_;
};

}  // namespace Zorvikon
