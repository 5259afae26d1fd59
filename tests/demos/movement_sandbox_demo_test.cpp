// The movement sandbox in its three ways of moving, and its picture: the character stands
// where the world says it is.
#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include "app/art_paths.h"
#include "app/screenshot.h"
#include "demos/demo_session.h"
#include "demos/movement_sandbox_demo.h"
#include "engine/camera/camera.h"
#include "engine/input/key_input.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/world_view.h"
#include "engine/ui/screen.h"
#include "tests/support/scratch_folder.h"

namespace Zorvikon::Testing {
namespace {

// Opens the movement sandbox and drives it through injected keys and fixed ticks of a sixtieth of
// a second. One test switches the character through three modes and compares its components, its
// path and its facing with a table; the other saves a picture and reads the pixel where the camera
// projects the character's chest. The screen size is set before the first tick, and twenty frames
// pass before a test body begins.
class MovementSandboxTest : public ::testing::Test {
protected:
    MovementSandboxTest()
    {
        config.dataDir = folder.path();
        config.resourcesDir = ZORVIKON_TEST_RESOURCES_DIR;
        config.seed = 5;
        session = std::make_unique<Demos::DemoSession>(config, *Demos::FindDemo("movement-sandbox"));
        Screen::Of(session->engine()).SetSize(1080.0f, 1920.0f);
        Frames(20);
    }
    // Sixty frames make one simulated second, however long they take to run.
    void Frames(int count)
    {
        for (int frame = 0; frame < count; ++frame) session->Tick(1.0f / 60.0f);
    }
    // Looks the character up anew on each call and dereferences the result, so an object of that
    // name has to exist.
    Object& Player() { return *session->engine().FindObject("Player"); }

    // Declared ahead of the session, so it is destroyed after the session that was given its path.
    const ScratchFolder folder{"movement-sandbox"};
    App::SessionConfig config;
    std::unique_ptr<Demos::DemoSession> session;
};

// The same character goes through the cases in turn, so each one after the first also checks that
// the mode before it was left properly.
TEST_F(MovementSandboxTest, EachWayOfMovingWalksTheCharacterWithItsOwnParts)
{
    struct Case {
        Key key;
        const char* mode;
        bool controller;
        bool body;
        bool kinematic;
        Key walk;
        float way;  // along x: the camera looks along +z, so D walks to +x
    };
    // The walks go +5, -5 and +5 along x, so the character ends about 5 units from its start
    // instead of 15.
    const Case cases[] = {
        {Key::Digit2, "rigid body", false, true, false, Key::D, 1.0f},
        {Key::Digit3, "transform", false, true, true, Key::A, -1.0f},
        {Key::Digit1, "controller", true, false, false, Key::D, 1.0f},
    };
    for (const Case& test : cases) {
        // Press and release both arrive before the next tick, so the mode has to change on a key
        // that is already up again.
        KeyInput::Of(session->engine()).InjectDown(test.key);
        KeyInput::Of(session->engine()).InjectUp(test.key);
        Frames(5);
        Object& player = Player();
        EXPECT_EQ(session->Summary()["mode"], test.mode);
        EXPECT_EQ(player.GetComponent<CharacterController>()->IsActiveAndEnabled(), test.controller) << test.mode;
        // The capsule is on exactly when the controller is off, so the two are not active
        // together.
        EXPECT_EQ(player.GetComponent<CapsuleCollider>()->IsActiveAndEnabled(), !test.controller) << test.mode;
        const Rigidbody* body = player.GetComponent<Rigidbody>();
        EXPECT_EQ(body->IsActiveAndEnabled(), test.body) << test.mode;
        // This counts for the controller case too. It follows the kinematic one, so the flag has
        // to be cleared again although the body is disabled there.
        EXPECT_EQ(body->IsKinematic(), test.kinematic) << test.mode;
        // A second of walking, at 5 units a second, facing the way it walks.
        const glm::vec3 before = player.transform().Position();
        KeyInput::Of(session->engine()).InjectDown(test.walk);
        Frames(60);
        KeyInput::Of(session->engine()).InjectUp(test.walk);
        // Two frames after the release let the walk end before the position is read. At full speed
        // they would add 10 / 60, about 0.17 units, which the tolerance of 0.6 covers.
        Frames(2);
        const glm::vec3 after = player.transform().Position();
        EXPECT_NEAR(after.x - before.x, 5.0f * test.way, 0.6f) << test.mode;
        EXPECT_NEAR(after.z, before.z, 0.05f) << test.mode;
        EXPECT_NEAR(after.y, before.y, 0.05f) << test.mode;
        // Forward has length one, so an x of 1 or -1 means the character has turned fully to its
        // walking direction.
        EXPECT_NEAR(player.transform().Forward().x, test.way, 1e-3f) << test.mode;
    }
}

TEST_F(MovementSandboxTest, TheCharacterIsDrawnWhereTheWorldHasIt)
{
    const std::filesystem::path file = folder / "sandbox.png";
    ASSERT_TRUE(App::SaveOffscreenImage(session->engine(), App::ArtPaths::Under(ZORVIKON_TEST_RESOURCES_DIR), session->Background(),
                                        session->WorldFrame(), file));
    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    Engine& engine = session->engine();
    const Camera* camera = Camera::Main(engine);
    ASSERT_NE(camera, nullptr);
    // The middle of the body, a little below the top of the capsule, faces the camera.
    const glm::vec3 chest = Player().transform().Position() + glm::vec3(0.0f, 1.2f, 0.0f);
    // Nothing ticks between saving the picture and this projection, so the character has not moved
    // from where it was drawn.
    const glm::vec3 pixel = camera->WorldToScreenPoint(chest);
    const int x = static_cast<int>(pixel.x);
    // The picture's first row is its top while screen y starts at the bottom, hence the flip.
    const int y = picture->h - 1 - static_cast<int>(pixel.y);
    const auto* at = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch + x * 4;
    // The body is near white, brighter than anything around it in the arena.
    EXPECT_GT(at[0], 150);
    EXPECT_GT(at[1], 150);
    EXPECT_GT(at[2], 160);
    SDL_FreeSurface(picture);
}

}  // namespace
}  // namespace Zorvikon::Testing
