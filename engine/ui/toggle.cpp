// Toggle state and its checkmark.
#include "engine/ui/toggle.h"

#include "engine/ui/graphic.h"

namespace Zorvikon {

// Keeps an on/off state and enables or disables the checkmark graphic to match, refreshing it on
// every set and before the callback, so handlers see the new look; setting the same state again
// notifies nobody.
void Toggle::SetIsOn(bool isOn) { Set(isOn, true); }
void Toggle::SetIsOnWithoutNotify(bool isOn) { Set(isOn, false); }

void Toggle::Set(bool isOn, bool notify)
{
    bool changed = isOn != isOn_;
    isOn_ = isOn;
    ShowCheckmark();
    if (changed && notify) onValueChanged.Invoke(isOn_);
}

void Toggle::SetCheckmark(Graphic* checkmark)
{
    checkmark_ = checkmark;
    ShowCheckmark();
}

Graphic* Toggle::Checkmark() const { return checkmark_.Get(); }

void Toggle::ShowCheckmark()
{
    if (Graphic* checkmark = checkmark_.Get()) checkmark->SetEnabled(isOn_);
}

}  // namespace Zorvikon
