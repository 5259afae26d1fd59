// The throw's parabola: its launch velocity lands on the target, its points at the asked
// resolution, a stop at what is in the way, and a flight time of nothing.
#include "engine/render/line_renderer.h"
#include "movement/behaviour_projectile_parabola.h"
#include "tests/movement/movement_fixture.h"
#include "tests/support/glm_expect.h"

namespace Zorvikon::Testing {
namespace {

// Checks the parabola from a hand at (0, 1, 0) to a target at (6, 0, 0) in two ways.
// InitialVelocity and PositionAt are asked directly, without a frame, while the trajectory is read
// only after a frame has run. SetUp fixes the flight at 1 second, so x in units is 6 times the
// time, and tests needing another time change the fields themselves.
class ProjectileParabolaTest : public MovementTest {
protected:
    Object& start = Character({0, 1, 0}, "hand");
    Object& target = Character({6, 0, 0}, "target");
    Object& thrower = Character({0, 0, 0}, "thrower");
    // Members initialise in declaration order, so this must stay below thrower, which it is added
    // to.
    Behaviour_ProjectileParabola& parabola = thrower.AddComponent<Behaviour_ProjectileParabola>();

    void SetUp() override
    {
        parabola.SetStartPoint(&start);
        parabola.SetTarget(&target);
        parabola._useFixedTime = true;
        parabola._flightTime = 1.0f;
    }
};

TEST_F(ProjectileParabolaTest, TheLaunchVelocityLandsOnTheTargetInTheFlightTime)
{
    const glm::vec3 velocity = parabola.InitialVelocity();
    // Upwards: a drop of 1 over 1 second, plus half of gravity times that second, -1 + 4.905 =
    // 3.905.
    ExpectNear(velocity, {6, -1.0f + 0.5f * 9.81f, 0}, 1e-5f);
    ExpectNear(parabola.PositionAt(1.0f), target.transform().Position(), 1e-5f);
    parabola._useFixedTime = false;
    parabola._parabolaDivider = std::sqrt(37.0f) / 2.0f;  // the distance over it: 2 seconds
    ExpectNear(parabola.PositionAt(2.0f), target.transform().Position(), 1e-4f);
}

TEST_F(ProjectileParabolaTest, ResolutionThreeMakesTheStartTwoInnerPointsAndTheTarget)
{
    auto& line = thrower.AddComponent<LineRenderer>();
    parabola._lineRenderer = &line;
    parabola._useLineRenderer = true;
    Frames(1);
    const std::vector<glm::vec3> expected = {
        {0, 1, 0}, parabola.PositionAt(1.0f / 3.0f), parabola.PositionAt(2.0f / 3.0f), {6, 0, 0}};
    ASSERT_EQ(parabola.trajectory().size(), 4u);
    for (std::size_t i = 0; i < expected.size(); ++i) ExpectNear(parabola.trajectory()[i], expected[i], 1e-5f);
    // Compared without a tolerance: the renderer must hold the very points of the trajectory.
    EXPECT_EQ(line.points, parabola.trajectory());
}

TEST_F(ProjectileParabolaTest, AColliderInTheWayEndsThePathAtItsSurface)
{
    parabola._StopOnCollision = true;
    parabola._parabolaResolution = 6;
    Add("wall", {2.3f, 0, 0}).SetSize({1, 10, 10});  // its near face at x = 1.8
    Frames(1);
    const std::vector<glm::vec3>& path = parabola.trajectory();
    // Six steps of a 1 second flight put points at x = 1, 2 and so on. The stretch from 1 to 2
    // crosses the wall at 1.8, so the hit replaces the second point.
    ASSERT_EQ(path.size(), 3u);  // start, the first point, the hit: fewer than six, no target
    EXPECT_NEAR(path.back().x, 1.8f, 1e-3f);
}

TEST_F(ProjectileParabolaTest, NoFlightTimeMeansNoPathAndNeverANumberThatIsNot)
{
    struct Case {
        const char* name;
        bool fixed;
        float time;
        float divider;
        glm::vec3 targetAt;
    };
    // The last two take the time as distance over divider: a division by 0, then 0 / 2 = 0.
    const Case cases[] = {
        {"a fixed time of 0", true, 0.0f, 1.0f, {6, 0, 0}},
        {"a negative time", true, -1.0f, 1.0f, {6, 0, 0}},
        {"a divider of 0", false, 1.0f, 0.0f, {6, 0, 0}},
        {"the target on the start", false, 1.0f, 2.0f, {0, 1, 0}},
    };
    // All cases share one parabola, so each sets every field and inherits nothing from the one
    // before.
    for (const Case& test : cases) {
        parabola._useFixedTime = test.fixed;
        parabola._flightTime = test.time;
        parabola._parabolaDivider = test.divider;
        target.transform().SetPosition(test.targetAt);
        Frames(1);
        EXPECT_EQ(parabola.InitialVelocity(), glm::vec3(0.0f)) << test.name;
        // The path falls back to just start and target, even where both are the same point.
        EXPECT_EQ(parabola.trajectory(), (std::vector<glm::vec3>{{0, 1, 0}, test.targetAt})) << test.name;
    }
}

}  // namespace
}  // namespace Zorvikon::Testing
