// The rise, drift and fade of a floating effect, as one linear tween of its progress.
#include "game/float_away.h"

#include "engine/engine.h"
#include "engine/tween/easing.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace Zorvikon::Glowpost {

// A copy from the effect pool has already been played by now; playing it again would restart the
// float with another drift.
void Behaviour_GLP_FloatAway::OnFirstFrame()
{
    if (!played_) Play();
}

void Behaviour_GLP_FloatAway::Play()
{
    // An earlier tween still running would write the same position and colours as the new one.
    tween_.Kill();
    // The place and colours are recorded on the first play only, since later the effect has moved
    // and faded, and recording then would keep an alpha of 0.
    if (!played_) {
        played_ = true;
        if (RectTransform* rect = GetComponent<RectTransform>()) {
            rect_ = rect;
            home_ = rect->anchoredPosition;
        }
        for (Graphic* graphic : object().GetComponentsInChildren<Graphic>(true))
            faded_.push_back({graphic, graphic->color});
    } else {
        Step(0.0f);
    }
    if (rect_) {
        const float drift = _maxDrift > 0.0f ? engine().random().Range(-_maxDrift, _maxDrift) : 0.0f;
        from_ = home_;
        to_ = from_ + glm::vec2(drift, _rise);
        rect_->anchoredPosition = from_;
    }
    tween_ = Tweens::Float(*this, 0.0f, 1.0f, _lifetime, [this](float progress) { Step(progress); })
                 .SetEase(Ease::Linear)
                 .OnComplete([this] { Finish(); });
}

// Fades evenly but moves with easing: at progress 0.5 the alpha is half its start, while OutQuad
// gives 0.75, so a rise of 200 is already 150 up.
void Behaviour_GLP_FloatAway::Step(float progress)
{
    // Quick at first, settling as it fades.
    if (RectTransform* rect = rect_.Get()) rect->anchoredPosition = glm::mix(from_, to_, Evaluate(Ease::OutQuad, progress));
    for (const FadedGraphic& faded : faded_) {
        if (Graphic* graphic = faded.graphic.Get()) {
            graphic->color = faded.start;
            graphic->color.a = faded.start.a * (1.0f - progress);
        }
    }
}

// Going inactive is the sign EffectPool::TakeBack looks for.
void Behaviour_GLP_FloatAway::Finish()
{
    if (keep_)
        object().SetActive(false);
    else
        engine().Destroy(object());
}

}  // namespace Zorvikon::Glowpost
