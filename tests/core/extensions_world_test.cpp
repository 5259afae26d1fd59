// The conveniences on the world: colliders at a position, whether a camera shows a
// transform, and the edges of a box as debug lines.
#include "core/extensions.h"
#include "engine/camera/camera.h"
#include "engine/physics/collider.h"
#include "engine/render/debug_lines.h"
#include "engine/ui/screen.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {
namespace {

using ExtensionWorldTest = EngineTest;

TEST_F(ExtensionWorldTest, IsPositionInColliderAsksWhetherAnyColliderIsThere)
{
    const auto place = [&](glm::vec3 position, bool trigger) {
        Object& object = engine().CreateObject("box");
        object.transform().SetPosition(position);
        object.SetLayer(7);
        object.AddComponent<BoxCollider>().SetTrigger(trigger);
    };
    place({0, 0, 0}, false);
    place({0.5f, 0, 0}, false);
    place({10, 0, 0}, true);
    EXPECT_TRUE(Extension_Vector3::IsPositionInCollider({0.25f, 0, 0}));  // inside two
    EXPECT_FALSE(Extension_Vector3::IsPositionInCollider({5, 0, 0}));
    EXPECT_TRUE(Extension_Vector3::IsPositionInCollider({5, 0, 0}, 4.6f));
    EXPECT_TRUE(Extension_Vector3::IsPositionInCollider({10, 0, 0}));  // triggers count
    EXPECT_FALSE(Extension_Vector3::IsPositionInCollider({10, 0.7f, 0}));
}

TEST_F(ExtensionWorldTest, IsOutOfCameraTestsTheViewportsOwnRangeAndWhatIsBehind)
{
    Screen::Of(engine()).SetSize(1080.0f, 1920.0f);
    Object& eye = engine().CreateObject("camera");
    eye.transform().SetPosition({3, 4, -2});
    eye.transform().SetRotation(glm::angleAxis(glm::radians(50.0f), glm::vec3(1, 0, 0)));
    const Camera& camera = eye.AddComponent<Camera>();
    Transform& target = engine().CreateObject("target").transform();
    struct Case {
        glm::vec3 viewport;
        bool out;
    };
    const Case cases[] = {
        {{0.5f, 0.5f, 5}, false}, {{1.0f, 0.5f, 5}, false},  {{0.0f, 0.0f, 5}, false}, {{1.01f, 0.5f, 5}, true},
        {{-0.5f, 0.5f, 5}, true}, {{-1.01f, 0.5f, 5}, true}, {{0.5f, 1.2f, 5}, true},  {{0.5f, -0.3f, 5}, true},
        {{0.5f, 0.5f, -5}, true},
    };
    for (const Case& c : cases) {
        target.SetPosition(camera.ViewportToWorldPoint(c.viewport));
        EXPECT_EQ(Extension_Transform::IsOutOfCamera(target, camera), c.out)
            << c.viewport.x << ", " << c.viewport.y << ", " << c.viewport.z;
    }
}

TEST_F(ExtensionWorldTest, DrawBoundsDrawsTheBottomTheTopAndTheUprightEdges)
{
    Extension_Bounds::DrawBounds(Bounds::FromMinMax({0, 0, 0}, {1, 2, 3}), Color::Cyan(), 1.5f);
    const std::vector<DebugLines::Line>& lines = DebugLines::Of(engine()).Lines();
    ASSERT_EQ(lines.size(), 12u);
    const glm::vec3 bottom[] = {{0, 0, 0}, {1, 0, 0}, {1, 0, 3}, {0, 0, 3}};
    for (std::size_t i = 0; i < 4; ++i) {
        const glm::vec3 next = bottom[(i + 1) % 4];
        EXPECT_EQ(lines[i].from, bottom[i]);
        EXPECT_EQ(lines[i].to, next);
        EXPECT_EQ(lines[4 + i].from, bottom[i] + glm::vec3(0, 2, 0));
        EXPECT_EQ(lines[4 + i].to, next + glm::vec3(0, 2, 0));
        EXPECT_EQ(lines[8 + i].from, bottom[i]);
        EXPECT_EQ(lines[8 + i].to, bottom[i] + glm::vec3(0, 2, 0));
    }
    for (const DebugLines::Line& line : lines) {
        EXPECT_EQ(line.color, Color::Cyan());
        EXPECT_DOUBLE_EQ(line.until, engine().time().GameTime() + 1.5f);
    }
}

}  // namespace
}  // namespace Zorvikon::Testing
