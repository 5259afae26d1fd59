// Draws a mesh at its object's transform, in its material's colour, flat shaded by the
// world view's light: a primitive, or a mesh of its own built by code.
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/bounds.h"
#include "engine/component.h"
#include "engine/render/material.h"
#include "engine/render/primitive_mesh.h"

namespace Zorvikon {

class MeshRenderer : public Component {
public:
    PrimitiveType mesh = PrimitiveType::Box;
    // When set, drawn instead of the primitive; shared, so it must not change once handed over.
    std::shared_ptr<const Mesh> customMesh;
    // This renderer's own: changing it changes no other renderer.
    Material material;
    // Lower orders draw first, whatever their depth: the ground under the things on it.
    int sortingOrder = 0;

    const Mesh& SourceMesh() const { return customMesh ? *customMesh : PrimitiveMesh(mesh); }
    // The vertices as drawn now, in the object's space (bent by blend shapes where there are).
    virtual void DrawnVertices(std::vector<glm::vec3>& vertices) const { vertices = SourceMesh().vertices; }

    // The world box that holds the mesh as its transform places it.
    Bounds WorldBounds() const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace Zorvikon
