// A texture offset that moves by direction times speed each game second.
#include "engine/render/mesh_renderer.h"
#include "tests/support/engine_fixture.h"
#include "visuals/behaviour_material_offset_move.h"

namespace Zorvikon::Testing {
namespace {

using MaterialOffsetMoveTest = EngineTest;

// Scrolls the offset of one named texture for a second of game time, then stops the clock and
// checks that the offset holds.
TEST_F(MaterialOffsetMoveTest, TheOffsetScrollsByDirectionAndSpeedInGameTime)
{
    Object& belt = engine().CreateObject("Belt");
    auto& renderer = belt.AddComponent<MeshRenderer>();
    auto& scroll = belt.AddComponent<Behaviour_MaterialOffsetMove>();
    scroll.shaderTextureName = "_Stripes";
    scroll.speed = 2.0f;
    scroll.directions = {1.0f, -0.5f};
    // Four frames of 0.25 s make 1 s, so x moves by 1.0 x 2.0 = 2 and y by -0.5 x 2.0 = -1.
    Frames(4, 0.25f);
    EXPECT_NEAR(renderer.material.GetTextureOffset("_Stripes").x, 2.0f, 1e-5f);
    EXPECT_NEAR(renderer.material.GetTextureOffset("_Stripes").y, -1.0f, 1e-5f);
    EXPECT_EQ(renderer.material.GetTextureOffset("_MainTex"), glm::vec2(0.0f));
    // Frames still run at scale 0, but their game time is zero.
    engine().time().SetTimeScale(0.0f);
    Frames(4, 0.25f);
    EXPECT_NEAR(renderer.material.GetTextureOffset("_Stripes").x, 2.0f, 1e-5f);
}

}  // namespace
}  // namespace Zorvikon::Testing
