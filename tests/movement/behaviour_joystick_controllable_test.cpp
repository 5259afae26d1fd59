// The joystick mover: stick or keyboard input, smooth or snapped, relative to the camera,
// and its three ways of moving, with their gravity and their refusals.
#include <glm/gtc/quaternion.hpp>

#include "engine/camera/camera.h"
#include "engine/input/key_input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_input.h"
#include "movement/behaviour_joystick_controllable.h"
#include "tests/movement/movement_fixture.h"
#include "tests/support/glm_expect.h"

namespace Zorvikon::Testing {
namespace {

class JoystickControllableTest : public MovementTest {
protected:
    // A stick whose ring of radius 100 sits at (200, 200) of the screen.
    Joystick& stick = MakeStick();
    Object& character = Character({0, 0.02f, 0});
    Behaviour_JoystickControllable& mover = character.AddComponent<Behaviour_JoystickControllable>();

    // This runs while the members are still being built, before character and mover exist, so it
    // may use the engine but not the members declared after stick.
    Joystick& MakeStick()
    {
        Object& screen = engine().CreateObject("screen");
        screen.AddComponent<Canvas>();
        screen.AddComponent<RectTransform>().Stretch();
        Object& area = engine().CreateObject("stick", &screen);
        auto& layout = area.AddComponent<RectTransform>();
        // With anchors and pivot at the lower left corner, positions are plain screen coordinates.
        // The ring starts at (100, 100) and is 200 wide, which puts its centre at (200, 200).
        layout.anchorMin = layout.anchorMax = layout.pivot = {0, 0};
        layout.sizeDelta = {400, 400};
        area.AddComponent<Image>();
        auto& joystick = area.AddComponent<Joystick>();
        Object& ring = engine().CreateObject("ring", &area);
        auto& ringLayout = ring.AddComponent<RectTransform>();
        ringLayout.anchorMin = ringLayout.anchorMax = ringLayout.pivot = {0, 0};
        ringLayout.anchoredPosition = {100, 100};
        ringLayout.sizeDelta = {200, 200};
        joystick.background = &ringLayout;
        return joystick;
    }
    // The offset is measured from the centre of the ring, so dividing it by the radius of 100
    // gives the expected input: (-50, 0) becomes -0.5 along x.
    void Press(glm::vec2 offset) { UiInput::PointerDown(engine(), 0, glm::vec2(200, 200) + offset); }
    void SetUp() override
    {
        mover._joystick = &stick;
        mover._cameraBasedMovement = false;
        mover._speed = 4.0f;
        // Gravity is zero by default here, so only the input moves the character. Tests about
        // falling set their own.
        mover._customGravity = glm::vec3(0.0f);
        mover._movementType = Behaviour_JoystickControllable::MovementType::Transform;
    }
};

TEST_F(JoystickControllableTest, TheStickAtRestLeavesItToTheKeyboardNormalised)
{
    KeyInput::Of(engine()).InjectDown(Key::W);
    KeyInput::Of(engine()).InjectDown(Key::D);
    Frames(1);
    // Two keys together would give (1, 0, 1), with a length of about 1.41. Normalised, each axis
    // gets about 0.71, so walking diagonally is no faster than walking straight.
    ExpectNear(mover.movementDirection(), glm::normalize(glm::vec3(1, 0, 1)), 1e-6f);
    ExpectNear(mover.movementVelocity(), glm::normalize(glm::vec3(1, 0, 1)) * 4.0f, 1e-5f);
    // The stick, when held, wins.
    Press({-50, 0});
    // W and D are still held down, yet the stick alone decides the direction and the keys are not
    // added to it.
    Frames(1);
    ExpectNear(mover.movementDirection(), {-0.5f, 0, 0}, 1e-6f);
}

TEST_F(JoystickControllableTest, WithoutSmoothingAnySmallInputIsFullSpeed)
{
    mover._isSmooth = false;
    // This is an input of 20 / 100 = 0.2, which is snapped to a full 1 when smoothing is off.
    Press({20, 0});
    Frames(1);
    ExpectNear(mover.movementDirection(), {1, 0, 0}, 1e-6f);
    // Letting go must give zero: snapping applies to an input that is there and must not turn rest
    // into a direction.
    UiInput::PointerUp(engine(), 0, {220, 200});
    Frames(1);
    EXPECT_EQ(mover.movementDirection(), glm::vec3(0.0f));
}

TEST_F(JoystickControllableTest, InputFollowsTheCameraLyingFlatAndEvenStraightDown)
{
    struct Case {
        const char* name;
        glm::quat camera;
        glm::vec3 up;     // where pushing the stick up goes
        glm::vec3 right;  // and pushing it right
    };
    const glm::quat turned = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    // Each product tilts the camera about its own x axis first and then turns it about the world's
    // y axis. The turn of 90 degrees takes +z to +x and +x to -z. A camera looking straight down
    // has no level part in its forward direction, yet the expected directions are the same as at
    // 60 degrees of tilt.
    const Case cases[] = {
        {"tilted 60 degrees", glm::angleAxis(glm::radians(60.0f), glm::vec3(1, 0, 0)), {0, 0, 1}, {1, 0, 0}},
        {"tilted and turned", turned * glm::angleAxis(glm::radians(60.0f), glm::vec3(1, 0, 0)), {1, 0, 0}, {0, 0, -1}},
        {"straight down", glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)), {0, 0, 1}, {1, 0, 0}},
        {"straight down, turned", turned * glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)), {1, 0, 0}, {0, 0, -1}},
    };
    Object& eye = engine().CreateObject("camera");
    // The mover is given no camera here; it has to find this one as the main camera.
    eye.SetTag("MainCamera");
    eye.AddComponent<Camera>();
    mover._cameraBasedMovement = true;
    for (const Case& test : cases) {
        eye.transform().SetRotation(test.camera);
        Press({0, 100});
        Frames(1);
        ExpectNear(mover.movementDirection(), test.up, 1e-4f);
        Press({100, 0});
        Frames(1);
        ExpectNear(mover.movementDirection(), test.right, 1e-4f);
        // The stick is released so that the next camera starts with a fresh press.
        UiInput::PointerUp(engine(), 0, {0, 0});
    }
}

// The fall has a constant speed and does not build up: 1 * 0.5 = 0.5 in each of the two frames.
// The walk covers 0.5 * 4 * 0.5 = 1 per frame, first along z and then along x.
TEST_F(JoystickControllableTest, TheTransformFallsByItsGravityAndWalksForward)
{
    mover._customGravity = {0, -1, 0};
    Press({0, 50});  // half speed along +z
    Frames(1, 0.5f);
    ExpectNear(character.transform().Forward(), {0, 0, 1}, 1e-5f);
    ExpectNear(character.transform().Position(), {0, 0.02f - 0.5f, 0.5f * 4.0f * 0.5f}, 1e-5f);
    // With turning off, the character moves sideways along x and keeps facing +z, so the walk
    // follows the input and not the facing.
    mover._rotateTowardInput = false;
    Press({50, 0});
    Frames(1, 0.5f);
    ExpectNear(character.transform().Forward(), {0, 0, 1}, 1e-5f);  // no longer turns
    ExpectNear(character.transform().Position(), {1.0f, 0.02f - 1.0f, 1.0f}, 1e-5f);
}

TEST_F(JoystickControllableTest, ACharacterControllerFallsWhilePausedButOnlyWalksInPlay)
{
    Floor();
    Controller(character);
    mover._movementType = Behaviour_JoystickControllable::MovementType::CharacterController;
    mover._customGravity = {0, -9.8f, 0};
    character.transform().SetPosition({0, 1, 0});
    GameManager& game = Game(GameState::Pause);
    // The stick is held from here on, so the walk must begin by itself once the state changes to
    // Play, with no new press.
    Press({100, 0});
    Frames(10);
    EXPECT_NEAR(character.transform().Position().x, 0.0f, 1e-6f);
    EXPECT_LT(character.transform().Position().y, 1.0f);
    game.gameState = GameState::Play;
    Frames(30);
    // Only the 30 frames in Play count towards the distance; the ten paused ones must add nothing.
    EXPECT_NEAR(character.transform().Position().x, 4.0f * 30.0f * kFrameSeconds, 1e-3f);
    EXPECT_NEAR(character.transform().Position().y, 0.02f, 3e-3f);
}

TEST_F(JoystickControllableTest, ARigidBodyKeepsItsFallAndHasItsWalkSetEveryStep)
{
    Rigidbody& body = character.AddComponent<Rigidbody>();
    // The engine's gravity is off, so the fall comes only from the mover's own -10.
    body.SetUseGravity(false);
    body.SetFreezeRotation(true);
    character.AddComponent<SphereCollider>();
    character.transform().SetPosition({0, 50, 0});
    mover._movementType = Behaviour_JoystickControllable::MovementType::RigidbodyVelocity;
    mover._customGravity = {0, -10, 0};
    Press({0, 100});
    Frames(1, 0.0f);  // the input, and the character turns to it
    for (int step = 1; step <= 10; ++step) {
        // The push of 3 along x must be gone after the step, since the walk sets x and z anew each
        // time. The y velocity is kept and grows by 10 * 0.02 = 0.2 per step, reaching -2 after
        // ten.
        body.SetVelocity(body.Velocity() + glm::vec3(3, 0, 0));  // pushed aside: the walk wins
        Steps(1);
        ExpectNear(body.Velocity(), {0, -10.0f * 0.02f * static_cast<float>(step), 4}, 1e-4f);
    }
}

TEST_F(JoystickControllableTest, MissingPartsAreReportedEveryFrameOrStep)
{
    mover._joystick = nullptr;
    mover._movementType = Behaviour_JoystickControllable::MovementType::CharacterController;
    // Frames of 0.02 s are as long as a fixed step, so messages logged per frame and per step come
    // to the same count.
    Frames(2, 0.02f);
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "You must set a joystick reference at character..."), 2u);
    EXPECT_EQ(log.CountContaining(LogLevel::Error,
                                  "Joystick mode is `Character Controller` but no one has been found on `character`"),
              2u);
    // The log is not cleared between the two parts; the rigidbody message is a different text, so
    // its count starts from zero.
    mover._movementType = Behaviour_JoystickControllable::MovementType::RigidbodyVelocity;
    Frames(3, 0.02f);
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "Joystick mode is rigidbody but no one has been found in `character`."), 3u);
}

TEST_F(JoystickControllableTest, SwitchedOffItForgetsItsDirection)
{
    Press({0, 100});
    Frames(1);
    EXPECT_EQ(mover.movementDirection(), glm::vec3(0, 0, 1));
    // No frame runs before the check, so disabling itself must clear the direction. Otherwise
    // other components would go on reading the last input.
    mover.SetEnabled(false);
    EXPECT_EQ(mover.movementDirection(), glm::vec3(0.0f));
}

}  // namespace
}  // namespace Zorvikon::Testing
