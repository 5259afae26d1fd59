/*
 * Keeps enabled line renderers registered with the engine's world view and gives it their points
 * in world space. The view joins neighbouring points into segments, so a single point draws
 * nothing.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/render/world_view.h"

namespace Zorvikon {

void LineRenderer::OnEnabled() { WorldView::Of(engine()).lines_.push_back(this); }

void LineRenderer::OnDisabled() { std::erase(WorldView::Of(engine()).lines_, this); }

std::vector<glm::vec3> LineRenderer::WorldPoints() const
{
    if (useWorldSpace) return points;
    const glm::mat4 model = transform().LocalToWorld();
    std::vector<glm::vec3> world;
    world.reserve(points.size());
    for (glm::vec3 point : points) world.push_back(glm::vec3(model * glm::vec4(point, 1.0f)));
    return world;
}

}  // namespace Zorvikon
