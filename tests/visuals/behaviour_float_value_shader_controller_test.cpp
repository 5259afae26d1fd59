// A named material float tweened to new values, the event told before the value arrives,
// on the material of the first renderer below when none is given.
#include "engine/render/mesh_renderer.h"
#include "tests/support/engine_fixture.h"
#include "visuals/behaviour_float_value_shader_controller.h"

namespace Zorvikon::Testing {
namespace {

using FloatValueShaderControllerTest = EngineTest;

TEST_F(FloatValueShaderControllerTest, TheEventComesFirstAndTheValueAfterTheTween)
{
    Object& gauge = engine().CreateObject("Gauge");
    Object& look = engine().CreateObject("Look", &gauge);
    auto& renderer = look.AddComponent<MeshRenderer>();
    renderer.material.SetFloat("_Fill", 0.2f);
    auto& controller = gauge.AddComponent<Behaviour_FloatValueShaderController>();
    controller._valueName = "_Fill";
    controller._updateTweenTime = 0.5f;
    float seen = -1.0f;
    controller.onFillValueUpdated.AddListener([&] { seen = renderer.material.GetFloat("_Fill"); });
    Frames(1);
    controller.UpdateFillValue(0.9f);
    EXPECT_FLOAT_EQ(seen, 0.2f);  // told before anything moved
    Frames(3, 0.1f);
    const float midway = renderer.material.GetFloat("_Fill");
    EXPECT_GT(midway, 0.2f);
    EXPECT_LT(midway, 0.9f);
    Frames(4, 0.1f);
    EXPECT_FLOAT_EQ(renderer.material.GetFloat("_Fill"), 0.9f);
}

TEST_F(FloatValueShaderControllerTest, WithoutAMaterialItSaysSoAndTellsNobody)
{
    auto& controller = engine().CreateObject("Bare").AddComponent<Behaviour_FloatValueShaderController>();
    int told = 0;
    controller.onFillValueUpdated.AddListener([&] { ++told; });
    Frames(1);
    controller.UpdateFillValue(1.0f);
    EXPECT_EQ(told, 0);
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "has no material"), 1u);
}

}  // namespace
}  // namespace Zorvikon::Testing
