/*
 * Adds a small step to a texture's offset each frame, and does nothing if no renderer was found at
 * creation.
 */
#include "visuals/behaviour_material_offset_move.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/render/mesh_renderer.h"

namespace Zorvikon {

void Behaviour_MaterialOffsetMove::OnCreated()
{
    render = GetComponent<MeshRenderer>();
    if (!render) Log::Warning("\"" + object().Name() + "\" has no renderer whose texture it could move.");
}

void Behaviour_MaterialOffsetMove::OnFrame()
{
    MeshRenderer* renderer = render.Get();
    if (!renderer) return;
    Material& material = renderer->material;
    // Frame time keeps the pace even: direction (1, 0) at speed 0.5 moves 0.01 in a frame of 0.02
    // s.
    material.SetTextureOffset(shaderTextureName, material.GetTextureOffset(shaderTextureName) +
                                                     directions * speed * engine().time().DeltaTime());
}

}  // namespace Zorvikon
