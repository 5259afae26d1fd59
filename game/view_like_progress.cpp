// The cooldown fill: elapsed selfie time over the selfie's length.
#include "game/view_like_progress.h"

#include <cmath>

#include "engine/log.h"
#include "engine/ui/image.h"
#include "game/view_registration.h"

namespace Zorvikon::Glowpost {

void View_GLP_LikeProgress::OnCreated() { _timerImage = GetComponent<Image>(); }

void View_GLP_LikeProgress::OnEnabled()
{
    // UpdateImage receives the elapsed time as the channel's value; an unset channel is skipped by
    // the helper, so the fill then moves through ResetTimer alone.
    RegisterAtEndOfFrame(*this, onWaitingLike, FloatChannel::ValueCallback(this, &View_GLP_LikeProgress::UpdateImage));
}

void View_GLP_LikeProgress::ResetTimer()
{
    // Writes zero directly, so emptying the image needs no cooldown variable.
    if (Image* image = TimerImageOrWarn()) image->SetFillAmount(0.0f);
}

void View_GLP_LikeProgress::UpdateImage(float currentTime)
{
    Image* image = TimerImageOrWarn();
    if (!image) return;
    if (!_selfieCooldown) {
        Log::Warning("\"" + Name() + "\" has no selfie cooldown; the cooldown fill stays.");
        return;
    }
    // The length is read on each update, so a changed cooldown counts from the next value on. 1.5
    // seconds of a 3 second cooldown fill 0.5; 0 over 0 is NaN and shows as empty.
    float fill = currentTime / _selfieCooldown->Value();
    image->SetFillAmount(std::isnan(fill) ? 0.0f : fill);
}

Image* View_GLP_LikeProgress::TimerImageOrWarn() const
{
    Image* image = _timerImage.Get();
    if (!image) Log::Warning("\"" + Name() + "\" has no timer image; the cooldown is not shown.");
    return image;
}

}  // namespace Zorvikon::Glowpost
