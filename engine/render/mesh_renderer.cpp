/*
 * Registers enabled mesh renderers with the world view, and finds a mesh's world box by
 * transforming the eight corners of its local bounds.
 */
#include "engine/render/mesh_renderer.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/render/world_view.h"

namespace Zorvikon {

void MeshRenderer::OnEnabled() { WorldView::Of(engine()).meshes_.push_back(this); }

void MeshRenderer::OnDisabled() { std::erase(WorldView::Of(engine()).meshes_, this); }

Bounds MeshRenderer::WorldBounds() const
{
    const Bounds local = SourceMesh().bounds;
    const glm::mat4 model = transform().LocalToWorld();
    // Starts from a real corner, since an empty box at the origin would stretch the result to
    // there. Corner 5 below is max x, min y, max z.
    Bounds world{glm::vec3(model * glm::vec4(local.Min(), 1.0f)), glm::vec3(0.0f)};
    for (int corner = 1; corner < 8; ++corner) {
        const glm::vec3 point{(corner & 1) ? local.Max().x : local.Min().x, (corner & 2) ? local.Max().y : local.Min().y,
                              (corner & 4) ? local.Max().z : local.Min().z};
        world.Encapsulate(glm::vec3(model * glm::vec4(point, 1.0f)));
    }
    return world;
}

}  // namespace Zorvikon
