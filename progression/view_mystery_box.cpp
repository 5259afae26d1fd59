/*
 * Keeps a reward fill in the settings store and animates a slider and a percentage towards it.
 * Enabling the component loads the fill; adding to it changes the target, saves it and starts an
 * animation, whose steps update the value on screen. The target is what gets saved, while the
 * current value only follows the animation and decides which end event is raised.
 */
#include "progression/view_mystery_box.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/tween/tweens.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace Zorvikon {

void View_MysteryBox::OnEnabled()
{
    Load();
    CheckUpdateOnStart();
}

void View_MysteryBox::CheckUpdateOnStart()
{
    if (_updateOnStart) UpdateValue();
}

void View_MysteryBox::Load()
{
    // The present target doubles as the default, so a box with no saved entry keeps its authored
    // value.
    _targetValue = engine().settings().GetFloat(SAVE_KEY, _targetValue);
    _currentValue = _targetValue;
    if (Slider* slider = _slider.Get()) slider->SetValue(_targetValue);
}

void View_MysteryBox::Save() { engine().settings().SetFloat(SAVE_KEY, _targetValue); }

void View_MysteryBox::AddValue(float amount)
{
    if (!std::isfinite(amount)) {
        Log::Warning("View_MysteryBox on \"" + Name() + "\" was asked to add a value that is no number; the box stays as it is.");
        return;
    }
    // Overfill is dropped, not carried over: 0.9 plus 0.3 is stored as 1.0.
    _targetValue = std::min(_targetValue + amount, 1.0f);
    UpdateValue();
}

void View_MysteryBox::Reset()
{
    _targetValue = 0.0f;
    engine().settings().SetFloat(SAVE_KEY, 0.0f);
}

void View_MysteryBox::UpdateValue()
{
    // Saved before the animation starts, so the stored fill does not depend on the animation
    // reaching its end.
    Save();
    // Only the latest animation reports its end: two quick fills open the box once.
    animation_.Kill();
    animation_ = Tweens::Float(*this, _startValue, _targetValue, _animTime, [this](float value) { Show(value); })
                     .OnComplete([this] {
                         if (_currentValue >= 1.0f)
                             OnFull.Invoke();
                         else
                             OnNotFull.Invoke();
                     });
}

void View_MysteryBox::Show(float value)
{
    _currentValue = value;
    if (Slider* slider = _slider.Get()) slider->SetValue(value);
    // Rounded to a whole percent: 0.256 becomes 25.6 and is shown as "26%".
    if (Text* text = _percentText.Get()) text->text = std::to_string(std::lround(value * 100.0f)) + "%";
}

}  // namespace Zorvikon
