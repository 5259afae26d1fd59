// The delayed fill tween of the progress bar.
#include "game/view_progress_bar.h"

#include <cmath>

#include "engine/log.h"
#include "engine/tween/tweens.h"
#include "engine/ui/slider.h"
#include "game/view_registration.h"

namespace Zorvikon::Glowpost {

void View_GLP_ProgressBar::OnCreated() { _slider = GetComponent<Slider>(); }

void View_GLP_ProgressBar::OnEnabled()
{
    RegisterAtEndOfFrame(*this, OnProgressUpdate, FloatChannel::ValueCallback(this, &View_GLP_ProgressBar::UpdateSlider));
}

void View_GLP_ProgressBar::UpdateSlider(float /*currentProgress*/)
{
    // Earlier calls stay scheduled, and the call goes on while the view is disabled; it is
    // dropped only with the view itself, which it reads.
    Tweens::DelayedCall(*this, _delay, [this] { TweenToCurrentProgress(); }).SetUpdate(true);
}

void View_GLP_ProgressBar::TweenToCurrentProgress()
{
    Slider* slider = _slider.Get();
    if (!slider || !_currentProgress) {
        Log::Warning("\"" + Name() + "\" has no slider or fill; the progress bar stays.");
        return;
    }
    // Stopped where it is, so the new tween starts from the value on screen.
    _delayTween.Kill(false);
    _delayTween = Tweens::Float(*slider, slider->Value(), _currentProgress->Value(), _tweenTime, [slider](float value) {
        slider->SetValue(std::isnan(value) ? 0.0f : value);
    });
}

}  // namespace Zorvikon::Glowpost
