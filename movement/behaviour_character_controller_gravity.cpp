/*
 * Moves the character controller, if its object has one, by one frame's fall.
 */
#include "movement/behaviour_character_controller_gravity.h"

#include "engine/engine.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics_world.h"

namespace Zorvikon {

void Behaviour_CharacterControllerGravity::OnFrame()
{
    CharacterController* controller = GetComponent<CharacterController>();
    if (!controller) return;
    const float gravity = _useCustomGravity ? _customGravity : PhysicsWorld::Of(engine()).Gravity().y;
    // With -9.8 and a 0.02 s frame this is -0.196, however long the fall has lasted.
    controller->Move(glm::vec3(0.0f, gravity * engine().time().DeltaTime(), 0.0f));
}

}  // namespace Zorvikon
