// A trail of ghosts behind a moving model: while the trail runs, every `_ghostCreationTime`
// seconds a still copy of the model (its pose frozen where it was) appears where the model
// stands, its first renderer wearing `_ghostMaterial`, and goes after `_ghostActiveTime`
// seconds. StopTrail (also on being disabled) makes no more; those made still go on time.
// Starting a running trail again restarts its count rather than making a second trail.
#pragma once

#include "engine/callback_list.h"
#include "engine/component.h"
#include "engine/render/material.h"

namespace Zorvikon {

class Animator;

class Behaviour_GhostTrail : public Component {
public:
    float _ghostActiveTime = 0.5f;
    float _ghostCreationTime = 0.1f;
    Handle<Animator> _targetModel;
    Material _ghostMaterial;
    WiredEvent<> onTrailEnabled;
    WiredEvent<> onTrailDisabled;

    void StartTrail();
    void StopTrail();
    void CreateGhost();

protected:
    void OnDisabled() override { StopTrail(); }
};

}  // namespace Zorvikon
