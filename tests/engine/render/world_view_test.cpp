// The world view: faces seen from the camera only, lit by the light, back to front, cut
// at the near plane; lines over them at their width; debug lines for their time; one list
// per frame for the backend.
#include <glm/gtc/quaternion.hpp>

#include "engine/camera/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/world_view.h"
#include "engine/ui/screen.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {
namespace {

float Brightness(const Color& color) { return color.r + color.g + color.b; }

class WorldViewTest : public EngineTest {
protected:
    WorldViewTest()
    {
        Screen::Of(engine()).SetSize(1080.0f, 1920.0f);
        Object& object = engine().CreateObject("camera");
        object.SetTag("MainCamera");
        camera = &object.AddComponent<Camera>();
    }

    MeshRenderer& Add(glm::vec3 position, PrimitiveType mesh = PrimitiveType::Box, Color color = Color::White())
    {
        Object& object = engine().CreateObject("shape");
        object.transform().SetPosition(position);
        MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
        renderer.mesh = mesh;
        renderer.material.color = color;
        return renderer;
    }

    const RenderList& Build()
    {
        WorldView::Of(engine()).Build(*camera, Screen::Of(engine()).Size(), list);
        return list;
    }

    // Looks down at the origin from above and in front, as the demos do.
    void Tilt()
    {
        camera->transform().SetPosition({0, 6, -6});
        camera->transform().SetRotation(glm::angleAxis(glm::radians(45.0f), glm::vec3(1, 0, 0)));
    }

    Camera* camera = nullptr;
    RenderList list;
};

TEST_F(WorldViewTest, OnlyFacesTurnedToTheCameraAreDrawnAndTheLitOnesAreBrighter)
{
    Add({0, 0, 5});
    EXPECT_EQ(Build().faceCount, 2u);  // straight on: the near face alone
    Tilt();
    Add({0, 0, 5}).object().SetActive(false);
    const RenderList& tilted = Build();
    ASSERT_EQ(tilted.faceCount, 4u);  // top and front, not the sides
    // The top faces the light squarely, the front only partly.
    const auto top = std::max_element(tilted.triangles.begin(), tilted.triangles.end(),
                                      [](const auto& a, const auto& b) { return Brightness(a.color) < Brightness(b.color); });
    EXPECT_GT(Brightness(top->color), Brightness(tilted.triangles.front().color) + 0.1f);
    EXPECT_LE(Brightness(top->color), 3.0f);
    EXPECT_GE(Brightness(tilted.triangles.front().color), 3.0f * WorldView::Of(engine()).ambient - 1e-4f);
}

TEST_F(WorldViewTest, FacesComeBackToFront)
{
    Tilt();
    Add({0, 0, 0}, PrimitiveType::Sphere, Color::Red());
    Add({0, 0, 4}, PrimitiveType::Capsule, Color::Blue());
    const RenderList& frame = Build();
    ASSERT_GT(frame.faceCount, 0u);
    for (std::size_t i = 1; i < frame.faceCount; ++i) EXPECT_GE(frame.triangles[i - 1].depth, frame.triangles[i].depth);
    EXPECT_GT(frame.triangles.front().color.b, 0.0f);  // the far capsule first
    EXPECT_GT(frame.triangles.back().color.r, 0.0f);
}

TEST_F(WorldViewTest, LowerSortingOrdersDrawFirstWhateverTheirDepth)
{
    Tilt();
    MeshRenderer& ground = Add({0, -0.6f, 0}, PrimitiveType::Box, Color::Green());
    ground.transform().SetLocalScale({20, 0.2f, 20});  // its faces reach nearer than the box
    ground.sortingOrder = -1;
    Add({0, 0, 3}, PrimitiveType::Box, Color::Red());
    const RenderList& frame = Build();
    ASSERT_GT(frame.faceCount, 4u);
    bool onTop = false;
    for (std::size_t i = 0; i < frame.faceCount; ++i) {
        const bool red = frame.triangles[i].color.r > 0.0f;
        EXPECT_FALSE(onTop && !red) << "ground drawn over the box at " << i;
        onTop = onTop || red;
    }
    ground.sortingOrder = 0;
    EXPECT_GT(Build().triangles.back().color.g, 0.0f);  // by depth alone the ground's near faces come last
}

TEST_F(WorldViewTest, AMirroringScaleStillShowsTheNearSide)
{
    Add({0, 0, 5}).transform().SetLocalScale({-1, 1, 1});
    const RenderList& frame = Build();
    ASSERT_EQ(frame.faceCount, 2u);
    EXPECT_NEAR(frame.triangles[0].depth, 4.5f, 0.2f);  // the near face, not the far one
}

TEST_F(WorldViewTest, ShapesBehindTheCameraAreLeftOutAndThoseAcrossItsNearPlaneAreCut)
{
    Add({0, 0, -5});
    EXPECT_EQ(Build().faceCount, 0u);
    Add({0, -0.8f, 0.5f});  // its top runs from behind the near plane to beyond it
    const RenderList& frame = Build();
    ASSERT_GE(frame.faceCount, 2u);
    // Cut at the near plane (0.3 ahead), the top ends where it crosses that plane.
    float lowest = frame.screenSize.y;
    for (const RenderTriangle& triangle : frame.triangles)
        for (glm::vec2 point : triangle.points) {
            EXPECT_TRUE(std::isfinite(point.x) && std::isfinite(point.y));
            lowest = std::min(lowest, point.y);
        }
    EXPECT_NEAR(lowest, camera->WorldToScreenPoint({0, -0.3f, 0.3f}).y, 1.0f);
}

TEST_F(WorldViewTest, LinesComeAfterTheFacesAtTheirWorldWidth)
{
    Add({0, 0, 10});
    LineRenderer& line = engine().CreateObject("line").AddComponent<LineRenderer>();
    line.points = {{-1, 0, 5}, {1, 0, 5}, {1, 1, 5}};
    line.width = 0.5f;
    line.color = Color::Yellow();
    const RenderList& frame = Build();
    ASSERT_EQ(frame.triangles.size(), frame.faceCount + 4);  // two bands of two triangles
    const RenderTriangle& band = frame.triangles[frame.faceCount];
    EXPECT_EQ(band.color, Color::Yellow());
    const float pixelsPerUnit = camera->WorldToScreenPoint({0, 1, 5}).y - camera->WorldToScreenPoint({0, 0, 5}).y;
    EXPECT_NEAR(std::abs(band.points[2].y - band.points[1].y), 0.5f * pixelsPerUnit, 0.5f);
    line.useWorldSpace = false;
    line.transform().SetPosition({0, 0, -100});  // the local points now lie behind the camera
    EXPECT_EQ(Build().triangles.size(), frame.faceCount);
}

TEST_F(WorldViewTest, DebugLinesLastTheirTimeAndShowOnlyWithDebugDrawing)
{
    WorldView::Install(engine());
    DebugLines::Draw(engine(), {0, 0, 5}, {1, 0, 5}, Color::Red());
    DebugLines::Draw(engine(), {0, 0, 5}, {0, 1, 5}, Color::Green(), 0.1f);
    Frames(1, 0.05f);
    EXPECT_EQ(WorldView::Of(engine()).LastFrame().triangles.size(), 4u);
    Frames(1, 0.04f);  // the quick one is gone
    EXPECT_EQ(WorldView::Of(engine()).LastFrame().triangles.size(), 2u);
    Frames(1, 0.04f);
    EXPECT_EQ(WorldView::Of(engine()).LastFrame().triangles.size(), 0u);
    EXPECT_TRUE(DebugLines::Of(engine()).Lines().empty());
    WorldView::Of(engine()).drawDebugLines = false;
    DebugLines::Draw(engine(), {0, 0, 5}, {1, 0, 5}, Color::Red());
    EXPECT_TRUE(Build().triangles.empty());
}

TEST_F(WorldViewTest, DebugLinesDoNotPileUpWhereNothingDrawsThem)
{
    for (int frame = 0; frame < 100; ++frame) {
        DebugLines::Draw(engine(), {0, 0, 0}, {1, 1, 1}, Color::Red());
        Frames(1);
    }
    EXPECT_LE(DebugLines::Of(engine()).Lines().size(), 1u);
}

TEST_F(WorldViewTest, TheBackendGetsTheFramesListAtTheDrawPoint)
{
    NullRenderBackend backend;
    WorldView::Install(engine());
    WorldView::Install(engine());
    WorldView::Of(engine()).SetBackend(&backend);
    MeshRenderer& box = Add({0, 0, 5});
    Frames(2);
    EXPECT_EQ(backend.Frames(), 2);
    EXPECT_EQ(backend.LastTriangleCount(), 2u);
    EXPECT_EQ(WorldView::Of(engine()).LastFrame().screenSize, glm::vec2(1080.0f, 1920.0f));
    box.SetEnabled(false);
    Frames(1);
    EXPECT_EQ(backend.LastTriangleCount(), 0u);
    box.SetEnabled(true);
    camera->object().SetTag("Untagged");  // no main camera: nothing to see
    Frames(1);
    EXPECT_EQ(backend.LastTriangleCount(), 0u);
    WorldView::Of(engine()).SetBackend(nullptr);
    Frames(1);
    EXPECT_EQ(backend.Frames(), 4);
}

TEST_F(WorldViewTest, WorldBoundsHoldTheMeshAsItsTransformPlacesIt)
{
    MeshRenderer& box = Add({1, 2, 3});
    box.transform().SetLocalScale({2, 1, 1});
    box.transform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    const Bounds bounds = box.WorldBounds();
    EXPECT_NEAR(glm::distance(bounds.center, glm::vec3(1, 2, 3)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(bounds.Size(), glm::vec3(1, 1, 2)), 0.0f, 1e-4f);
}

}  // namespace
}  // namespace Zorvikon::Testing
