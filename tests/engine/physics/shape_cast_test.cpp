// Shape casts and penetration: where a moving shape first meets a surface, which surfaces
// and colliders it passes, and the way out of what it overlaps.
#include "engine/physics/collider.h"
#include "tests/engine/physics/physics_fixture.h"
#include "tests/support/glm_expect.h"

namespace Zorvikon::Testing {
namespace {

class ShapeCastTest : public PhysicsTest {
protected:
    static ColliderShape Ball(float radius)
    {
        ColliderShape shape;
        shape.kind = ColliderShape::Kind::Sphere;
        shape.radius = radius;
        return shape;
    }
    const glm::quat upright{1, 0, 0, 0};
};

TEST_F(ShapeCastTest, ACastStopsWhereTheShapeFirstTouchesAndNamesWhatItMet)
{
    BoxCollider& wall = Add("wall", {5, 0, 0});  // its face at x = 4.5
    Add("behind", {8, 0, 0});
    RaycastHit hit;
    ASSERT_TRUE(world().ShapeCast(Ball(0.5f), {0, 0, 0}, {10, 0, 0}, upright, hit));
    EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
    ExpectNear(hit.normal, {-1, 0, 0}, 1e-3f);
    ExpectNear(hit.point, {4.5f, 0, 0}, 1e-2f);
    EXPECT_EQ(hit.collider, &wall);
    EXPECT_FALSE(world().ShapeCast(Ball(0.5f), {0, 0, 0}, {3, 0, 0}, upright, hit));  // short of it
}

TEST_F(ShapeCastTest, ACastPassesWhatItLeavesSlidesAlongOrIsToldToIgnore)
{
    BoxCollider& floor = Add("floor", {0, -0.5f, 0});
    floor.SetSize({20, 1, 20});
    Object& self = engine().CreateObject("self");
    Add("own part", {3, 0.5f, 0}, &self);
    Add("zone", {6, 0.5f, 0}).SetTrigger(true);
    RaycastHit hit;
    // Resting on the floor: along it and up from it meet nothing.
    EXPECT_FALSE(world().ShapeCast(Ball(0.5f), {0, 0.5f, 0}, {0, 3, 0}, upright, hit));
    EXPECT_FALSE(world().ShapeCast(Ball(0.5f), {0, 0.5f, 0}, {2, 0.5f, 0}, upright, hit));
    // Its own colliders and, when asked, triggers are not met.
    EXPECT_FALSE(world().ShapeCast(Ball(0.4f), {0, 0.5f, 0}, {8, 0.5f, 0}, upright, hit, LayerMask::Everything(),
                                   QueryTriggers::Ignore, &self));
    ASSERT_TRUE(world().ShapeCast(Ball(0.4f), {0, 0.5f, 0}, {8, 0.5f, 0}, upright, hit, LayerMask::Everything(),
                                  QueryTriggers::Collide, &self));
    EXPECT_EQ(hit.collider->object().Name(), "zone");
}

TEST_F(ShapeCastTest, PenetrationIsTheWayOutOfEverySolidOverlapped)
{
    Add("left", {-0.8f, 0, 0});   // overlaps a ball of 0.5 at the origin by 0.2 from the left
    Add("below", {0, -0.9f, 0});  // and by 0.1 from below
    Add("zone", {0, 0, 0}).SetTrigger(true);
    ExpectNear(world().ComputePenetration(Ball(0.5f), {0, 0, 0}, upright), {0.2f, 0.1f, 0}, 2e-3f);
    ExpectNear(world().ComputePenetration(Ball(0.5f), {0, 3, 0}, upright), {0, 0, 0}, 0.0f);
}

}  // namespace
}  // namespace Zorvikon::Testing
