// Draws a primitive mesh at its object's transform, in its material's colour, flat shaded
// by the world view's light.
#pragma once

#include "engine/bounds.h"
#include "engine/component.h"
#include "engine/render/material.h"
#include "engine/render/primitive_mesh.h"

namespace Zorvikon {

class MeshRenderer : public Component {
public:
    PrimitiveType mesh = PrimitiveType::Box;
    Material material;
    // Lower orders draw first, whatever their depth: the ground under the things on it.
    int sortingOrder = 0;

    // The world box that holds the mesh as its transform places it.
    Bounds WorldBounds() const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace Zorvikon
