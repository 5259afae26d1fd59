/*
 * Bends a mesh by adding up its weighted blend shapes. DrawnVertices starts from the unbent source
 * each time, so nothing builds up between frames. Calls that take an index pass through
 * CheckIndex, so the -1 GetBlendShapeIndex returns for an unknown name ends in a warning.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log.h"

namespace Zorvikon {

bool SkinnedMeshRenderer::CheckIndex(int index) const
{
    if (index >= 0 && index < BlendShapeCount()) return true;
    Log::Warning("\"" + Name() + "\" has no blend shape " + std::to_string(index) + " (it has " +
                 std::to_string(BlendShapeCount()) + "); the weight is left alone.");
    return false;
}

int SkinnedMeshRenderer::GetBlendShapeIndex(std::string_view name) const
{
    const std::vector<BlendShape>& shapes = SourceMesh().blendShapes;
    for (std::size_t i = 0; i < shapes.size(); ++i)
        if (shapes[i].name == name) return static_cast<int>(i);
    return -1;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const
{
    if (!CheckIndex(index)) return 0.0f;
    const auto slot = static_cast<std::size_t>(index);
    // A valid index can still lie past the end of weights_, when that shape was never set.
    return slot < weights_.size() ? weights_[slot] : 0.0f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight)
{
    if (!CheckIndex(index)) return;
    if (!std::isfinite(weight)) {
        Log::Warning("Blend shape " + std::to_string(index) + " of \"" + Name() +
                     "\" was given a weight that is not a number; it keeps its old one.");
        return;
    }
    const auto slot = static_cast<std::size_t>(index);
    // Grows only as far as needed: setting shape 3 first makes four weights, the other three 0.
    if (weights_.size() <= slot) weights_.resize(slot + 1, 0.0f);
    weights_[slot] = std::clamp(weight, 0.0f, kFullWeight);
}

void SkinnedMeshRenderer::DrawnVertices(std::vector<glm::vec3>& vertices) const
{
    const Mesh& source = SourceMesh();
    vertices = source.vertices;
    // customMesh can be swapped after weights were set, so weights beyond the current mesh's
    // shapes are ignored.
    const std::size_t shapes = std::min(weights_.size(), source.blendShapes.size());
    for (std::size_t shape = 0; shape < shapes; ++shape) {
        // A weight of 25 moves each vertex by a quarter of its delta.
        const float amount = weights_[shape] / kFullWeight;
        if (amount == 0.0f) continue;
        const std::vector<glm::vec3>& deltas = source.blendShapes[shape].deltas;
        const std::size_t moved = std::min(deltas.size(), vertices.size());
        for (std::size_t i = 0; i < moved; ++i) vertices[i] += deltas[i] * amount;
    }
}

}  // namespace Zorvikon
