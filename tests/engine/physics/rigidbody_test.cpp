// Dynamic bodies: gravity, the four force modes, torque, rest on the floor written back to
// the transform, teleports, kinematic moves, bodies of several colliders, and refusals.
#include <cmath>
#include <functional>
#include <limits>

#include <glm/gtc/quaternion.hpp>

#include "tests/engine/physics/physics_fixture.h"
#include "tests/support/glm_expect.h"

namespace Zorvikon::Testing {
namespace {

using RigidbodyTest = PhysicsTest;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST_F(RigidbodyTest, FallsUnderTheWorldsGravityStepByStep)
{
    Rigidbody& ball = Body<SphereCollider>("ball", {0, 10, 0});
    Steps(50);
    // One step at a time, velocity first: after n steps y falls by g dt^2 n(n+1)/2.
    const float dt = 0.02f;
    // 1275 is 50 * 51 / 2. The fall is 9.81 * 0.0004 * 1275 = 5.003, a little more than the 4.905
    // of the exact curve, because each step moves the ball with the velocity it has just gained.
    ExpectNear(ball.transform().Position(), {0, 10.0f - 9.81f * dt * dt * 1275.0f, 0}, 2e-3f);
    ExpectNear(ball.Velocity(), {0, -9.81f, 0}, 1e-3f);
    EXPECT_EQ(world().BodyCount(), 1u);
}

TEST_F(RigidbodyTest, EachForceModeChangesTheVelocityByItsRule)
{
    struct Case {
        ForceMode mode;
        float velocity;  // after one step, of a 2 kg body pushed by 10 along x
    };
    const Case cases[] = {
        {ForceMode::Force, 10.0f / 2.0f * 0.02f},
        {ForceMode::Acceleration, 10.0f * 0.02f},
        {ForceMode::Impulse, 10.0f / 2.0f},
        {ForceMode::VelocityChange, 10.0f},
    };
    for (const Case& test : cases) {
        Rigidbody& body = Body<SphereCollider>("body", {0, 50, 0});
        body.SetUseGravity(false);
        // A mass other than 1 tells the modes apart: 10 along x gives 0.1, 0.2, 5 and 10. With a
        // mass of 1, Force would equal Acceleration, and Impulse would equal VelocityChange.
        body.SetMass(2.0f);
        body.AddForce({10, 0, 0}, test.mode);
        Steps(1);
        ExpectNear(body.Velocity(), {test.velocity, 0, 0}, 1e-4f);
        // Forces last one step; impulses and changes of velocity happened once.
        Steps(1);
        ExpectNear(body.Velocity(), {test.velocity, 0, 0}, 1e-4f);
        engine().Destroy(body.object());
        // Finishes the destruction without a step, so the next case's body does not appear inside
        // this one.
        Frames(1, 0.0f);
    }
}

TEST_F(RigidbodyTest, TorqueTurnsABodyUnlessItsRotationIsFrozen)
{
    // A ball of 2 kg and radius 0.5 has an inertia of 0.4 m r^2 = 0.2 about every axis.
    Rigidbody& spinner = Body<SphereCollider>("spinner", {0, 50, 0});
    spinner.SetUseGravity(false);
    spinner.SetMass(2.0f);
    // Keeps drag from eating into the exact spin expected below.
    spinner.SetAngularDrag(0.0f);
    spinner.AddTorque({0, 1, 0}, ForceMode::Impulse);
    Steps(1);
    // An impulse of 1 over an inertia of 0.2 is 5 radians per second.
    ExpectNear(spinner.AngularVelocity(), {0, 5, 0}, 1e-3f);
    // One step at that rate turns it by 5 * 0.02 = 0.1 radians; half of that is enough to show the
    // transform follows.
    EXPECT_GT(std::abs(glm::angle(spinner.transform().Rotation())), 0.05f);

    Rigidbody& frozen = Body<SphereCollider>("frozen", {5, 50, 0});
    frozen.SetUseGravity(false);
    frozen.SetFreezeRotation(true);
    frozen.AddTorque({0, 1, 0}, ForceMode::Impulse);
    // Set after freezing, so neither the torque nor a spin given directly may get through.
    frozen.SetAngularVelocity({3, 0, 0});
    Steps(3);
    ExpectNear(frozen.AngularVelocity(), {0, 0, 0}, 0.0f);
    EXPECT_EQ(frozen.transform().Rotation(), glm::quat(1, 0, 0, 0));
}

TEST_F(RigidbodyTest, ACrateComesToRestOnTheFloorAndItsTransformSaysSo)
{
    Floor();
    Rigidbody& crate = Body("crate", {0, 2, 0});
    Steps(150);
    // Half the crate's height above the floor's top at y = 0.
    ExpectNear(crate.transform().Position(), {0, 0.5f, 0}, 0.02f);
    ExpectNear(crate.Velocity(), {0, 0, 0}, 0.05f);
    // At rest a while, it sleeps, and a push wakes it.
    EXPECT_TRUE(crate.IsSleeping());
    crate.AddForce({0, 5, 0}, ForceMode::VelocityChange);
    // Awake as soon as the push is given, before any step has run.
    EXPECT_FALSE(crate.IsSleeping());
    Steps(5);
    // Five steps at 5 upwards, less gravity, lift it by 0.02 * (25 - 0.196 * 15) = 0.44, to about
    // 0.94.
    EXPECT_GT(crate.transform().Position().y, 0.9f);
}

TEST_F(RigidbodyTest, GravityCanBeSwitchedOffAndChangedForSleepersToo)
{
    Floor();
    Rigidbody& crate = Body("crate", {0, 0.5f, 0});
    Rigidbody& floater = Body("floater", {5, 3, 0});
    floater.SetUseGravity(false);
    Steps(150);
    ASSERT_TRUE(crate.IsSleeping());
    ExpectNear(floater.transform().Position(), {5, 3, 0}, 0.0f);

    // Turned upwards while the crate sleeps: the change itself has to wake it, since nothing else
    // touches it.
    world().SetGravity({0, 9.81f, 0});
    EXPECT_EQ(world().Gravity(), glm::vec3(0, 9.81f, 0));
    Steps(25);
    // 25 steps raise it by 9.81 * 0.0004 * 325 = 1.28, to about 1.78.
    EXPECT_GT(crate.transform().Position().y, 1.5f);
    ExpectNear(floater.transform().Position(), {5, 3, 0}, 0.0f);
    world().SetGravity({0, kNaN, 0});
    // A gravity that is not a number is refused whole, and the one set before stays.
    EXPECT_EQ(world().Gravity(), glm::vec3(0, 9.81f, 0));
}

TEST_F(RigidbodyTest, SettingTheTransformTeleportsTheBodyWithItsVelocity)
{
    Rigidbody& ball = Body<SphereCollider>("ball", {0, 50, 0});
    ball.SetUseGravity(false);
    ball.SetVelocity({1, 0, 0});
    Steps(1);
    ball.transform().SetPosition({-10, 20, 0});
    Steps(1);
    ExpectNear(ball.transform().Position(), {-10.0f + 0.02f, 20, 0}, 1e-4f);
    // The jump of some 30 units must not be taken for motion: only the speed the ball had before
    // carries on, 0.02 further in one step.
    ExpectNear(ball.Velocity(), {1, 0, 0}, 1e-5f);
}

TEST_F(RigidbodyTest, AKinematicBodyMovesWhenAskedAtTheNextStepAndPushesWhatIsThere)
{
    Rigidbody& pusher = Body("pusher", {-2, 0.5f, 0});
    pusher.SetKinematic(true);
    Rigidbody& ball = Body<SphereCollider>("ball", {0, 0.5f, 0});
    ball.SetUseGravity(false);
    for (int step = 1; step <= 40; ++step) {
        // 0.05 a step, or 2.5 units a second. The pusher's face starts at x = -1.5 and the ball's
        // near side is at -0.5, so they meet after about 20 of the 40 steps.
        const glm::vec3 target{-2.0f + 0.05f * static_cast<float>(step), 0.5f, 0.0f};
        pusher.MovePosition(target);
        // The body tells the pose it was asked for at once; the transform takes it over with the
        // next step.
        EXPECT_EQ(pusher.Position(), target);
        Steps(1);
        // Exact, as nothing the pusher meets may hold it back. It stops the test at the first step
        // that differs, as the later ones would too.
        ASSERT_EQ(pusher.transform().Position(), target) << "step " << step;
    }
    // The pusher's face reached x = 0.5; the ball went ahead of it, and keeps going.
    EXPECT_GT(ball.transform().Position().x, 0.9f);
    EXPECT_GT(ball.Velocity().x, 0.5f);
}

TEST_F(RigidbodyTest, SwitchingToKinematicHoldsTheBodyAndBackLetsItGoOn)
{
    Rigidbody& ball = Body<SphereCollider>("ball", {0, 50, 0});
    Steps(10);
    const glm::vec3 velocity = ball.Velocity();
    ball.SetKinematic(true);
    const glm::vec3 held = ball.transform().Position();
    Steps(10);
    EXPECT_EQ(ball.transform().Position(), held);
    // Only dynamic bodies are counted, so a kinematic one leaves the count while it is held.
    EXPECT_EQ(world().BodyCount(), 0u);
    ball.SetKinematic(false);
    Steps(1);
    EXPECT_LT(ball.transform().Position().y, held.y);
    // The velocity from before the switch is kept through the ten held steps, and a single step of
    // gravity is added to it.
    ExpectNear(ball.Velocity(), velocity + glm::vec3(0, -9.81f * 0.02f, 0), 1e-3f);
}

TEST_F(RigidbodyTest, TheCollidersOfABodyMoveAndAreFoundAsOne)
{
    Floor();
    Object& bench = engine().CreateObject("bench");
    bench.transform().SetPosition({0, 3, 0});
    Rigidbody& body = bench.AddComponent<Rigidbody>();
    // Added after the body, on child objects of its own, and still joined to it; the bench itself
    // has no collider.
    BoxCollider& left = Add("left leg", {-1, 3, 0}, &bench);
    BoxCollider& right = Add("right leg", {1, 3, 0}, &bench);
    Steps(150);
    // Both legs landed, so the bench stands level.
    ExpectNear(left.transform().Position(), {-1, 0.5f, 0}, 0.03f);
    ExpectNear(right.transform().Position(), {1, 0.5f, 0}, 0.03f);
    RaycastHit hit;
    for (BoxCollider* leg : {&left, &right}) {
        const glm::vec3 above = leg->transform().Position() + glm::vec3(0, 5, 0);
        // Starts 5 above the leg's centre, inside neither leg, so the first thing below is that
        // leg's top.
        ASSERT_TRUE(world().Raycast(Ray(above, {0, -1, 0}), hit));
        EXPECT_EQ(hit.collider, leg);
        EXPECT_EQ(hit.rigidbody, &body);
        EXPECT_EQ(hit.transform, &bench.transform());
    }
    // Goes down through the gap between the legs, which reach inwards to x = -0.5 and 0.5. The
    // limit of 4.5 ends it above the floor 5 below, so a hit would mean the body fills the space
    // between its colliders.
    EXPECT_FALSE(world().Raycast(Ray({0, 5, 0}, {0, -1, 0}), hit, 4.5f));
}

TEST_F(RigidbodyTest, ValuesThatAreNoNumbersNeverReachTheBody)
{
    Rigidbody& ball = Body<SphereCollider>("ball", {0, 50, 0});
    ball.SetUseGravity(false);
    ball.SetVelocity({1, 0, 0});
    // Besides NaN, an infinite force and a quaternion of length 0, which stands for no rotation,
    // are refused as well. Each of the seven calls must warn once.
    const std::function<void()> refusals[] = {
        [&] { ball.SetVelocity({kNaN, 0, 0}); },
        [&] { ball.SetAngularVelocity({0, kNaN, 0}); },
        [&] { ball.AddForce({0, 0, std::numeric_limits<float>::infinity()}); },
        [&] { ball.AddTorque({kNaN, 0, 0}, ForceMode::Impulse); },
        [&] { ball.MovePosition({kNaN, 0, 0}); },
        [&] { ball.MoveRotation(glm::quat(0, 0, 0, 0)); },
        [&] { ball.SetDrag(kNaN); },
    };
    for (const auto& refuse : refusals) refuse();
    // Zero and negative masses are numbers but make no usable body, so they have a warning of
    // their own and the mass stays at its 1.
    ball.SetMass(0.0f);
    ball.SetMass(-3.0f);
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "that is not a number; it is ignored"), 7u);
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "must be above 0; it stays 1"), 2u);
    Steps(1);
    // The ball goes on as if none of the calls had been made: one step at the velocity set before
    // them.
    ExpectNear(ball.transform().Position(), {0.02f, 50, 0}, 1e-5f);
    ExpectNear(ball.Velocity(), {1, 0, 0}, 0.0f);
    EXPECT_EQ(ball.Mass(), 1.0f);
}

}  // namespace
}  // namespace Zorvikon::Testing
