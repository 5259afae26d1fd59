// Visual snapshots: the hierarchy, placements, active flags and renderers of an object as
// they are now, placed where asked, with no behaviour, so the copy keeps its pose.
#include <memory>

#include <glm/gtc/quaternion.hpp>

#include "engine/render/line_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/visual_snapshot.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/glm_expect.h"

namespace Zorvikon::Testing {
namespace {

// Stands for an animation: swings its object every frame.
class Swing : public Component {
protected:
    // Adds 0.1 radians about z to the current rotation on every call, so the turn keeps growing
    // and a copy that still moved would soon show it.
    void OnFrame() override { transform().SetLocalRotation(glm::angleAxis(0.1f, glm::vec3(0, 0, 1)) * transform().LocalRotation()); }
};

// Builds a three-level model: a mesh renderer on the root, a swinging arm with a blend shape under
// it, and an inactive line object under the arm. The values differ from the defaults where a lost
// copy should be noticed.
class VisualSnapshotTest : public EngineTest {
protected:
    VisualSnapshotTest()
    {
        model = &engine().CreateObject("Model");
        model->transform().SetPosition({1, 0, 2});
        model->transform().SetLocalScale(glm::vec3(2.0f));
        auto& body = model->AddComponent<MeshRenderer>();
        body.mesh = PrimitiveType::Capsule;
        body.material.color = Color::Red();
        body.material.SetFloat("_Fill", 0.5f);
        body.sortingOrder = 3;
        arm = &engine().CreateObject("Arm", model);
        arm->transform().SetLocalPosition({0.5f, 1, 0});
        arm->AddComponent<Swing>();
        auto& skin = arm->AddComponent<SkinnedMeshRenderer>();
        auto mesh = std::make_shared<Mesh>();
        mesh->vertices = {{0, 0, 0}};
        mesh->blendShapes = {{"Bend", {{0, 1, 0}}}};
        skin.customMesh = mesh;
        // The mesh has to be in place before this call, because a weight is refused for an index
        // the mesh does not have.
        skin.SetBlendShapeWeight(0, 40.0f);
        Object& trail = engine().CreateObject("Trail", arm);
        trail.AddComponent<LineRenderer>().points = {{0, 0, 0}, {0, 1, 0}};
        // Switched off so that the test can tell whether inactive children are copied too, along
        // with their flag.
        trail.SetActive(false);
    }

    Object* model = nullptr;
    Object* arm = nullptr;
};

TEST_F(VisualSnapshotTest, CopiesTheHierarchyAndRenderersAtTheGivenPlace)
{
    // Lets the arm swing away from its starting pose, so a copy of the initial pose would not
    // pass.
    Frames(3);
    const glm::quat turned = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    Object& copy = SpawnVisualSnapshot(*model, {5, 0, 5}, turned);
    EXPECT_EQ(copy.Name(), "Model");
    EXPECT_EQ(copy.Parent(), nullptr);
    ExpectNear(copy.transform().Position(), {5, 0, 5});
    // The dot of two unit quaternions is the cosine of half the angle between them, so a value
    // near 1 means the same rotation.
    EXPECT_NEAR(glm::dot(copy.transform().Rotation(), turned), 1.0f, 1e-5f);
    ExpectNear(copy.transform().LocalScale(), glm::vec3(2.0f));
    const MeshRenderer* body = copy.GetComponent<MeshRenderer>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->mesh, PrimitiveType::Capsule);
    EXPECT_EQ(body->material.color, Color::Red());
    EXPECT_EQ(body->material.GetFloat("_Fill"), 0.5f);
    EXPECT_EQ(body->sortingOrder, 3);

    Object* armCopy = copy.FindChild("Arm");
    ASSERT_NE(armCopy, nullptr);
    // The root was moved and turned, so the arm's world place differs from the model's; its local
    // placement is what must match.
    ExpectNear(armCopy->transform().LocalPosition(), {0.5f, 1, 0});
    EXPECT_NEAR(glm::dot(armCopy->transform().LocalRotation(), arm->transform().LocalRotation()), 1.0f, 1e-5f);
    const auto* skin = armCopy->GetComponent<SkinnedMeshRenderer>();
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->GetBlendShapeWeight(0), 40.0f);
    // The trail is a grandchild, so this search from the root has to reach below the arm and
    // include inactive objects.
    Object* trailCopy = copy.FindChild("Trail");
    ASSERT_NE(trailCopy, nullptr);
    EXPECT_FALSE(trailCopy->ActiveSelf());
    EXPECT_EQ(trailCopy->GetComponent<LineRenderer>()->points.size(), 2u);
}

TEST_F(VisualSnapshotTest, TheCopyKeepsItsPoseWhileTheModelMovesOn)
{
    Frames(1);
    Object& copy = SpawnVisualSnapshot(*model, model->transform().Position(), model->transform().Rotation());
    Object* armCopy = copy.FindChild("Arm");
    ASSERT_NE(armCopy, nullptr);
    // Without the component that swings it, nothing turns the copied arm in later frames.
    EXPECT_EQ(armCopy->GetComponent<Swing>(), nullptr);
    const glm::quat pose = armCopy->transform().LocalRotation();
    Frames(5);
    EXPECT_EQ(armCopy->transform().LocalRotation(), pose);
    // Five more frames turn the live arm by 0.5 radians, so the dot is about cos(0.25) = 0.969.
    // The absolute value is taken because q and -q are the same rotation.
    EXPECT_LT(std::abs(glm::dot(arm->transform().LocalRotation(), pose)), 0.999f);
    model->GetComponent<MeshRenderer>()->material.color = Color::Blue();
    // The copy has a material of its own, so recolouring the model does not reach it.
    EXPECT_EQ(copy.GetComponent<MeshRenderer>()->material.color, Color::Red());
}

}  // namespace
}  // namespace Zorvikon::Testing
