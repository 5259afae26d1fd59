// The liquid wobble: still where it starts, tilted by moves and turns within its limit,
// settling back, and never NaN across frames without time.
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/render/mesh_renderer.h"
#include "tests/support/engine_fixture.h"
#include "visuals/behaviour_control_liquid_shader_wobble.h"

namespace Zorvikon::Testing {
namespace {

class LiquidWobbleTest : public EngineTest {
protected:
    LiquidWobbleTest()
    {
        Object& bottle = engine().CreateObject("Bottle");
        // Away from the origin, so a first move measured from zero instead of from this place
        // would show as a wobble.
        bottle.transform().SetPosition({4, 1, -3});
        renderer = &bottle.AddComponent<MeshRenderer>();
        wobble = &bottle.AddComponent<Behaviour_ControlLiquidShaderWobble>();
    }

    float WobbleX() const { return renderer->material.GetFloat("_WobbleX"); }
    float WobbleZ() const { return renderer->material.GetFloat("_WobbleZ"); }
    Transform& bottle() const { return renderer->transform(); }

    MeshRenderer* renderer = nullptr;
    Behaviour_ControlLiquidShaderWobble* wobble = nullptr;
};

TEST_F(LiquidWobbleTest, AContainerLeftAloneStaysStillWhereverItStarts)
{
    float largest = 0.0f;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        // Keeps the peak of all frames, as a jolt that had settled by the end would otherwise go
        // unseen.
        largest = std::max({largest, std::abs(WobbleX()), std::abs(WobbleZ())});
    }
    // Shows that the component did write the value, so the zero below is its result.
    EXPECT_TRUE(renderer->material.HasFloat("_WobbleX"));
    EXPECT_EQ(largest, 0.0f);
}

TEST_F(LiquidWobbleTest, MovingTiltsTheSurfaceWithinItsLimitAndItSettlesBack)
{
    float largest = 0.0f;
    for (int i = 0; i < 30; ++i) {  // half a second of a fast slide along x
        // 0.2 a frame is 12 units a second, 6 units over the whole loop.
        bottle().SetPosition(bottle().Position() + glm::vec3(0.2f, 0, 0));
        Frames(1);
        largest = std::max(largest, std::abs(WobbleX()));
        EXPECT_LE(std::abs(WobbleX()), 30 * wobble->_maxWobble);
    }
    // With the bound in the loop, the peak lies above one and at most at thirty times _maxWobble.
    EXPECT_GT(largest, wobble->_maxWobble);
    EXPECT_EQ(WobbleZ(), 0.0f);
    Frames(600);  // ten still seconds
    // Measured against the peak: after a peak of 0.5 the rest must be below 0.005.
    EXPECT_LT(std::abs(WobbleX()), 0.01f * largest);
}

TEST_F(LiquidWobbleTest, TurningTiltsItToo)
{
    for (int i = 0; i < 30; ++i) {
        // Multiplied from the left, each step turns about the world's z axis; thirty steps make 60
        // degrees.
        bottle().SetRotation(glm::angleAxis(glm::radians(2.0f), glm::vec3(0, 0, 1)) * bottle().Rotation());
        Frames(1);
        EXPECT_LE(std::abs(WobbleX()), 30 * wobble->_maxWobble);
    }
    EXPECT_NE(WobbleX(), 0.0f);
}

TEST_F(LiquidWobbleTest, FramesWithoutTimeLeaveItFinite)
{
    // A jolt on both axes first, so time stops while a wobble is under way.
    bottle().SetPosition(bottle().Position() + glm::vec3(1, 0, 1));
    Frames(5);
    // The bottle goes on moving while no time passes, so a speed taken as distance over time would
    // divide by zero.
    engine().time().SetTimeScale(0.0f);
    for (int i = 0; i < 5; ++i) {
        bottle().SetPosition(bottle().Position() + glm::vec3(0.5f, 0, 0));
        Frames(1);
        EXPECT_TRUE(std::isfinite(wobble->wobbleAmountX()));
        EXPECT_TRUE(std::isfinite(wobble->wobbleAmountZ()));
    }
    // A NaN kept in the component's state would outlast the pause, so the material is checked
    // again once time runs.
    engine().time().SetTimeScale(1.0f);
    Frames(10);
    EXPECT_TRUE(std::isfinite(WobbleX()));
    EXPECT_TRUE(std::isfinite(WobbleZ()));
    EXPECT_EQ(log.CountOf(LogLevel::Warning), 0u);
}

}  // namespace
}  // namespace Zorvikon::Testing
