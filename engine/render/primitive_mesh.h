// The primitive meshes renderers draw, in the object's own space: a box of 1 x 1 x 1, a
// sphere and a capsule of diameter 1 (the capsule 2 high along y), and a quad of 1 x 1 in
// the x-y plane facing -z (seen from its front only). Triangles wind so that
// cross(b - a, c - a) points out of the mesh.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/bounds.h"

namespace Zorvikon {

enum class PrimitiveType { Box, Sphere, Capsule, Quad };

struct Mesh {
    std::vector<glm::vec3> vertices;
    std::vector<std::array<std::uint32_t, 3>> triangles;
    Bounds bounds;
};

// Built once, shared by every renderer.
const Mesh& PrimitiveMesh(PrimitiveType type);

}  // namespace Zorvikon
