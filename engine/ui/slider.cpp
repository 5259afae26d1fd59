// Slider value rules, fill anchors and dragging.
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/object.h"
#include "engine/ui/rect_transform.h"

namespace Zorvikon {
namespace {
// Keeps a number within a range and mirrors it in the anchors of a fill rectangle. Value, range
// and rounding changes all go through Set, which constrains the value, moves the fill and then
// notifies. Dragging turns a screen position into a fraction of the slider's own rectangle and
// enters by the same path.
float NumberOrZero(float value) { return std::isnan(value) ? 0.0f : value; }
}  // namespace

float Slider::Constrain(float value) const
{
    // std::clamp needs its bounds in order, so they are sorted here for a min above max. A NaN
    // must be replaced first, as clamping would let it through.
    value = std::clamp(NumberOrZero(value), std::min(min_, max_), std::max(min_, max_));
    return wholeNumbers_ ? std::round(value) : value;
}

void Slider::Set(float value, bool notify)
{
    float next = Constrain(value);
    bool changed = next != value_;
    value_ = next;
    // Done even when the value is unchanged, since a new min or max moves the fill too: value 5
    // goes from half to a quarter when max rises from 10 to 20.
    UpdateFill();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

void Slider::SetMinValue(float min)
{
    min_ = NumberOrZero(min);
    Set(value_, true);
}

void Slider::SetMaxValue(float max)
{
    max_ = NumberOrZero(max);
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool wholeNumbers)
{
    wholeNumbers_ = wholeNumbers;
    Set(value_, true);
}

void Slider::SetDirection(SliderDirection direction)
{
    direction_ = direction;
    UpdateFill();
}

float Slider::NormalizedValue() const
{
    if (max_ == min_) return 0.0f;
    // Works for a reversed range as well: min 10, max 0 and value 7.5 give -2.5 / -10 = 0.25.
    return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float fraction)
{
    fraction = std::clamp(NumberOrZero(fraction), 0.0f, 1.0f);
    SetValue(min_ + (max_ - min_) * fraction);
}

void Slider::SetFillRect(RectTransform* fill)
{
    fill_ = fill;
    UpdateFill();
}

RectTransform* Slider::FillRect() const { return fill_.Get(); }

void Slider::UpdateFill()
{
    RectTransform* fill = fill_.Get();
    if (!fill) return;
    float shown = NormalizedValue();
    // The fill is anchored to the edge where the direction starts: at 0.3, LeftToRight spans x 0
    // to 0.3 and RightToLeft 0.7 to 1. Only the anchors are written, so the fill's sizeDelta and
    // anchoredPosition still add to the result.
    switch (direction_) {
        case SliderDirection::LeftToRight: fill->anchorMin = {0.0f, 0.0f}; fill->anchorMax = {shown, 1.0f}; break;
        case SliderDirection::RightToLeft: fill->anchorMin = {1.0f - shown, 0.0f}; fill->anchorMax = {1.0f, 1.0f}; break;
        case SliderDirection::BottomToTop: fill->anchorMin = {0.0f, 0.0f}; fill->anchorMax = {1.0f, shown}; break;
        case SliderDirection::TopToBottom: fill->anchorMin = {0.0f, 1.0f - shown}; fill->anchorMax = {1.0f, 1.0f}; break;
    }
}

void Slider::OnPointerDrag(glm::vec2 screenPosition)
{
    const RectTransform* layout = GetComponent<RectTransform>();
    if (!layout) return;
    Rect area = layout->ScreenRect();
    bool horizontal = direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft;
    float length = horizontal ? area.width : area.height;
    // Avoids dividing by zero, for example when the slider is under no canvas and its rectangle is
    // empty.
    if (!(length > 0.0f)) return;
    float along = horizontal ? (screenPosition.x - area.x) / length : (screenPosition.y - area.y) / length;
    bool reversed = direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
    // With x 100 and width 200, a finger at 150 gives 0.25, or 0.75 when reversed. Positions
    // beyond the ends are clamped by SetNormalizedValue.
    SetNormalizedValue(reversed ? 1.0f - along : along);
}

}  // namespace Zorvikon
