// Marking the object to survive scene loads.
#include "core/behaviour_indestructible_root.h"

#include "engine/object.h"

namespace Zorvikon {

void Behaviour_IndestructibleRoot::OnCreated() { object().SurviveSceneLoads(); }

}  // namespace Zorvikon
