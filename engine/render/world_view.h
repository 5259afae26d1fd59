// The world view of an engine: at the Draw point it projects every enabled mesh renderer,
// line renderer and debug line through the main camera into a render list, hands it to its
// backend and keeps it as the last frame. The window draws that frame (through its own
// backend) and the UI over it; screenshots read it too.
//
// Faces: each triangle of a mesh, as its transform places it, is dropped when it faces away
// from the camera, cut at the camera's near plane, shaded flat by how squarely it faces the
// light (`ambient` plus the rest in proportion), and sorted by its renderer's sorting order,
// then back to front by the distance of its centre (stable, so equal depths keep the
// renderers' order). Lines come after all faces: line renderers at their world width, then
// debug lines two pixels wide.
//
//   WorldView::Install(engine);                                   // when the session is set up
//   const RenderList& frame = WorldView::Of(engine).LastFrame();  // what the last Draw saw
//   WorldView::Of(engine).SetBackend(&counter);                   // nullptr: the null backend
//
// Without a main camera the list is empty.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/render/render_backend.h"
#include "engine/render/render_list.h"

namespace Zorvikon {

class Camera;
class Engine;
class LineRenderer;
class MeshRenderer;

class WorldView {
public:
    static WorldView& Of(Engine& engine);
    // Registers the view's build at the engine's Draw point; calling it again changes nothing.
    static void Install(Engine& engine);

    // Where light travels, towards the scene: from above, a little left and behind the camera.
    glm::vec3 lightDirection = glm::normalize(glm::vec3(0.4f, -1.0f, 0.6f));
    float ambient = 0.55f;
    bool drawDebugLines = true;

    void SetBackend(RenderBackend* backend) { backend_ = backend; }
    RenderBackend& Backend() { return backend_ ? *backend_ : nullBackend_; }
    const RenderList& LastFrame() const { return lastFrame_; }

    // The list the camera sees on a screen of that size.
    void Build(const Camera& camera, glm::vec2 screenSize, RenderList& list) const;

private:
    friend class MeshRenderer;
    friend class LineRenderer;

    void Render();

    Engine* engine_ = nullptr;
    std::vector<MeshRenderer*> meshes_;
    std::vector<LineRenderer*> lines_;
    RenderBackend* backend_ = nullptr;
    NullRenderBackend nullBackend_;
    RenderList lastFrame_;
    bool installed_ = false;
};

}  // namespace Zorvikon
