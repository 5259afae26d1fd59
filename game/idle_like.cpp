// The idle routine: wait, announce, and wait again.
#include "game/idle_like.h"

namespace Zorvikon::Glowpost {

void Behaviour_GLP_IdleLike::ResetIdleLike()
{
    StopAllRoutines();
    StartRoutine(IdleRoutine());
}

Routine Behaviour_GLP_IdleLike::IdleRoutine()
{
    for (;;) {
        co_await WaitSeconds(_timeToLike);
        if (onIdleLike) onIdleLike->Raise();
    }
}

}  // namespace Zorvikon::Glowpost
