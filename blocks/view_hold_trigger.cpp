/*
 * Mirrors a hold trigger's countdown on a widget of the same object. OnCreated looks the widgets
 * up, OnEnabled subscribes to the trigger's OnUpdate, and each raise runs UpdateTimer, which reads
 * the trigger afresh and writes to the widget its mode asks for. The first frame draws once
 * without waiting for a raise.
 */
#include "blocks/view_hold_trigger.h"

#include <cmath>

#include "blocks/behaviour_hold_trigger.h"
#include "engine/number_text.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace Zorvikon {

void View_HoldTrigger::OnCreated()
{
    // A lookup may find nothing; UpdateTimer tests the handle it needs before writing.
    _text = GetComponent<Text>();
    _slider = GetComponent<Slider>();
    _image = GetComponent<Image>();
}

void View_HoldTrigger::OnEnabled()
{
    // Left again right after OnDisabled.
    if (Behaviour_HoldTrigger* trigger = _holdTrigger.Get())
        KeepUntilDisabled(trigger->OnUpdate.AddListener({this, &View_HoldTrigger::UpdateTimer}));
}

void View_HoldTrigger::UpdateTimer()
{
    const Behaviour_HoldTrigger* trigger = _holdTrigger.Get();
    if (!trigger) return;
    const float remaining = trigger->remainingTime();
    const float total = trigger->timeToTrigger();
    // Nothing to wait for is done waiting.
    const float left = total > 0.0f ? remaining / total : 0.0f;
    switch (_exhibitionMode) {
    case ExhibitionMode::Slider:
        if (Slider* slider = _slider.Get()) slider->SetValue(left);
        break;
    case ExhibitionMode::Image:
        if (Image* image = _image.Get()) {
            const float done = 1.0f - left;
            // With 0.25 of 1 second left the fill is 0.75; at completion _fullIsEmpty turns 1 into
            // 0.
            image->SetFillAmount(_fullIsEmpty && done >= 1.0f ? 0.0f : done);
        }
        break;
    case ExhibitionMode::TextRemaining:
        // Rounds to the nearest whole number, so 1.6 shows as 2 and 0.4 already as 0.
        if (Text* text = _text.Get()) text->text = DisplayNumber(std::round(remaining));
        break;
    case ExhibitionMode::TextRemainingAndTotal:
        // Only the remaining time is rounded; the total goes to DisplayNumber as it is set.
        if (Text* text = _text.Get()) text->text = DisplayNumber(std::round(remaining)) + " / " + DisplayNumber(total);
        break;
    // The widgets keep whatever they showed before.
    case ExhibitionMode::TextCurrent:
    case ExhibitionMode::TextCurrentAndTotal: break;
    }
}

}  // namespace Zorvikon
