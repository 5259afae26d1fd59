// Meshes: vertices, triangles, bounds and blend shapes.
//
// The primitive meshes renderers draw, in the object's own space: a box of 1 x 1 x 1, a
// sphere and a capsule of diameter 1 (the capsule 2 high along y), and a quad of 1 x 1 in
// the x-y plane facing -z (seen from its front only). Triangles wind so that
// cross(b - a, c - a) points out of the mesh.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/bounds.h"

namespace Zorvikon {

enum class PrimitiveType { Box, Sphere, Capsule, Quad };

// A way the mesh can bend: how far each vertex moves (in the mesh's space) at full weight.
struct BlendShape {
    std::string name;
    std::vector<glm::vec3> deltas;  // one per vertex of the mesh
};

struct Mesh {
    std::vector<glm::vec3> vertices;
    std::vector<std::array<std::uint32_t, 3>> triangles;
    Bounds bounds;  // of the vertices as they are, unbent
    std::vector<BlendShape> blendShapes;

    // Sets the bounds to hold every vertex; for meshes built by code.
    void RecalculateBounds();
};

// Built once, shared by every renderer.
const Mesh& PrimitiveMesh(PrimitiveType type);

}  // namespace Zorvikon
