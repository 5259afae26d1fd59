/*
 * Runs a repeating call that makes frozen copies of a model, each given its own timer for removal.
 * The repeating call belongs to the component and ends with the trail, whereas the removal timers
 * belong to the engine and outlive it.
 */
#include "visuals/behaviour_ghost_trail.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/visual_snapshot.h"

namespace Zorvikon {

void Behaviour_GhostTrail::StartTrail()
{
    CancelCall("CreateGhost");
    // The first ghost comes after one interval: at 0.1 s they appear at 0.1, 0.2, 0.3.
    CallRepeating("CreateGhost", _ghostCreationTime, _ghostCreationTime, [this] { CreateGhost(); });
    onTrailEnabled.Invoke();
}

// As disabling calls this too, onTrailDisabled is raised even when no trail was running.
void Behaviour_GhostTrail::StopTrail()
{
    CancelAllCalls();
    onTrailDisabled.Invoke();
}

void Behaviour_GhostTrail::CreateGhost()
{
    const Animator* model = _targetModel.Get();
    if (!model) {
        Log::Warning("The ghost trail \"" + object().Name() + "\" has no model to copy.");
        return;
    }
    const Transform& pose = model->transform();
    Object& ghost = SpawnVisualSnapshot(model->object(), pose.Position(), pose.Rotation());
    if (MeshRenderer* look = ghost.GetComponentInChildren<MeshRenderer>(true)) look->material = _ghostMaterial;
    // A time that is not a length keeps no ghost rather than every ghost for good.
    const float lasts = std::isfinite(_ghostActiveTime) && _ghostActiveTime > 0.0f ? _ghostActiveTime : 0.0f;
    // The handle covers a ghost destroyed before its time.
    engine().timers().After(lasts, TimeKind::Game, [handle = Handle<Object>(ghost)] {
        if (Object* alive = handle.Get()) alive->engine().Destroy(*alive);
    });
}

}  // namespace Zorvikon
