// The spawn routine and the bookkeeping of what it spawned.
#include "blocks/behaviour_simple_spawner.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "blocks/behaviour_on_destroy.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/transform.h"

namespace Zorvikon {

void Behaviour_SimpleSpawner::OnEnabled()
{
    if (!std::isfinite(_spawnInterval) || _spawnInterval <= 0.0f) {
        Log::Warning("The spawner \"" + Name() + "\" has an interval that is not a positive number; it spawns nothing.");
        return;
    }
    StartRoutine(SpawnRoutine());
}

void Behaviour_SimpleSpawner::OnDisabled() { StopAllRoutines(); }

Routine Behaviour_SimpleSpawner::SpawnRoutine()
{
    for (;;) {
        co_await WaitSeconds(static_cast<double>(_spawnInterval));
        TrySpawn();
    }
}

void Behaviour_SimpleSpawner::TrySpawn()
{
    std::erase_if(_spawnedObjects, [](const Handle<Object>& spawned) { return !spawned; });
    // Full at the limit itself, not one past it.
    if (spawnedAmount() >= _spawnLimit) return;
    Object& spawned = engine().Instantiate(_template, transform().Position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // The spawner may be gone by the time its object is destroyed: then nobody is told.
    spawned.AddComponent<Behaviour_OnDestroy>().OnDestroyedAction = [spawner = Handle<Behaviour_SimpleSpawner>(*this),
                                                                       target = &spawned] {
        if (Behaviour_SimpleSpawner* alive = spawner.Get()) alive->Unregister(*target);
    };
    _spawnedObjects.emplace_back(spawned);
    OnSpawn.Invoke();
    OnSpawnObject.Invoke(spawned);
}

void Behaviour_SimpleSpawner::Unregister(Object& target)
{
    const auto found = std::find_if(_spawnedObjects.begin(), _spawnedObjects.end(),
                                    [&](const Handle<Object>& spawned) { return spawned.Get() == &target; });
    if (found != _spawnedObjects.end()) _spawnedObjects.erase(found);
    OnUnspawn.Invoke();
    OnUnspawnObject.Invoke(target);
}

}  // namespace Zorvikon
