// Inputs where the movers' arithmetic has no answer (a camera looking straight down, a
// cosine rounded past 1, a root of a negative number, a flight time of nothing, speeds over
// a maximum of 0): none may put a value that is not a number into a transform or a body.
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "core/extensions.h"
#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/input/key_input.h"
#include "engine/input/touch_input.h"
#include "movement/behaviour_ground_detector.h"
#include "movement/behaviour_humanoid_base_animation_controller.h"
#include "movement/behaviour_joystick_controllable.h"
#include "movement/behaviour_player_release_jump.h"
#include "movement/behaviour_projectile_parabola.h"
#include "movement/camera_relative.h"
#include "tests/movement/movement_fixture.h"

namespace Zorvikon::Testing {
namespace {

// False for infinities as well as for NaN, so an overflow or a division by 0 is caught too.
bool IsFinite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool IsFinite(glm::quat q) { return IsFinite(glm::vec3(q.x, q.y, q.z)) && std::isfinite(q.w); }

// Builds one awkward world per case, lets it run, and collects the names of whatever ends up with
// a value that is not finite. A case passes when that list is empty. Results that never reach a
// transform or a body are invisible to the list, so those cases assert them while building.
class DegenerateInputsTest : public MovementTest {
protected:
    // A character standing on the floor with a release jump, ready to jump.
    Behaviour_PlayerReleaseJump& Jumper()
    {
        Floor();
        Object& character = Character({0, 0.02f, 0});
        // The detector below looks only at layer 0, so the character on layer 4 cannot count as
        // its own ground.
        character.SetLayer(4);
        Controller(character);
        Object& feet = engine().CreateObject("feet", &character);
        feet.transform().SetLocalPosition({0, 0.05f, 0});
        auto& detector = feet.AddComponent<Behaviour_GroundDetector>();
        // The feet sit at 0.02 + 0.05 = 0.07, well within this range of the floor.
        detector._range = 0.2f;
        detector._groundLayer = LayerMask::Of({0});
        return character.AddComponent<Behaviour_PlayerReleaseJump>();
    }
    // Down and up go in without a frame between them, and the jump comes only in a later frame.
    // The jumper must already be listening and grounded by then.
    void LiftAFinger()
    {
        TouchInput::Of(engine()).InjectDown(0, {10, 10});
        TouchInput::Of(engine()).InjectUp(0, {10, 10});
    }
    // Every pose and velocity of the world, after a second of frames.
    std::vector<std::string> NotNumbers()
    {
        Frames(60);
        std::vector<std::string> bad;
        // An object appears once per component, so a bad one may be named several times; only an
        // empty list matters.
        for (Transform* transform : Transforms())
            if (!IsFinite(transform->Position()) || !IsFinite(transform->Rotation()))
                bad.push_back(transform->object().Name());
        for (Rigidbody* body : engine().FindComponentsOfType<Rigidbody>())
            if (!IsFinite(body->Velocity()) || !IsFinite(body->AngularVelocity())) bad.push_back(body->Name() + " body");
        return bad;
    }
    std::vector<Transform*> Transforms()
    {
        std::vector<Transform*> all;
        for (Component* component : engine().FindComponentsOfType<Component>()) all.push_back(&component->transform());
        return all;
    }
};

TEST_F(DegenerateInputsTest, NoneReachesATransformOrABody)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The build is a function so that nothing is created until the loop has restarted the engine
    // for that case.
    struct Case {
        const char* name;
        std::function<void()> build;
    };
    const Case cases[] = {
        {"a stick under a camera looking straight down",
         [this] {
             Object& eye = engine().CreateObject("camera");
             eye.SetTag("MainCamera");
             // Turning 90 degrees about x takes forward from (0, 0, 1) to (0, -1, 0), which leaves
             // practically no horizontal part to take a heading from.
             eye.transform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)));
             eye.AddComponent<Camera>();
             auto& mover = Character({0, 0, 0}).AddComponent<Behaviour_JoystickControllable>();
             mover._movementType = Behaviour_JoystickControllable::MovementType::Transform;
             // Without gravity the stick alone moves the character.
             mover._customGravity = glm::vec3(0.0f);
             mover._joystick = &engine().CreateObject("stick").AddComponent<Joystick>();
             KeyInput::Of(engine()).InjectDown(Key::W);
             // A failed ASSERT leaves only this lambda; the loop still goes on to run the frames
             // and check the world.
             ASSERT_TRUE(IsFinite(CameraRelative({0, 0, 1}, eye.transform().Rotation())));
         }},
        {"a torque toward the way the body already faces, scaled",
         [this] {
             // A cosine rounds past 1 only for some directions, so many are tried, from a fixed
             // formula that gives the same ones on every run.
             for (int i = 0; i < 200; ++i) {
                 Rigidbody& body = Body<SphereCollider>("spinner " + std::to_string(i), {3.0f * static_cast<float>(i), 50, 0});
                 body.SetUseGravity(false);
                 const glm::vec3 way = glm::normalize(glm::vec3(std::sin(0.37f * static_cast<float>(i)), std::cos(1.3f * static_cast<float>(i)),
                                                                0.5f + std::sin(0.11f * static_cast<float>(i))));
                 body.transform().SetRotation(glm::quatLookAtLH(way, glm::vec3(0, 1, 0)));
                 // The direction has a length from 1 to 200, so a cosine taken without normalising
                 // it would be as large as 200, far outside what an arc cosine accepts.
                 Extension_Rigidbody::RotateTowardWithTorque(body, body.transform().Forward() * (1.0f + static_cast<float>(i)), 5.0f);
             }
         }},
        {"a torque toward a direction of no length",
         [this, nan] {
             Rigidbody& body = Body<SphereCollider>("spinner", {0, 50, 0});
             // Normalising a zero vector divides 0 by 0; the next call brings the NaN in directly.
             Extension_Rigidbody::RotateTowardWithTorque(body, {0, 0, 0}, 5.0f);
             Extension_Rigidbody::RotateTowardWithTorque(body, {nan, 0, 1}, 5.0f);
         }},
        {"a jump under a gravity pulling up",
         [this] {
             Jumper()._gravity = 15.0f;
             // The jump subscribes at the end of its first frame and needs a grounded detector.
             // Lifting earlier would cause no jump, and the case would pass without testing
             // anything.
             Frames(3);
             LiftAFinger();
         }},
        {"a jump of a negative height",
         [this] {
             // The launch speed is the root of -2 x height x gravity. With the default gravity of
             // -15 this height gives -2 x -2 x -15 = -60, which has no real root.
             Jumper()._jumpUpForce = -2.0f;
             Frames(3);
             LiftAFinger();
         }},
        {"a throw with a flight time of nothing",
         [this] {
             Object& hand = Character({0, 1, 0}, "hand");
             auto& parabola = Character({0, 0, 0}, "thrower").AddComponent<Behaviour_ProjectileParabola>();
             parabola.SetStartPoint(&hand);
             // Start and target are the same hand and the divider is 0, so the flight time would
             // be 0 / 0.
             parabola.SetTarget(&hand);
             parabola._parabolaDivider = 0.0f;
             Object& ball = Character({0, 5, 0}, "ball");
             ball.AddComponent<SphereCollider>();
             Rigidbody& body = ball.AddComponent<Rigidbody>();
             // The trajectory is filled during a frame, so one must pass before its points are
             // read below.
             Frames(1);
             // Handing the velocity to a body lets the later sweep see it as well.
             body.SetVelocity(parabola.InitialVelocity());
             for (const glm::vec3& point : parabola.trajectory()) ASSERT_TRUE(IsFinite(point));
         }},
        {"a walk cycle over a maximum speed of 0",
         [this] {
             Object& character = Character({0, 0, 0});
             auto& animator = character.AddComponent<Animator>();
             animator.AddParameter("MovementAmount", AnimatorParameterType::Float);
             auto& feed = character.AddComponent<Behaviour_HumanoidBaseAnimationController>();
             feed._animator = &animator;
             feed._useCustomInput = true;
             feed._customCurrentSpeed = 1.0f;
             feed._customMaxSpeed = 0.0f;
             Frames(1);
             // 1 / 0 would be infinite, but an animator parameter is neither a transform nor a
             // body, so it is checked here.
             ASSERT_EQ(animator.GetFloat("MovementAmount"), 0.0f);
         }},
        {"a character controller asked to move by a distance that is not a number",
         [this, nan] {
             Controller(Character({0, 0, 0})).Move({nan, 1, 0});
         }},
    };
    for (const Case& test : cases) {
        // A fresh engine keeps one case's bad values out of the next. Physics has to be installed
        // again before the build, which adds bodies and controllers.
        Restart();
        PhysicsWorld::Install(engine());
        test.build();
        // Comparing with an empty list, rather than asking whether it is empty, prints the names
        // of the offenders on failure.
        EXPECT_EQ(NotNumbers(), std::vector<std::string>()) << test.name;
    }
}

}  // namespace
}  // namespace Zorvikon::Testing
