// A still copy of how an object looks: its hierarchy with the names, local placements and
// active flags, and its renderers (meshes, materials, blend-shape weights, lines) as they
// are now. Nothing else is copied, so no behaviour runs on the copy and no animation moves
// it: it keeps the pose it was taken in. Ghost trails are made of these.
//
//   Object& ghost = SpawnVisualSnapshot(model, model.transform().Position(), model.transform().Rotation());
//   ghost.GetComponentInChildren<MeshRenderer>()->material = ghostMaterial;
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Zorvikon {

class Object;

// The copy stands at the scene root, at that world position and rotation, at the source's
// world scale, in the active scene of the source's engine.
Object& SpawnVisualSnapshot(const Object& source, glm::vec3 position, glm::quat rotation);

}  // namespace Zorvikon
