#include "app/world_renderer.h"

#include "app/sdl_color.h"

namespace Zorvikon::App {

void SdlWorldRenderer::Draw(const RenderList& list)
{
    vertices_.clear();
    vertices_.reserve(list.triangles.size() * 3);
    for (const RenderTriangle& triangle : list.triangles) {
        const SDL_Color color = ToSdl(triangle.color);
        // The list counts from the lower-left corner; SDL from the upper-left.
        for (glm::vec2 point : triangle.points)
            vertices_.push_back({{point.x, list.screenSize.y - point.y}, color, {0.0f, 0.0f}});
    }
    if (vertices_.empty()) return;
    // Untextured geometry takes the draw blend mode; a material's alpha must show through.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
}

}  // namespace Zorvikon::App
