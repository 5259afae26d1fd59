// The character's poses: a new random pose, never the current one, every few selfies.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/channel.h"
#include "engine/component.h"
#include "engine/handle.h"

namespace Zorvikon {
class Animator;
}

namespace Zorvikon::Glowpost {

class Behaviour_GLP_PoseController : public Component {
public:
    // Authored in the scene: selfies per pose and the animation trigger of each pose.
    int _likesToChange = 1;
    std::vector<std::string> _poseTrigger;
    std::shared_ptr<VoidChannel> onPoseChange;

    // Counts one selfie and changes the pose when due.
    void TryChangePose();

    int likesCount() const { return _likesCount; }
    const std::string& lastPose() const { return _lastPose; }

protected:
    void OnCreated() override;
    void OnFirstFrame() override;

private:
    void ChangePose();

    Handle<Animator> _animator;
    int _likesCount = 0;
    std::string _lastPose;
};

}  // namespace Zorvikon::Glowpost
