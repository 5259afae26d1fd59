// Counting selfies and drawing the next pose.
#include "game/pose_controller.h"

#include <cstddef>
#include <limits>

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/log.h"

namespace Zorvikon::Glowpost {

void Behaviour_GLP_PoseController::OnCreated() { _animator = GetComponent<Animator>(); }

void Behaviour_GLP_PoseController::OnFirstFrame() { ChangePose(); }

void Behaviour_GLP_PoseController::TryChangePose()
{
    if (_likesCount < std::numeric_limits<int>::max()) ++_likesCount;
    if (_likesCount >= _likesToChange) ChangePose();
}

void Behaviour_GLP_PoseController::ChangePose()
{
    _likesCount = 0;
    // Uniform over the poses other than the current one, which is what drawing again until
    // the pose differs gives, without a draw that never ends when no other pose exists.
    std::vector<std::size_t> others;
    for (std::size_t i = 0; i < _poseTrigger.size(); ++i)
        if (_poseTrigger[i] != _lastPose) others.push_back(i);
    if (others.empty()) return;  // no pose, or only the current one: it stays
    int drawn = engine().random().Range(0, static_cast<int>(others.size()));
    _lastPose = _poseTrigger[others[static_cast<std::size_t>(drawn)]];
    if (Animator* animator = _animator.Get())
        animator->SetTrigger(_lastPose);
    else
        Log::Warning("\"" + Name() + "\" has no animator to show the pose " + _lastPose + ".");
    if (onPoseChange) onPoseChange->Raise();
}

}  // namespace Zorvikon::Glowpost
