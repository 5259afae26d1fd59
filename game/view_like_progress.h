// The cooldown of the running selfie, as the fill of an image.
#pragma once

#include <memory>

#include "engine/channel.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/variable.h"

namespace Zorvikon {
class Image;
}

namespace Zorvikon::Glowpost {

class View_GLP_LikeProgress : public Component {
public:
    // Authored in the scene.
    std::shared_ptr<FloatVariable> _selfieCooldown;
    std::shared_ptr<FloatChannel> onWaitingLike;

    // Empties the image (wired to the start or end of a selfie).
    void ResetTimer();

    Image* timerImage() const { return _timerImage.Get(); }

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    void UpdateImage(float currentTime);
    Image* TimerImageOrWarn() const;

    Handle<Image> _timerImage;
};

}  // namespace Zorvikon::Glowpost
