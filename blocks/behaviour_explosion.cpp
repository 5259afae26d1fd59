// Drawing the direction and pushing the bodies in range.
#include "blocks/behaviour_explosion.h"

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/transform.h"

using namespace Zorvikon;

void Behaviour_Explosion::AddExplosion()
{
    Random& random = engine().random();
    // Drawn once per call, so the bodies share one push. The vector is not normalised, and its
    // length scales the impulse: (0, 2, 0) with a force of 5 pushes by (0, 10, 0).
    const glm::vec3 direction(_randomX ? random.Range(-1.0f, 1.0f) : _direction.x,
                              _randomY ? random.Range(-1.0f, 1.0f) : _direction.y,
                              _randomZ ? random.Range(-1.0f, 1.0f) : _direction.z);
    last_ = direction;
    // Colliders without a body are passed over.
    for (Collider* collider : PhysicsWorld::Of(engine()).OverlapSphere(transform().Position(), _radius, _layer))
        if (Rigidbody* body = collider->AttachedRigidbody()) body->AddForce(direction * _force, ForceMode::Impulse);
}
