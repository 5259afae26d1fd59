/*
 * Gives an object a random look once: it finds the mesh renderer beside it and overwrites that
 * material's colour.
 */
#include "visuals/behaviour_color_changer.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/render/mesh_renderer.h"

namespace Zorvikon {

void Behaviour_ColorChanger::OnFirstFrame()
{
    _objRenderer = GetComponent<MeshRenderer>();
    MeshRenderer* renderer = _objRenderer.Get();
    if (!renderer || _colors.empty()) {
        Log::Warning("\"" + object().Name() + "\" needs a renderer and colours to pick from; its colour stays.");
        return;
    }
    // Range must leave out its upper bound: three colours need 0, 1 or 2.
    renderer->material.color = _colors[static_cast<std::size_t>(engine().random().Range(0, static_cast<int>(_colors.size())))];
}

}  // namespace Zorvikon
