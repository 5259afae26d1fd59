/*
 * Keeps the brains and live virtual cameras of one engine run and films them in the draw phase.
 * Install hooks Run into the frame; Run lets each active brain film, then announces that the
 * cameras are placed.
 */
#include "engine/camera/camera_phase.h"

#include <algorithm>

#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"
#include "engine/engine.h"

namespace Zorvikon {

CameraPhase& CameraPhase::Of(Engine& engine)
{
    CameraPhase& phase = engine.RunState<CameraPhase>();
    phase.engine_ = &engine;
    return phase;
}

void CameraPhase::Install(Engine& engine)
{
    CameraPhase& phase = Of(engine);
    // A second handler would film every brain twice a frame.
    if (phase.installed_) return;
    phase.installed_ = true;
    engine.AddPhaseHandler(FramePhase::Draw, [&phase] { phase.Run(); });
}

VirtualCamera* CameraPhase::Highest() const
{
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : live_)
        if (!best || camera->priority >= best->priority) best = camera;
    return best;
}

void CameraPhase::Run()
{
    // Handles: a stage or extension may switch brains or cameras off while they film.
    const std::vector<Handle<CameraBrain>> brains(brains_.begin(), brains_.end());
    for (const Handle<CameraBrain>& brain : brains)
        if (CameraBrain* alive = brain.Get(); alive && alive->IsActiveAndEnabled()) alive->Film();
    onPlaced_.Raise();
}

}  // namespace Zorvikon
