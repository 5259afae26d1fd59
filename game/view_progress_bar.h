// The bar toward the next level: follows the fill after a delay, with a short tween.
#pragma once

#include <memory>

#include "engine/channel.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/tween/tween.h"
#include "engine/variable.h"

namespace Zorvikon {
class Slider;
}

namespace Zorvikon::Glowpost {

class View_GLP_ProgressBar : public Component {
public:
    // Authored in the scene.
    float _tweenTime = 0.0f;  // seconds of the fill tween
    float _delay = 0.0f;      // real seconds before the bar follows a new fill
    std::shared_ptr<FloatVariable> _currentProgress;
    std::shared_ptr<FloatChannel> OnProgressUpdate;

    Slider* slider() const { return _slider.Get(); }
    const Tween& delayTween() const { return _delayTween; }

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    // The channel's value is not used: the fill is read when the delay has passed.
    void UpdateSlider(float currentProgress);
    void TweenToCurrentProgress();

    Handle<Slider> _slider;
    Tween _delayTween;
};

}  // namespace Zorvikon::Glowpost
