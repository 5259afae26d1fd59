// A "+N" text that rises and fades where coins were granted.
#pragma once

#include <glm/glm.hpp>

namespace Zorvikon {
class Engine;
class Object;
}  // namespace Zorvikon

namespace Zorvikon::Glowpost {

// Under `parent`, centred at `position` of its rectangle (canvas units from its centre).
void SpawnCoinGainText(Engine& engine, Object& parent, glm::vec2 position, float coins);

}  // namespace Zorvikon::Glowpost
