// The primitive meshes: closed where they should be, faces turned outwards, the sizes the
// renderers promise.
#include <map>

#include <gtest/gtest.h>

#include "engine/render/primitive_mesh.h"

namespace Zorvikon::Testing {
namespace {

// Walks the triangles of four primitive types and checks size, centring and winding against a
// table of cases. For meshes marked closed it also collects the directed edges of the triangles
// and, once they are all gathered, looks up the reverse of each one.
TEST(PrimitiveMesh, FacesTurnOutwardsAndBoundsHaveThePromisedSize)
{
    struct Case {
        PrimitiveType type;
        glm::vec3 size;
        bool closed;
    };
    const Case cases[] = {
        {PrimitiveType::Box, {1, 1, 1}, true},
        {PrimitiveType::Sphere, {1, 1, 1}, true},
        {PrimitiveType::Capsule, {1, 2, 1}, true},
        {PrimitiveType::Quad, {1, 1, 0}, false},
    };
    for (const Case& c : cases) {
        const Mesh& mesh = PrimitiveMesh(c.type);
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_NEAR(glm::distance(mesh.bounds.Size(), c.size), 0.0f, 1e-5f);
        EXPECT_NEAR(glm::length(mesh.bounds.center), 0.0f, 1e-5f);
        // In a closed mesh every edge is shared by two faces, once in each direction.
        std::map<std::pair<std::uint32_t, std::uint32_t>, int> edges;
        for (const auto& t : mesh.triangles) {
            const glm::vec3 a = mesh.vertices[t[0]];
            const glm::vec3 normal = glm::cross(mesh.vertices[t[1]] - a, mesh.vertices[t[2]] - a);
            // A triangle without area has no direction to judge, so the test stops here.
            ASSERT_GT(glm::length(normal), 0.0f);
            const glm::vec3 centre = (a + mesh.vertices[t[1]] + mesh.vertices[t[2]]) / 3.0f;
            // These solids are centred on the origin, so a face's own centre points outwards. The
            // flat quad passes through the origin, which gives no such direction, so it is held to
            // -z.
            const glm::vec3 outwards = c.type == PrimitiveType::Quad ? glm::vec3(0, 0, -1) : centre;
            EXPECT_GT(glm::dot(normal, outwards), 0.0f);
            for (int i = 0; i < 3; ++i) ++edges[{t[static_cast<std::size_t>(i)], t[static_cast<std::size_t>((i + 1) % 3)]}];
        }
        if (!c.closed) continue;
        for (const auto& [edge, count] : edges) {
            // Edges are keyed by vertex index, so faces must share vertices to match. A count of 2
            // would mean two faces run along an edge the same way, as when one of them is flipped.
            EXPECT_EQ(count, 1);
            EXPECT_EQ(edges.count({edge.second, edge.first}), 1u);
        }
    }
}

}  // namespace
}  // namespace Zorvikon::Testing
