/*
 * Builds a copy of an object tree that carries only its renderers. The root is created and placed
 * first, then CopyRenderers fills it and CopyChildren repeats the work down the hierarchy.
 * Children and components waiting to be destroyed are left out.
 */
#include "engine/render/visual_snapshot.h"

#include "engine/engine.h"
#include "engine/render/line_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace Zorvikon {
namespace {

// The material is copied by value, so recolouring the copy leaves the source alone; customMesh is
// shared by both.
void CopyMesh(const MeshRenderer& from, MeshRenderer& to)
{
    to.mesh = from.mesh;
    to.customMesh = from.customMesh;
    to.material = from.material;
    to.sortingOrder = from.sortingOrder;
    to.SetEnabled(from.Enabled());
}

void CopyRenderers(const Object& from, Object& to)
{
    for (const auto& component : from.Components()) {
        if (component->IsPendingDestroy()) continue;
        // Tested before MeshRenderer: a skinned renderer is one too, and the plain branch would
        // drop its weights.
        if (const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(component.get())) {
            auto& copy = to.AddComponent<SkinnedMeshRenderer>();
            CopyMesh(*skinned, copy);
            // Must follow CopyMesh, because the copy refuses indices its own mesh does not have.
            for (int shape = 0; shape < skinned->BlendShapeCount(); ++shape)
                copy.SetBlendShapeWeight(shape, skinned->GetBlendShapeWeight(shape));
        } else if (const auto* mesh = dynamic_cast<const MeshRenderer*>(component.get())) {
            CopyMesh(*mesh, to.AddComponent<MeshRenderer>());
        } else if (const auto* line = dynamic_cast<const LineRenderer*>(component.get())) {
            auto& copy = to.AddComponent<LineRenderer>();
            // Copied as they are, so points in world space stay where the source's line is,
            // wherever the snapshot is placed.
            copy.points = line->points;
            copy.width = line->width;
            copy.color = line->color;
            copy.useWorldSpace = line->useWorldSpace;
            copy.SetEnabled(line->Enabled());
        }
    }
}

void CopyChildren(Engine& engine, const Object& from, Object& to)
{
    for (const Object* child : from.Children()) {
        if (child->IsPendingDestroy()) continue;
        Object& copy = engine.CreateObject(child->Name(), &to);
        copy.transform().SetLocalPosition(child->transform().LocalPosition());
        copy.transform().SetLocalRotation(child->transform().LocalRotation());
        copy.transform().SetLocalScale(child->transform().LocalScale());
        copy.SetActive(child->ActiveSelf());
        CopyRenderers(*child, copy);
        CopyChildren(engine, *child, copy);
    }
}

}  // namespace

Object& SpawnVisualSnapshot(const Object& source, glm::vec3 position, glm::quat rotation)
{
    Engine& engine = source.engine();
    // Every renderer of the copy starts together, once the whole copy is there.
    Engine::BuildScope build(engine);
    Object& root = engine.CreateObject(source.Name(), nullptr);
    root.transform().SetPosition(position);
    root.transform().SetRotation(rotation);
    // With no parent, local scale is world scale. A source scaled by 2 under a parent scaled by 3
    // gives a root scaled by 6.
    root.transform().SetLocalScale(source.transform().LossyScale());
    CopyRenderers(source, root);
    CopyChildren(engine, source, root);
    return root;
}

}  // namespace Zorvikon
