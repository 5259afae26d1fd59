/*
 * Keeps an image's sprite in step with an animator's state. Enabling the view and each pose change
 * both lead to UpdateSprite, which takes the name from SpriteForPose and writes it to the image
 * found at creation.
 */
#include "game/view_pose_sprite.h"

#include "engine/animation/animator.h"
#include "engine/log.h"
#include "engine/ui/image.h"
#include "game/view_registration.h"

namespace Zorvikon::Glowpost {

void View_GLP_PoseSprite::OnCreated() { _image = GetComponent<Image>(); }

void View_GLP_PoseSprite::OnEnabled()
{
    // A look that becomes visible while a pose is held shows that pose at once.
    UpdateSprite();
    RegisterAtEndOfFrame(*this, OnPoseChange, VoidChannel::Callback(this, &View_GLP_PoseSprite::UpdateSprite));
}

std::string View_GLP_PoseSprite::SpriteForPose() const
{
    const Animator* animator = _animator.Get();
    // Without an animator or a state name, the plain look name is used, so no name ends in a bare
    // underscore.
    if (!animator || animator->StateName().empty()) return _lookSprite;
    return _lookSprite + "_" + animator->StateName();
}

void View_GLP_PoseSprite::UpdateSprite()
{
    Image* image = _image.Get();
    if (!image) {
        Log::Warning("\"" + Name() + "\" has no image to show its pose on.");
        return;
    }
    image->sprite = SpriteForPose();
}

}  // namespace Zorvikon::Glowpost
