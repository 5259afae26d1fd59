// Blend shapes: weights by index, held to 0..100, refused for indexes the mesh does not
// have; the drawn vertices move by every shape in proportion to its weight.
#include <limits>
#include <memory>

#include "engine/camera/camera.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/world_view.h"
#include "engine/ui/screen.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/glm_expect.h"

namespace Zorvikon::Testing {
namespace {

// One triangle facing -z (towards a camera behind it) whose top corner a "Raise" shape
// lifts by 1 and a "Widen" shape moves right by 2.
std::shared_ptr<const Mesh> Face()
{
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{-1, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    mesh->triangles = {{0, 1, 2}};
    // Each shape holds one offset per vertex, in vertex order, and only the middle entry is not
    // zero. The order of the shapes gives their indexes: Raise is 0 and Widen is 1.
    mesh->blendShapes = {{"Raise", {{0, 0, 0}, {0, 1, 0}, {0, 0, 0}}}, {"Widen", {{0, 0, 0}, {2, 0, 0}, {0, 0, 0}}}};
    mesh->RecalculateBounds();
    return mesh;
}

// Gives each test a fresh object with the triangle on it and all weights still unset.
class SkinnedMeshRendererTest : public EngineTest {
protected:
    SkinnedMeshRendererTest()
    {
        face = &engine().CreateObject("face").AddComponent<SkinnedMeshRenderer>();
        face->customMesh = Face();
    }

    std::vector<glm::vec3> Drawn() const
    {
        std::vector<glm::vec3> vertices;
        // Reads the vertices after blending, so tests can check the shape that is drawn and not
        // just the stored weights.
        face->DrawnVertices(vertices);
        return vertices;
    }

    SkinnedMeshRenderer* face = nullptr;
};

TEST_F(SkinnedMeshRendererTest, ShapesAreFoundByNameAndWeighedByIndex)
{
    EXPECT_EQ(face->BlendShapeCount(), 2);
    EXPECT_EQ(face->GetBlendShapeIndex("Widen"), 1);
    // Names match by exact case, and -1 stands for no match.
    EXPECT_EQ(face->GetBlendShapeIndex("widen"), -1);
    EXPECT_EQ(face->GetBlendShapeWeight(1), 0.0f);
    face->SetBlendShapeWeight(1, 30.0f);
    EXPECT_EQ(face->GetBlendShapeWeight(1), 30.0f);
    EXPECT_EQ(face->GetBlendShapeWeight(0), 0.0f);
}

TEST_F(SkinnedMeshRendererTest, WeightsStayWithinZeroToAHundred)
{
    const struct {
        float given;
        float kept;
    } cases[] = {{-20.0f, 0.0f}, {0.0f, 0.0f}, {55.5f, 55.5f}, {100.0f, 100.0f}, {250.0f, 100.0f}};
    for (const auto& c : cases) {
        face->SetBlendShapeWeight(0, c.given);
        EXPECT_EQ(face->GetBlendShapeWeight(0), c.kept) << c.given;
    }
    // Clamping is silent, unlike the refusals in the next test, which warn.
    EXPECT_EQ(log.CountOf(LogLevel::Warning), 0u);
}

TEST_F(SkinnedMeshRendererTest, IndexesOutsideTheShapesAndWeightsThatAreNoNumbersAreRefused)
{
    face->SetBlendShapeWeight(0, 40.0f);
    // With two shapes only 0 and 1 are valid, so 2 is the first index past the end.
    for (int index : {-1, 2, 1000, std::numeric_limits<int>::min()}) {
        face->SetBlendShapeWeight(index, 80.0f);
        EXPECT_EQ(face->GetBlendShapeWeight(index), 0.0f);
    }
    face->SetBlendShapeWeight(0, std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(face->GetBlendShapeWeight(0), 40.0f);
    // Four bad indexes warn once when set and once when read, which makes 8, and the NaN weight
    // adds the ninth.
    EXPECT_EQ(log.CountOf(LogLevel::Warning), 9u);
    // The refused calls left the 40 in force: the corner's y is 1 + 0.4 x 1 = 1.4, and x stays 0
    // because Widen has no weight.
    ExpectNear(Drawn()[1], {0.0f, 1.4f, 0.0f});
}

TEST_F(SkinnedMeshRendererTest, TheDrawnMeshBendsByEveryShapeInProportion)
{
    face->SetBlendShapeWeight(0, 50.0f);
    face->SetBlendShapeWeight(1, 100.0f);
    const std::vector<glm::vec3> drawn = Drawn();
    ASSERT_EQ(drawn.size(), 3u);
    ExpectNear(drawn[0], {-1, 0, 0});
    // Offsets add up, each scaled by weight / 100: x = 0 + 1.0 x 2 = 2 and y = 1 + 0.5 x 1 = 1.5.
    ExpectNear(drawn[1], {2.0f, 1.5f, 0.0f});
    ExpectNear(drawn[2], {1, 0, 0});
}

TEST_F(SkinnedMeshRendererTest, TheWorldViewDrawsTheBentMesh)
{
    Screen::Of(engine()).SetSize(1000.0f, 1000.0f);
    Object& eye = engine().CreateObject("camera");
    eye.SetTag("MainCamera");
    const Camera& camera = eye.AddComponent<Camera>();
    // The camera keeps its default place and looks along +z, so the face sits 5 ahead with its -z
    // side turned to it.
    face->transform().SetPosition({0, 0, 5});
    RenderList list;
    const auto topPixel = [&] {
        WorldView::Of(engine()).Build(camera, Screen::Of(engine()).Size(), list);
        EXPECT_EQ(list.faceCount, 1u);
        // Point 1 is the top corner, the one the shapes move. A failed EXPECT does not stop the
        // test, so the empty list needs its own answer before front() is called.
        return list.triangles.empty() ? glm::vec2(0.0f) : list.triangles.front().points[1];
    };
    const glm::vec2 before = topPixel();
    face->SetBlendShapeWeight(0, 100.0f);
    const glm::vec2 after = topPixel();
    EXPECT_NEAR(after.x, before.x, 1e-3f);
    // At full weight the corner rises from y = 1 to y = 2, which at the face's position is the
    // world point (0, 2, 5).
    EXPECT_NEAR(glm::vec2(camera.WorldToScreenPoint({0, 2, 5})).y, after.y, 0.5f);
}

}  // namespace
}  // namespace Zorvikon::Testing
