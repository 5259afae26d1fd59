#include "engine/physics/rigidbody.h"

#include "engine/engine.h"
#include "engine/physics/physics_world.h"

namespace Zorvikon {

// Colliders find their body when the world syncs; a body coming or going makes it look again.
void Rigidbody::OnEnabled() { PhysicsWorld::Of(engine()).BodiesChanged(); }

void Rigidbody::OnDisabled() { PhysicsWorld::Of(engine()).BodiesChanged(); }

}  // namespace Zorvikon
