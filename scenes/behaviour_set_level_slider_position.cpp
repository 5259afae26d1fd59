/*
 * Hands this object's transform to the live level slider on the first frame, and again whenever
 * TrySetPosition is called.
 */
#include "scenes/behaviour_set_level_slider_position.h"

#include "scenes/view_level_slider.h"

namespace Zorvikon {

void Behaviour_SetLevelSliderPosition::TrySetPosition()
{
    View_LevelSlider* slider = View_LevelSlider::instance.Get(*this);
    if (!slider) return;
    if (_startPosition)
        slider->SetStartTransform(&transform());
    else
        slider->SetEndTransform(&transform());
}

}  // namespace Zorvikon
