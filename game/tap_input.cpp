// Every tap the touch facility reports counts, unless it started over the UI.
#include "game/tap_input.h"

#include "engine/input/touch_input.h"

namespace Zorvikon::Glowpost {

void Behaviour_GLP_TapInput::OnEnabled()
{
    KeepUntilDisabled(TouchInput::Of(engine()).OnFingerTap().Subscribe({this, &Behaviour_GLP_TapInput::TapLike}));
}

void Behaviour_GLP_TapInput::TapLike(const Finger& finger)
{
    if (finger.StartedOverGui) return;
    if (onTap) onTap->Raise();
}

}  // namespace Zorvikon::Glowpost
