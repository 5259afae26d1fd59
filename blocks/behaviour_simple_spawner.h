// Spawns one object from its template at its own place every `_spawnInterval` seconds of
// game time while enabled, as long as fewer than `_spawnLimit` of its objects are alive.
// A spawned object that is destroyed leaves the count (Unregister), so the next spawn
// takes its place. An interval that is not a positive number spawns nothing (with a
// warning).
#pragma once

#include <vector>

#include "engine/callback_list.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/object_template.h"
#include "engine/routine.h"

namespace Zorvikon {

class Behaviour_SimpleSpawner : public Component {
public:
    ObjectTemplate _template;
    int _spawnLimit = 1;
    float _spawnInterval = 1.0f;
    WiredEvent<> OnSpawn;
    WiredEvent<Object&> OnSpawnObject;
    WiredEvent<> OnUnspawn;
    WiredEvent<Object&> OnUnspawnObject;

    int spawnLimit() const { return _spawnLimit; }
    void SetSpawnLimit(int newLimit) { _spawnLimit = newLimit; }
    float spawnInterval() const { return _spawnInterval; }
    void SetSpawnInterval(float newInterval) { _spawnInterval = newInterval; }
    int spawnedAmount() const { return static_cast<int>(_spawnedObjects.size()); }
    const std::vector<Handle<Object>>& spawnedObjects() const { return _spawnedObjects; }

    void Unregister(Object& target);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Routine SpawnRoutine();
    void TrySpawn();

    std::vector<Handle<Object>> _spawnedObjects;
};

}  // namespace Zorvikon
