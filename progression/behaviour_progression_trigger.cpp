/*
 * Asks the physics world on a timer for a collider in a sphere around the object, and turns a hit
 * into progress and a tick. The timer runs from enabling to disabling. A check ends early on a
 * wrong tag, a missing progression or a reached cap; otherwise progress is added before OnTick is
 * raised, so its listeners find the new total.
 */
#include "progression/behaviour_progression_trigger.h"

#include <span>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "progression/behaviour_progression.h"

namespace Zorvikon::Progression {

void Behaviour_ProgressionTrigger::OnEnabled()
{
    CallRepeating(CHECK_CALL, 0.0f, _tickRate, [this] { CheckTrigger(); });
}

void Behaviour_ProgressionTrigger::OnDisabled() { CancelAllCalls(); }

void Behaviour_ProgressionTrigger::CheckTrigger()
{
    const int found = PhysicsWorld::Of(engine()).OverlapSphereNonAlloc(transform().Position(), _range,
                                                                      std::span<Collider*>(_colliderResult), _layer);
    if (found == 0) return;
    Collider* collider = _colliderResult[0];
    // Cleared so that the member keeps no pointer to a collider that may be destroyed before the
    // next check.
    _colliderResult[0] = nullptr;
    if (!_tag.empty() && !collider->object().CompareTag(_tag)) return;
    Behaviour_Progression* progression = _progression.Get();
    if (!progression) {
        // Warns once, not at every check.
        if (!warnedOfProgression_)
            Log::Warning("The progression trigger on \"" + Name() + "\" has no progression to feed.");
        warnedOfProgression_ = true;
        return;
    }
    if (progression->isOnLevelCap()) return;
    progression->AddProgress(_progressPerTick);
    OnTick.Invoke();
}

}  // namespace Zorvikon::Progression
