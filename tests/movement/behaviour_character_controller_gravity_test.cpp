// Gravity alone on a character controller: a constant falling speed, its own or the world's.
#include "movement/behaviour_character_controller_gravity.h"
#include "tests/movement/movement_fixture.h"

namespace Zorvikon::Testing {
namespace {

using CharacterControllerGravityTest = MovementTest;

TEST_F(CharacterControllerGravityTest, FallsAtItsOwnPaceOrTheWorldsEveryFrame)
{
    Object& character = Character({0, 10, 0});
    Controller(character);
    auto& gravity = character.AddComponent<Behaviour_CharacterControllerGravity>();
    gravity._customGravity = -2.0f;
    Frames(4, 0.25f);
    EXPECT_NEAR(character.transform().Position().y, 10.0f - 2.0f, 1e-4f);  // 2 per second, not faster
    gravity._useCustomGravity = false;
    Frames(1, 0.25f);
    EXPECT_NEAR(character.transform().Position().y, 8.0f - 9.81f * 0.25f, 1e-4f);
    gravity.SetCustomGravity(-1.0f);
    EXPECT_TRUE(gravity._useCustomGravity);
    Frames(1, 0.5f);
    EXPECT_NEAR(character.transform().Position().y, 8.0f - 9.81f * 0.25f - 0.5f, 1e-4f);
}

}  // namespace
}  // namespace Zorvikon::Testing
