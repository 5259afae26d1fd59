/*
 * Finds a mesh renderer once, on creation, and on each request starts a tween that writes one of
 * its material's floats.
 */
#include "visuals/behaviour_float_value_shader_controller.h"

#include "engine/log.h"
#include "engine/object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tweens.h"

namespace Zorvikon {

void Behaviour_FloatValueShaderController::OnCreated()
{
    // A renderer set beforehand wins over the search.
    if (!_doubleColorMaterial) _doubleColorMaterial = object().GetComponentInChildren<MeshRenderer>(true);
}

void Behaviour_FloatValueShaderController::UpdateFillValue(float newValue)
{
    MeshRenderer* renderer = _doubleColorMaterial.Get();
    if (!renderer) {
        Log::Warning("\"" + object().Name() + "\" has no material to set \"" + _valueName + "\" on.");
        return;
    }
    // The name is copied, so changing `_valueName` later does not turn a running tween to another
    // float.
    Tweens::Float(*renderer, renderer->material.GetFloat(_valueName), newValue, _updateTweenTime,
                  [renderer, name = _valueName](float value) { renderer->material.SetFloat(name, value); });
    onFillValueUpdated.Invoke();
}

}  // namespace Zorvikon
