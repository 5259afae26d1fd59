// A mesh renderer whose mesh bends by its blend shapes: each shape has a weight from 0
// (not at all) to 100 (fully), and the drawn vertices move by every shape's deltas in
// proportion. A face smiles by the weight of its "Smile" shape.
//
//   auto& face = object.AddComponent<SkinnedMeshRenderer>();
//   face.customMesh = MakeFaceMesh();
//   face.SetBlendShapeWeight(face.GetBlendShapeIndex("Smile"), 100.0f);
//
// An index outside the mesh's shapes, or a weight that is not a number, is refused with a
// warning; weights beyond 0..100 are held at the nearer end.
#pragma once

#include <string_view>
#include <vector>

#include "engine/render/mesh_renderer.h"

namespace Zorvikon {

class SkinnedMeshRenderer : public MeshRenderer {
public:
    static constexpr float kFullWeight = 100.0f;

    int BlendShapeCount() const { return static_cast<int>(SourceMesh().blendShapes.size()); }
    // -1 when the mesh has no shape of that name.
    int GetBlendShapeIndex(std::string_view name) const;
    float GetBlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);

    void DrawnVertices(std::vector<glm::vec3>& vertices) const override;

private:
    bool CheckIndex(int index) const;

    // By shape index; shorter than the shape list while the later shapes were never set.
    std::vector<float> weights_;
};

}  // namespace Zorvikon
