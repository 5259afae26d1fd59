/*
 * Hands a shader the vertical limits of the mesh once and a fill level every frame. OnCreated
 * stores the renderer only if its checks pass, and the later steps take an empty handle as the
 * sign to do nothing.
 */
#include "visuals/behaviour_set_shader_fill_bound.h"

#include <string>

#include "engine/log.h"
#include "engine/render/mesh_renderer.h"

namespace Zorvikon {

void Behaviour_SetShaderFillBound::OnCreated()
{
    MeshRenderer* renderer = GetComponent<MeshRenderer>();
    if (!renderer)
        Log::Error("\"" + object().Name() + "\" has no mesh renderer to fill; it does nothing.");
    else if (_materialIndex != 0)
        Log::Error("\"" + object().Name() + "\" has no material " + std::to_string(_materialIndex) +
                   " (its renderer has one); it does nothing.");
    else
        _renderer = renderer;
}

Material* Behaviour_SetShaderFillBound::FoundMaterial() const
{
    MeshRenderer* renderer = _renderer.Get();
    return renderer ? &renderer->material : nullptr;
}

void Behaviour_SetShaderFillBound::OnFirstFrame()
{
    const MeshRenderer* renderer = _renderer.Get();
    Material* material = FoundMaterial();
    if (!renderer || !material) return;
    // A mesh reaching from -1 to 1 in y gives `_ObjectHeight` 1, its top edge and not its span,
    // and `_BottomOffSet` -1.
    const Bounds bounds = renderer->SourceMesh().bounds;
    _objectHeight = bounds.Max().y;
    _bottomOffset = bounds.Min().y;
    material->SetFloat("_ObjectHeight", _objectHeight);
    material->SetFloat("_BottomOffSet", _bottomOffset);
}

// Written anew each frame, so a change to `_fill` needs no further call.
void Behaviour_SetShaderFillBound::OnFrame()
{
    if (Material* material = FoundMaterial()) material->SetFloat("_Fill", _fill);
}

}  // namespace Zorvikon
