// Dealing the spawn points.
#include "blocks/behaviour_chair_dance_spawner.h"

#include "engine/engine.h"
#include "engine/transform.h"

using namespace Zorvikon;

// Places copies of each template on randomly drawn spawn points. Templates share one pool in list
// order, and a drawn point leaves it, so earlier templates can use up the points of later ones.
void Behaviour_ChairDanceSpawner::OnFirstFrame()
{
    std::erase_if(_spawnPoints, [](const Handle<Object>& point) { return !point; });
    for (const SpawnableTemplate& spawnable : _spawnableTemplates) {
        // -1 asks for one copy per point still left, counted before the loop removes any.
        const int count = spawnable._spawnTimes == -1 ? static_cast<int>(_spawnPoints.size()) : spawnable._spawnTimes;
        for (int i = 0; i < count; ++i) {
            Object& spawned = engine().Instantiate(spawnable._template, spawnable.parent());
            // Once the points run out, further copies land at the origin.
            glm::vec3 at(0.0f);
            if (!_spawnPoints.empty()) {
                const int drawn = engine().random().Range(0, static_cast<int>(_spawnPoints.size()));
                at = _spawnPoints[static_cast<std::size_t>(drawn)]->transform().Position();
                _spawnPoints.erase(_spawnPoints.begin() + drawn);
            }
            spawned.transform().SetPosition(at);
        }
    }
}
