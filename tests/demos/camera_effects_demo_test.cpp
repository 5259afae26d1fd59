// The camera-and-effects demo: the view widens at start to hold every exhibit, a pinch then
// zooms within its limits without panning, one finger pans, the bottle is carried without
// moving the camera and sloshes, the button shakes the camera, and the exhibits run.
#include <gtest/gtest.h>

#include "demos/demo_session.h"
#include "engine/camera/camera.h"
#include "engine/camera/virtual_camera.h"
#include "engine/input/touch_input.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "movement/behaviour_zoom_pinch.h"
#include "tests/support/scratch_folder.h"
#include "visuals/behaviour_control_liquid_shader_wobble.h"
#include "visuals/behaviour_expression_changer.h"

namespace Zorvikon::Testing {
namespace {

// The whole demo runs inside the test process, driven by injected touches and fixed ticks of a
// sixtieth of a second. The fixture opens the session with a fixed seed and a portrait screen, and
// the tests then find cameras, exhibits and buttons in the live scene by type or name. Pinch and
// Drag advance the demo between finger moves, so gestures are spread over frames as a hand would
// spread them. Tests about the camera first let 90 ticks pass, so that the opening widening is
// over before they take their reference values.
constexpr float kFrame = 1.0f / 60.0f;

class CameraEffectsDemoTest : public ::testing::Test {
protected:
    // Declared before the session so that it is destroyed after it: the session's data directory
    // must exist as long as the session does.
    ScratchFolder folder{"camera-effects-demo"};
    std::unique_ptr<Demos::DemoSession> session;

    CameraEffectsDemoTest()
    {
        App::SessionConfig config;
        config.dataDir = folder.path();
        config.resourcesDir = ZORVIKON_TEST_RESOURCES_DIR;
        config.seed = 3;
        // The result of the lookup is dereferenced at once, so the demo must be registered under
        // exactly this name.
        session = std::make_unique<Demos::DemoSession>(config, *Demos::FindDemo("camera-and-effects"));
        // Touch positions in the tests are pixels on this screen. x = 540, for instance, is the
        // middle of its width.
        Screen::Of(engine()).SetSize(1080.0f, 1920.0f);
    }

    Engine& engine() const { return session->engine(); }
    TouchInput& touch() const { return TouchInput::Of(engine()); }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) session->Tick(kFrame);
    }
    Camera& MainCamera() const { return *Camera::Main(engine()); }
    VirtualCamera& Shot() const { return *engine().FindComponentOfType<VirtualCamera>(); }
    // This lookup, like those for the cameras, is dereferenced unchecked, so a renamed scene
    // object stops the test run instead of failing one expectation.
    Object& Named(std::string_view name) const { return *engine().FindObject(name); }
    // Fingers 0 and 1 about the middle, `from` apart, moving to `to` apart over `steps` moves.
    void Pinch(float from, float to, int steps)
    {
        const glm::vec2 middle{540.0f, 900.0f};
        for (int step = 0; step <= steps; ++step) {
            // Pinch(200, 700, 10) widens the gap by 50 pixels a move, 25 for each finger, taking
            // them from x = 440 and 640 to 190 and 890. `steps` must be at least 1, because it
            // divides.
            const float spread = from + (to - from) * static_cast<float>(step) / static_cast<float>(steps);
            const glm::vec2 half{spread / 2.0f, 0.0f};
            if (step == 0) {
                touch().InjectDown(0, middle - half);
                touch().InjectDown(1, middle + half);
            } else {
                touch().InjectMove(0, middle - half);
                touch().InjectMove(1, middle + half);
            }
            Frames(6);
        }
        touch().InjectUp(0, middle - glm::vec2(to / 2.0f, 0.0f));
        touch().InjectUp(1, middle + glm::vec2(to / 2.0f, 0.0f));
        Frames(12);
    }
    void Drag(glm::vec2 from, glm::vec2 by, int steps)
    {
        touch().InjectDown(0, from);
        Frames(1);
        for (int step = 1; step <= steps; ++step) {
            // The last move has a factor of 1 and already reaches from + by, so lifting the finger
            // adds no movement.
            touch().InjectMove(0, from + by * (static_cast<float>(step) / static_cast<float>(steps)));
            Frames(1);
        }
        touch().InjectUp(0, from + by);
        Frames(1);
    }
    // Every exhibit's tag and root inside the picture, in front of the camera.
    void ExpectEveryExhibitInView() const
    {
        for (const char* name : {"Face", "Crates", "Bottle", "Walker Ring"}) {
            const Object& exhibit = Named(name);
            // The picture spans 0 to 1 on both viewport axes. The depth is checked as well, since
            // a point behind the camera can also project into that range.
            const glm::vec3 at = MainCamera().WorldToViewportPoint(exhibit.transform().Position());
            EXPECT_GT(at.z, 0.0f) << name;
            EXPECT_TRUE(at.x >= 0.0f && at.x <= 1.0f && at.y >= 0.0f && at.y <= 1.0f) << name << " at " << at.x << ", " << at.y;
        }
    }
};

TEST_F(CameraEffectsDemoTest, TheViewWidensToHoldEveryExhibitThenAPinchZoomsWithinItsLimits)
{
    Frames(90);
    const float fitted = MainCamera().fieldOfView;
    EXPECT_GT(fitted, 34.0f);  // it started narrower than the plaza
    EXPECT_LT(fitted, 179.0f);
    ExpectEveryExhibitInView();
    const glm::vec3 standing = Shot().transform().Position();
    // Pinching has to be switched on by the time the view has been fitted, or the gestures below
    // would do nothing.
    ASSERT_TRUE(engine().FindComponentOfType<Behaviour_ZoomPinch>()->Enabled());

    Pinch(200.0f, 700.0f, 10);  // apart: closer
    const float closer = MainCamera().fieldOfView;
    EXPECT_LT(closer, fitted - 5.0f);
    EXPECT_GE(closer, 14.0f);
    EXPECT_EQ(Shot().transform().Position(), standing) << "a pinch must not pan";
    Pinch(700.0f, 100.0f, 30);  // together, long enough to reach the fitted view and beyond
    EXPECT_GT(MainCamera().fieldOfView, closer);
    // The fitted view is also the widest one allowed: pinching on past it must not open the view
    // further.
    EXPECT_LE(MainCamera().fieldOfView, fitted);
}

TEST_F(CameraEffectsDemoTest, OneFingerPansTheOtherWayWithinTheLimits)
{
    Frames(90);
    const glm::vec3 start = Shot().transform().Position();
    Drag({300.0f, 350.0f}, {300.0f, 0.0f}, 10);
    const glm::vec3 moved = Shot().transform().Position();
    EXPECT_LT(moved.x, start.x - 0.1f);  // the world follows the finger
    EXPECT_FLOAT_EQ(moved.y, start.y);
    // Twelve drags of 800 pixels come to 9600, enough to press against the limit. The finger goes
    // right and the camera left, so the lower bound on x is the one that matters.
    for (int i = 0; i < 12; ++i) Drag({150.0f, 350.0f}, {800.0f, 0.0f}, 8);
    EXPECT_GT(Shot().transform().Position().x, start.x - 6.0f);
    EXPECT_EQ(MainCamera().transform().Position(), Shot().transform().Position());
}

TEST_F(CameraEffectsDemoTest, TheBottleIsCarriedWithoutPanningAndItsLiquidSloshes)
{
    Frames(90);
    const glm::vec3 camera = Shot().transform().Position();
    Object& bottle = Named("Bottle");
    const glm::vec3 start = bottle.transform().Position();
    // The grip is one unit above the bottle's origin, projected to pixels; the depth is dropped
    // because a touch has two coordinates.
    const glm::vec2 grab(MainCamera().WorldToScreenPoint(start + glm::vec3(0, 1, 0)));
    Drag(grab, {250.0f, 0.0f}, 10);
    EXPECT_GT(bottle.transform().Position().x, start.x + 0.5f);
    // The same drag on open ground would pan, so exact equality shows that the bottle took the
    // finger for itself.
    EXPECT_EQ(Shot().transform().Position(), camera);
    const auto* wobble = engine().FindComponentOfType<Behaviour_ControlLiquidShaderWobble>();
    EXPECT_NE(wobble->wobbleAmountX(), 0.0f);
    const MeshRenderer* glass = wobble->GetComponent<MeshRenderer>();
    // The computed amount must also reach the material, or the shader would draw still liquid.
    EXPECT_EQ(glass->material.GetFloat("_WobbleX"), wobble->wobbleAmountX());
    // 600 ticks are ten seconds without a touch, in which the wobble has to die down.
    Frames(600);  // it settles
    EXPECT_LT(std::abs(wobble->wobbleAmountX()), 0.01f);
}

TEST_F(CameraEffectsDemoTest, TheShakeButtonShakesTheCameraForAMomentOnly)
{
    Frames(90);
    const glm::quat steady = MainCamera().transform().Rotation();
    const Rect button = Named("Shake Button").GetComponent<RectTransform>()->ScreenRect();
    touch().InjectDown(0, button.Center());
    // Down and up are both injected before the next tick, so a complete tap within one frame must
    // still press the button.
    touch().InjectUp(0, button.Center());
    Frames(10);
    // The dot product of two unit quaternions is the cosine of half the angle between them, and
    // its sign is dropped because q and -q are the same rotation. Below 0.99999 means turned by
    // more than about half a degree; above 0.999999, as checked later, means within about 0.16
    // degrees.
    EXPECT_LT(std::abs(glm::dot(MainCamera().transform().Rotation(), steady)), 0.99999f);
    Frames(60);
    EXPECT_GT(std::abs(glm::dot(MainCamera().transform().Rotation(), steady)), 0.999999f);
}

TEST_F(CameraEffectsDemoTest, TheExhibitsRunTheirEffects)
{
    Frames(2);
    const MeshRenderer& crate = *Named("Crate 0").GetComponent<MeshRenderer>();
    // The colour is copied while the crate is a reference, so the comparison at the end sees what
    // the crate has become since.
    const Color grey = crate.material.color;
    const auto* face = engine().FindComponentOfType<Behaviour_ExpressionChanger>();
    EXPECT_EQ(face->activeExpression(), "Default");
    const Rect next = Named("Face Button").GetComponent<RectTransform>()->ScreenRect();
    touch().InjectDown(0, next.Center());
    touch().InjectUp(0, next.Center());
    Frames(30);
    EXPECT_EQ(face->activeExpression(), "Happy");
    // An assertion, since the lines after it rely on entry 0 being the expression that the tap
    // selected.
    ASSERT_EQ(face->_expressionsObject.at(0).name(), "Happy");
    EXPECT_TRUE(face->_expressionsObject[0].sceneObject()->ActiveSelf());
    // Expressions exclude the default face: its object is switched off while another one shows.
    EXPECT_FALSE(face->_defaultExpression.Get()->ActiveSelf());

    EXPECT_NE(crate.material.color, grey);

    const nlohmann::json summary = session->Summary();
    // At least one ghost must be alive after these 32 ticks, and never more than six.
    EXPECT_GT(summary["ghosts"].get<int>(), 0);
    EXPECT_LE(summary["ghosts"].get<int>(), 6);
}

}  // namespace
}  // namespace Zorvikon::Testing
