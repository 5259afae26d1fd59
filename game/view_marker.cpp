// The marker's label: its fraction of the current goal.
#include "game/view_marker.h"

#include <cmath>

#include "engine/log.h"
#include "engine/number_text.h"
#include "engine/ui/text.h"
#include "game/view_registration.h"

namespace Zorvikon::Glowpost {

void View_GLP_Marker::OnCreated() { _text = GetComponent<Text>(); }

void View_GLP_Marker::OnEnabled()
{
    // The raise serves purely as a signal to recompute the label; its number is ignored.
    RegisterAtEndOfFrame(*this, OnMaxValueUpdate, FloatChannel::ValueCallback(this, &View_GLP_Marker::UpdateText));
}

void View_GLP_Marker::UpdateText(float /*upgradeIndex*/)
{
    Text* text = _text.Get();
    if (!text || !_maxProgress) {
        Log::Warning("\"" + Name() + "\" has no text widget or goal; the marker is not shown.");
        return;
    }
    // A mark of 0.5 on a goal of 200 shows 100. A NaN product, such as 0 times infinity, is shown
    // as "0" rather than formatted.
    float value = _percentageMark * _maxProgress->Value();
    text->text = std::isnan(value) ? "0" : DisplayNumber(value);
}

}  // namespace Zorvikon::Glowpost
