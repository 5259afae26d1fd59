// Changing the points and the contacts that cost one.
#include "blocks/behaviour_generic_life.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/physics/collider.h"

using namespace Zorvikon;

void Behaviour_GenericLife::ChangeHP(float amount, bool aditive)
{
    // A NaN would stick in hp and fail the hp > 0 test below, so every later change would count as
    // a death.
    if (!std::isfinite(amount)) {
        Log::Warning("The life of \"" + Name() + "\" was changed by something that is not a number; it is ignored.");
        return;
    }
    const float before = hp;
    hp = aditive ? hp + amount : hp - amount;
    // The result decides the direction, not the flag: taking away -2 lifts hp from 3 to 5 and
    // raises OnIncreaseHP.
    if (hp > before)
        OnIncreaseHP.Invoke();
    else
        OnDecreaseHP.Invoke();
    // hp is read after the listeners have run, so one that heals in OnDecreaseHP can still avert
    // the death.
    if (hp > 0.0f) return;
    OnDeath.Invoke();
    if (destroyOnDeath) engine().Destroy(object());
}

void Behaviour_GenericLife::OnTriggerEnter(Collider& other) { Touched(other.object()); }

void Behaviour_GenericLife::OnCollisionEnter(const Collision& collision)
{
    if (collision.collider) Touched(collision.collider->object());
}

void Behaviour_GenericLife::Touched(const Object& other)
{
    if (!lostHpOnCollision) return;
    if (requiredCollisionTag.empty() || other.CompareTag(requiredCollisionTag)) ChangeHP(-1.0f, true);
}
