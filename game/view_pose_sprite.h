// Shows a look in the character's current pose: the look's image takes the sprite named
// after the look and the animator's state ("look_2" in "Pose_1" shows "look_2_Pose_1").
#pragma once

#include <memory>
#include <string>

#include "engine/channel.h"
#include "engine/component.h"
#include "engine/handle.h"

namespace Zorvikon {
class Animator;
class Image;
}  // namespace Zorvikon

namespace Zorvikon::Glowpost {

class View_GLP_PoseSprite : public Component {
public:
    // Authored in the scene.
    std::string _lookSprite;                 // the look's own sprite, shown before any pose
    Handle<Animator> _animator;              // whose state names the pose
    std::shared_ptr<VoidChannel> OnPoseChange;

    // The sprite for the animator's state; the look's own one while it has none.
    std::string SpriteForPose() const;

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    void UpdateSprite();

    Handle<Image> _image;
};

}  // namespace Zorvikon::Glowpost
