// The window's backend of the world view: the render list's triangles, in their order,
// through SDL_RenderGeometry.
#pragma once

#include <vector>

#include <SDL.h>

#include "engine/render/render_backend.h"

namespace Zorvikon::App {

class SdlWorldRenderer final : public RenderBackend {
public:
    explicit SdlWorldRenderer(SDL_Renderer* renderer) : renderer_(renderer) {}
    void Draw(const RenderList& list) override;

private:
    SDL_Renderer* renderer_;
    std::vector<SDL_Vertex> vertices_;
};

}  // namespace Zorvikon::App
