// Copies of short-lived screen effects (a floating "+N", a heart, a sparkle, a tap ring) kept
// for the next time instead of being made and destroyed each time. A kept copy whose effect
// is over goes inactive under its parent; the next spawn of the same template under that
// parent takes it back, last among its siblings, so it draws over the older copies as a new
// one would.
#pragma once

#include <cstddef>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/object_template.h"

namespace Zorvikon {
class Engine;
}

namespace Zorvikon::Glowpost {

class EffectPool {
public:
    // A copy of `effect` under `parent`: a finished one again when there is one, else a new
    // one. A floating copy (one with Behaviour_GLP_FloatAway) starts its float now, from the
    // template's place and colours, and goes back to the pool at its end.
    Object& Spawn(Engine& engine, const ObjectTemplate& effect, Object& parent);
    // The same, at a world position and rotation, as Engine::Instantiate places a copy.
    Object& Spawn(Engine& engine, const ObjectTemplate& effect, Object& parent, glm::vec3 position, glm::quat rotation);

    // Copies that still exist, playing or waiting to be taken back.
    std::size_t Size() const;

private:
    Object* TakeBack(const ObjectTemplate& effect, Object& parent);
    Object& Started(Object& copy, bool fresh);

    std::vector<Handle<Object>> copies_;
};

}  // namespace Zorvikon::Glowpost
