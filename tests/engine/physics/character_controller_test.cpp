// The character controller: falling onto ground, sliding along walls, slopes within and
// beyond its limit, its velocity, being pushed out, and how the rest of the world sees it.
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/physics/character_controller.h"
#include "engine/physics/contact_listener.h"
#include "tests/engine/physics/physics_fixture.h"
#include "tests/support/glm_expect.h"

namespace Zorvikon::Testing {
namespace {

class CharacterControllerTest : public PhysicsTest {
protected:
    // A capsule 2 high of radius 0.5 standing with its feet at the transform.
    CharacterController& Character(glm::vec3 feet)
    {
        Object& object = engine().CreateObject("character");
        object.transform().SetPosition(feet);
        auto& controller = object.AddComponent<CharacterController>();
        controller.SetCenter({0, 1, 0});
        return controller;
    }
    // A ramp rising along +x at `degrees` from the line x = 0 of the floor.
    void Ramp(float degrees)
    {
        Object& ramp = engine().CreateObject("ramp");
        const glm::quat tilt = glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1));
        ramp.transform().SetRotation(tilt);
        ramp.transform().SetPosition(tilt * glm::vec3(0, -0.5f, 0));
        ramp.AddComponent<BoxCollider>().SetSize({40, 1, 10});
    }
};

TEST_F(CharacterControllerTest, FallsOntoTheGroundAndStandsThereGrounded)
{
    Floor();
    CharacterController& character = Character({0, 3, 0});
    EXPECT_EQ(character.Move({0, -1, 0}), CollisionNone);
    EXPECT_FALSE(character.IsGrounded());
    ExpectNear(character.transform().Position(), {0, 2, 0}, 1e-4f);
    EXPECT_EQ(character.Move({0, -5, 0}), CollisionBelow);
    EXPECT_TRUE(character.IsGrounded());
    // It keeps its skin's width off the floor.
    ExpectNear(character.transform().Position(), {0, 0.02f, 0}, 2e-3f);
    character.Move({0, -1, 0});
    ExpectNear(character.transform().Position(), {0, 0.02f, 0}, 2e-3f);
    EXPECT_TRUE(character.IsGrounded());
}

TEST_F(CharacterControllerTest, SlidesAlongAWallItWalksInto)
{
    Add("wall", {2, 1, 0}).SetSize({1, 4, 20});  // its face at x = 1.5
    CharacterController& character = Character({0, 0, 0});
    EXPECT_EQ(character.Move({3, 0, 1}), CollisionSides);
    // Stopped at the wall, the rest of the way went along it.
    ExpectNear(character.transform().Position(), {1.5f - 0.5f - 0.02f, 0, 1}, 3e-3f);
}

TEST_F(CharacterControllerTest, WalksUpASlopeWithinItsLimitButNotASteeperOne)
{
    struct Case {
        float degrees;
        bool climbs;
    };
    Floor();
    for (const Case& test : {Case{30.0f, true}, Case{60.0f, false}}) {
        Ramp(test.degrees);
        CharacterController& character = Character({-1.5f, 0.05f, 0});
        character.Move({0, -0.5f, 0});
        for (int frame = 0; frame < 30; ++frame) character.Move({0.1f, -0.1f, 0});
        const glm::vec3 feet = character.transform().Position();
        if (test.climbs) {
            // Three units on, as high as the slope is there.
            EXPECT_NEAR(feet.x, 1.5f, 0.05f) << test.degrees;
            EXPECT_GT(feet.y, 0.5f) << test.degrees;
            EXPECT_TRUE(character.IsGrounded()) << test.degrees;
        } else {
            EXPECT_LT(feet.x, 0.0f) << test.degrees;
            EXPECT_LT(feet.y, 0.6f) << test.degrees;
        }
        engine().Destroy(character.object());
        engine().Destroy(*engine().FindObject("ramp"));
        Frames(1, 0.0f);
    }
}

TEST_F(CharacterControllerTest, ItsVelocityIsTheLastMoveOverItsTimeStep)
{
    CharacterController& character = Character({0, 0, 0});
    Frames(1, 0.05f);
    character.Move({0.5f, 0, 0});
    ExpectNear(character.Velocity(), {10, 0, 0}, 1e-4f);

    // Inside a physics step the step's time counts.
    struct Walker : Component {
        void OnFixedStep() override { GetComponent<CharacterController>()->Move({0, 0, 0.1f}); }
    };
    character.object().AddComponent<Walker>();
    Steps(1);
    ExpectNear(character.Velocity(), {0, 0, 5}, 1e-4f);
    engine().time().SetTimeScale(0.0f);
    Frames(1, 0.05f);
    character.Move({1, 0, 0});
    ExpectNear(character.Velocity(), {0, 0, 0}, 0.0f);
}

TEST_F(CharacterControllerTest, IsPushedOutOfWhatMovedIntoIt)
{
    CharacterController& character = Character({0, 0, 0});
    Add("crate", {0.8f, 1, 0});  // overlaps the capsule by 0.2 along x
    character.Move({0, 0, 0});
    EXPECT_NEAR(character.transform().Position().x, -0.2f, 0.01f);
    EXPECT_NEAR(character.transform().Position().y, 0.0f, 0.01f);
}

TEST_F(CharacterControllerTest, PassesItsOwnCollidersAndTriggersButNothingElse)
{
    CharacterController& character = Character({0, 0, 0});
    Add("backpack", {0.5f, 1, 0}, &character.object());
    Add("zone", {2, 1, 0}).SetTrigger(true);
    character.Move({4, 0, 0});
    ExpectNear(character.transform().Position(), {4, 0, 0}, 1e-4f);
    Add("wall", {6, 1, 0});
    character.Move({4, 0, 0});
    EXPECT_NEAR(character.transform().Position().x, 5.5f - 0.5f - 0.02f, 3e-3f);
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, ""), 0u);
    character.Move({std::numeric_limits<float>::quiet_NaN(), 0, 0});
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "not a number; it stays"), 1u);
    EXPECT_NEAR(character.transform().Position().x, 4.98f, 3e-3f);
}

// Remembers the triggers it was told of.
class TriggerCount : public Component, public ContactListener {
public:
    int entered = 0;
    int exited = 0;
    void OnTriggerEnter(Collider&) override { ++entered; }
    void OnTriggerExit(Collider&) override { ++exited; }
};

TEST_F(CharacterControllerTest, TriggersSeeItAndBodiesFallingOnItStayOnTop)
{
    Floor();
    BoxCollider& zone = Add("zone", {3, 1, 0});
    zone.SetTrigger(true);
    auto& count = zone.object().AddComponent<TriggerCount>();
    CharacterController& character = Character({0, 0.02f, 0});
    Rigidbody& crate = Body("crate", {0, 3, 0});
    Steps(60);
    // The crate rests on the character's head.
    EXPECT_GT(crate.transform().Position().y, 2.3f);
    character.Move({3, 0, 0});
    Steps(1);
    EXPECT_EQ(count.entered, 1);
    character.Move({3, 0, 0});
    Steps(1);
    EXPECT_EQ(count.exited, 1);
}

}  // namespace
}  // namespace Zorvikon::Testing
