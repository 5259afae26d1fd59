// Joining the game manager's registry of identified objects.
#include "core/behaviour_id.h"

#include <algorithm>

#include "core/game_manager.h"
#include "engine/log.h"

namespace Zorvikon {

void Behaviour_ID::OnFirstFrame()
{
    GameManager* manager = GameManager::instance.Get(*this);
    if (!manager) {
        Log::Warning("The identified object \"" + object().Name() + "\" found no game manager to register with.");
        return;
    }
    std::vector<Handle<Behaviour_ID>>& registry = manager->objectsWithID();
    // The manager may already have collected this component in its OnCreated, so the search keeps
    // one entry per component. Two components sharing an identifier both stay, and GetObjectOfId
    // returns the earlier one's object.
    if (std::find(registry.begin(), registry.end(), this) == registry.end()) registry.emplace_back(this);
}

}  // namespace Zorvikon
