// The fill bound: the mesh's top and bottom on the material once, the fill every frame;
// a material the renderer does not have, or no renderer, leaves it doing nothing.
#include <memory>

#include "engine/render/mesh_renderer.h"
#include "tests/support/engine_fixture.h"
#include "visuals/behaviour_set_shader_fill_bound.h"

namespace Zorvikon::Testing {
namespace {

using SetShaderFillBoundTest = EngineTest;

// Puts the component on a bottle and reads back the floats it leaves on the renderer's material.
// The first test follows a valid setup through changes of the fill; the second makes the material
// unreachable in three ways.
TEST_F(SetShaderFillBoundTest, TellsTheMaterialTheMeshBoundsAndTheFill)
{
    Object& bottle = engine().CreateObject("Bottle");
    auto& renderer = bottle.AddComponent<MeshRenderer>();
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{0, -0.4f, 0}, {1, 1.6f, 0}, {0, 0.2f, 1}};
    // The bounds come from the vertices, so they are computed after these are set: the highest y
    // is 1.6 and the lowest -0.4.
    mesh->RecalculateBounds();
    renderer.customMesh = mesh;
    auto& fill = bottle.AddComponent<Behaviour_SetShaderFillBound>();
    Frames(1);
    EXPECT_FLOAT_EQ(renderer.material.GetFloat("_ObjectHeight"), 1.6f);
    EXPECT_FLOAT_EQ(renderer.material.GetFloat("_BottomOffSet"), -0.4f);
    // No fill has been set yet, so this is the component's default.
    EXPECT_FLOAT_EQ(renderer.material.GetFloat("_Fill"), 0.5f);
    for (float level : {0.0f, 0.8f, 1.0f}) {
        fill._fill = level;
        Frames(1);
        EXPECT_FLOAT_EQ(renderer.material.GetFloat("_Fill"), level);
    }
}

TEST_F(SetShaderFillBoundTest, AMaterialTheRendererDoesNotHaveIsAnError)
{
    // The renderer offers position 0 only, so 1 and -1 both miss; the last case has a valid
    // position but no renderer.
    const struct {
        bool renderer;
        int index;
    } cases[] = {{true, 1}, {true, -1}, {false, 0}};
    for (const auto& c : cases) {
        Object& bottle = engine().CreateObject("Bottle");
        MeshRenderer* renderer = c.renderer ? &bottle.AddComponent<MeshRenderer>() : nullptr;
        // Inactive until the index is set, so that the component starts with the index of this
        // case.
        bottle.SetActive(false);
        bottle.AddComponent<Behaviour_SetShaderFillBound>()._materialIndex = c.index;
        bottle.SetActive(true);
        Frames(2);
        if (renderer) {
            EXPECT_FALSE(renderer->material.HasFloat("_Fill"));
        }
    }
    // Three bottles ran for two frames each, so three errors mean one per bottle and not one per
    // frame.
    EXPECT_EQ(log.CountOf(LogLevel::Error), 3u);
}

}  // namespace
}  // namespace Zorvikon::Testing
