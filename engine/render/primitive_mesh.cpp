#include "engine/render/primitive_mesh.h"

#include <cmath>
#include <limits>

#include <glm/gtc/constants.hpp>

namespace Zorvikon {
namespace {

std::uint32_t Index(std::size_t value) { return static_cast<std::uint32_t>(value); }

// Adds the triangle, turned so its normal points away from `inside`.
void AddOutward(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, glm::vec3 inside)
{
    const glm::vec3 pa = mesh.vertices[a];
    const glm::vec3 normal = glm::cross(mesh.vertices[b] - pa, mesh.vertices[c] - pa);
    if (glm::dot(normal, (pa + mesh.vertices[b] + mesh.vertices[c]) / 3.0f - inside) < 0.0f) std::swap(b, c);
    mesh.triangles.push_back({a, b, c});
}

Mesh MakeBox()
{
    Mesh mesh;
    for (int i = 0; i < 8; ++i)
        mesh.vertices.push_back({(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f});
    // Each face by its four corners, around its edge.
    const std::uint32_t faces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
    for (const auto& face : faces) {
        AddOutward(mesh, face[0], face[1], face[2], {0, 0, 0});
        AddOutward(mesh, face[0], face[2], face[3], {0, 0, 0});
    }
    mesh.RecalculateBounds();
    return mesh;
}

// Rings of a sphere of radius 0.5 from pole to pole. A capsule (`stretch` > 0) raises the
// upper half and lowers the lower half by `stretch`, with the equator ring in both halves so
// the straight part between them has faces. Meshes are convex, so every face turns away
// from the origin.
Mesh MakeRound(float stretch)
{
    constexpr int kRings = 10;
    constexpr int kSegments = 16;
    const float pi = glm::pi<float>();
    struct Ring {
        float polar;
        float shift;
    };
    std::vector<Ring> rings;
    for (int ring = 0; ring <= kRings; ++ring) {
        const float polar = pi * static_cast<float>(ring) / kRings;
        if (ring == kRings / 2 && stretch > 0.0f) {
            rings.push_back({polar, stretch});
            rings.push_back({polar, -stretch});
        } else {
            rings.push_back({polar, ring < kRings / 2 ? stretch : ring > kRings / 2 ? -stretch : 0.0f});
        }
    }
    // A pole is one vertex; other rings have one per segment.
    Mesh mesh;
    std::vector<std::size_t> first;
    const auto isPole = [&](std::size_t ring) { return ring == 0 || ring + 1 == rings.size(); };
    for (std::size_t ring = 0; ring < rings.size(); ++ring) {
        first.push_back(mesh.vertices.size());
        const int count = isPole(ring) ? 1 : kSegments;
        for (int segment = 0; segment < count; ++segment) {
            const float azimuth = 2.0f * pi * static_cast<float>(segment) / kSegments;
            const float radius = isPole(ring) ? 0.0f : 0.5f * std::sin(rings[ring].polar);
            mesh.vertices.push_back({radius * std::cos(azimuth), 0.5f * std::cos(rings[ring].polar) + rings[ring].shift,
                                     radius * std::sin(azimuth)});
        }
    }
    const auto at = [&](std::size_t ring, int segment) {
        return Index(first[ring] + (isPole(ring) ? 0 : static_cast<std::size_t>(segment % kSegments)));
    };
    const std::size_t last = rings.size() - 1;
    for (std::size_t ring = 0; ring < last; ++ring)
        for (int segment = 0; segment < kSegments; ++segment) {
            // Next to a pole one of the two triangles of a quad would be flat.
            if (ring > 0) AddOutward(mesh, at(ring, segment), at(ring, segment + 1), at(ring + 1, segment), {0, 0, 0});
            if (ring + 1 < last)
                AddOutward(mesh, at(ring, segment + 1), at(ring + 1, segment + 1), at(ring + 1, segment), {0, 0, 0});
        }
    mesh.RecalculateBounds();
    return mesh;
}

Mesh MakeQuad()
{
    Mesh mesh;
    mesh.vertices = {{-0.5f, -0.5f, 0.0f}, {0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}, {-0.5f, 0.5f, 0.0f}};
    // Facing -z: "inside" lies behind it.
    AddOutward(mesh, 0, 1, 2, {0, 0, 1});
    AddOutward(mesh, 0, 2, 3, {0, 0, 1});
    mesh.RecalculateBounds();
    return mesh;
}

}  // namespace

void Mesh::RecalculateBounds()
{
    if (vertices.empty()) {
        bounds = {};
        return;
    }
    glm::vec3 low(std::numeric_limits<float>::max());
    glm::vec3 high(-std::numeric_limits<float>::max());
    for (glm::vec3 vertex : vertices) {
        low = glm::min(low, vertex);
        high = glm::max(high, vertex);
    }
    bounds = Bounds::FromMinMax(low, high);
}

const Mesh& PrimitiveMesh(PrimitiveType type)
{
    static const Mesh box = MakeBox();
    static const Mesh sphere = MakeRound(0.0f);
    static const Mesh capsule = MakeRound(0.5f);
    static const Mesh quad = MakeQuad();
    switch (type) {
    case PrimitiveType::Box: return box;
    case PrimitiveType::Sphere: return sphere;
    case PrimitiveType::Capsule: return capsule;
    case PrimitiveType::Quad: return quad;
    }
    return box;
}

}  // namespace Zorvikon
