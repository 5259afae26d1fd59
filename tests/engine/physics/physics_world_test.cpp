// The physics world: closest hits with their details, masks and triggers, overlaps in both
// forms, placements synced before every query, bodies, and one step per fixed step.
#include <array>
#include <cstdlib>
#include <new>

#include <glm/gtc/quaternion.hpp>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/glm_expect.h"

// Counts the allocations made while a test asks for it.
namespace {
// Raised only around the calls under test, so what the engine and the test framework allocate
// elsewhere is not counted.
bool countingAllocations = false;
int allocations = 0;
}  // namespace

// The replacements pair malloc with free themselves, which the compiler cannot see.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size)
{
    // This replaces the operator for the whole test program. The standard array form calls it too,
    // so vectors and arrays are both counted; over-aligned types use another overload and are not.
    if (countingAllocations) ++allocations;
    // malloc may answer a request for 0 bytes with null, which would look like running out of
    // memory here, so at least one byte is asked for.
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
#pragma GCC diagnostic pop

namespace Zorvikon::Testing {
namespace {

class PhysicsWorldTest : public EngineTest {
protected:
    // The fixture leaves out Install, so the world answers queries but takes no steps until a test
    // installs it.
    PhysicsWorld& world() { return PhysicsWorld::Of(engine()); }

    // The position is in world space even under a parent: a wheel put at z = 5 below a cart at z =
    // 5 stays at 5. Place and layer are set before the collider is added, so it joins the world
    // with both in effect.
    template <class C = BoxCollider>
    C& Add(const char* name, glm::vec3 position, int layer = 0, Object* parent = nullptr)
    {
        Object& object = engine().CreateObject(name, parent);
        object.transform().SetPosition(position);
        object.SetLayer(layer);
        return object.AddComponent<C>();
    }

    // Straight along +z from the origin.
    const Ray forward{{0, 0, 0}, {0, 0, 1}};
};

TEST_F(PhysicsWorldTest, RaycastReportsTheClosestHitWithItsDetails)
{
    // Added first though it lies behind, so a query returning the first collider it meets instead
    // of the closest would fail.
    Add("far", {0, 0, 10});
    BoxCollider& near = Add("near", {0, 0, 5});
    RaycastHit hit;
    ASSERT_TRUE(world().Raycast(forward, hit));
    EXPECT_EQ(hit.collider, &near);
    ExpectNear(hit.point, {0, 0, 4.5f});
    ExpectNear(hit.normal, {0, 0, -1});
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_EQ(hit.transform, &near.transform());
    // The near face is at 5 - 0.5 = 4.5, just past this limit.
    EXPECT_FALSE(world().Raycast(forward, hit, 4.0f));
    EXPECT_FALSE(world().Raycast(Ray({0, 0, 0}, {0, 0, -1}), hit));
    // A ray without a direction hits nothing, rather than failing on the division by its length.
    EXPECT_FALSE(world().Raycast(Ray({0, 0, 0}, {0, 0, 0}), hit));
}

TEST_F(PhysicsWorldTest, EachShapeIsHitAtItsSurface)
{
    struct Case {
        const char* name;
        float distance;
    };
    SphereCollider& sphere = Add<SphereCollider>("sphere", {0, 0, 5});
    sphere.SetRadius(1.0f);
    RaycastHit hit;
    ASSERT_TRUE(world().Raycast(forward, hit));
    EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
    engine().Destroy(sphere.object());
    // Lets the destroyed sphere go before the capsule takes its place.
    Frames(1);

    CapsuleCollider& lying = Add<CapsuleCollider>("capsule", {0, 0, 5});
    lying.SetDirection(2);  // along the ray: its round end, half the height away
    lying.SetHeight(4.0f);
    ASSERT_TRUE(world().Raycast(forward, hit));
    EXPECT_NEAR(hit.distance, 3.0f, 1e-3f);
    lying.SetDirection(0);  // across the ray: its side, one radius away
    ASSERT_TRUE(world().Raycast(forward, hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    // Only 0, 1 and 2 name an axis. Any other value is refused with a warning and the last good
    // one stays.
    lying.SetDirection(3);
    EXPECT_EQ(lying.Direction(), 0);
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "not 3"), 1u);
}

TEST_F(PhysicsWorldTest, MasksSkipLayersAndTriggersCanBeLeftOut)
{
    // The nearest of the three, on a layer none of the masks below contain: it would win each
    // query if masks were ignored.
    Add("near", {0, 0, 3}, 8);
    BoxCollider& trigger = Add("trigger", {0, 0, 6}, 2);
    trigger.SetTrigger(true);
    BoxCollider& far = Add("far", {0, 0, 9}, 2);
    RaycastHit hit;
    // Triggers are hit unless the query says otherwise, so the closer trigger hides the solid box
    // behind it.
    ASSERT_TRUE(world().Raycast(forward, hit, kUnlimited, LayerMask::Of({2})));
    EXPECT_EQ(hit.collider, &trigger);
    ASSERT_TRUE(world().Raycast(forward, hit, kUnlimited, LayerMask::Of({2}), QueryTriggers::Ignore));
    EXPECT_EQ(hit.collider, &far);
    EXPECT_FALSE(world().Raycast(forward, hit, kUnlimited, LayerMask::Of({5})));
}

TEST_F(PhysicsWorldTest, ARayStartingInsideAColliderPassesOutOfIt)
{
    // The origin lies inside this box, the ball and the capsule alike. None may be reported,
    // neither at distance 0 nor where the ray leaves it.
    Add("around", {0, 0, 0});
    BoxCollider& beyond = Add("beyond", {0, 0, 5});
    Add<SphereCollider>("ball", {0, 0, 0}).SetRadius(2.0f);
    Add<CapsuleCollider>("capsule", {0, 0, 0});
    RaycastHit hit;
    ASSERT_TRUE(world().Raycast(forward, hit));
    EXPECT_EQ(hit.collider, &beyond);
}

// No frame runs between a change and the query after it, so each query has to bring the colliders
// up to date by itself.
TEST_F(PhysicsWorldTest, QueriesSeeEveryChangeMadeSinceTheLastOneAtOnce)
{
    Object& parent = engine().CreateObject("parent");
    BoxCollider& box = Add("box", {0, 5, 5});
    RaycastHit hit;
    EXPECT_FALSE(world().Raycast(forward, hit));
    box.transform().SetPosition({0, 0, 5});
    ASSERT_TRUE(world().Raycast(forward, hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    box.SetSize({3, 3, 3});
    ASSERT_TRUE(world().Raycast(forward, hit));
    EXPECT_NEAR(hit.distance, 3.5f, 1e-3f);
    // The offset moves the centre to z = 6, and half the size is now 1.5, so the face is at 4.5.
    box.SetCenter({0, 0, 1});
    ASSERT_TRUE(world().Raycast(forward, hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    box.object().SetParent(&parent, false);  // keeps its local pose under the parent
    // Scaling the parent scales both the box's offset from it and its size: the centre goes from 6
    // to 12 and the half size from 1.5 to 3.
    parent.transform().SetLocalScale({2, 2, 2});
    ASSERT_TRUE(world().Raycast(forward, hit));
    EXPECT_NEAR(hit.distance, 9.0f, 1e-3f);  // centre (0, 0, 12), half size 3
    box.object().SetLayer(6);
    EXPECT_FALSE(world().Raycast(forward, hit, kUnlimited, LayerMask::Of({0})));
    box.SetEnabled(false);
    EXPECT_FALSE(world().Raycast(forward, hit));
    box.SetEnabled(true);
    EXPECT_TRUE(world().Raycast(forward, hit));
    // A destroyed collider leaves the queries at once, like it leaves the frame's calls.
    engine().Destroy(box.object());
    EXPECT_FALSE(world().Raycast(forward, hit));
    Frames(1);
    EXPECT_EQ(world().ColliderCount(), 0u);
}

TEST_F(PhysicsWorldTest, HitsNameTheBodyAColliderBelongsTo)
{
    Object& cart = engine().CreateObject("cart");
    cart.transform().SetPosition({0, 0, 5});
    Rigidbody& body = cart.AddComponent<Rigidbody>();
    BoxCollider& wheel = Add("wheel", {0, 0, 5}, 0, &cart);
    RaycastHit hit;
    ASSERT_TRUE(world().Raycast(forward, hit));
    EXPECT_EQ(hit.collider, &wheel);
    EXPECT_EQ(hit.rigidbody, &body);
    // For a collider under a body the hit gives the body's transform, not that of the collider's
    // own object.
    EXPECT_EQ(hit.transform, &cart.transform());
    EXPECT_EQ(wheel.AttachedRigidbody(), &body);
    cart.transform().SetPosition({0, 0, 8});  // the body carries its colliders
    ASSERT_TRUE(world().Raycast(forward, hit));
    EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);
    // A disabled body no longer owns its colliders, so the hit falls back to the wheel's own
    // transform.
    body.SetEnabled(false);
    ASSERT_TRUE(world().Raycast(forward, hit));
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_EQ(hit.transform, &wheel.transform());
}

TEST_F(PhysicsWorldTest, OverlapSphereFindsWhatItTouchesInJoiningOrder)
{
    BoxCollider& first = Add("first", {0, 0, 0});
    // Its nearest face is at x = 0.7: within reach of a sphere of radius 1 at the origin, not of
    // one of 0.1.
    BoxCollider& trigger = Add("trigger", {1.2f, 0, 0}, 3);
    trigger.SetTrigger(true);
    BoxCollider& third = Add("third", {-1.2f, 0, 0});
    Add("far", {10, 0, 0});
    struct Case {
        glm::vec3 center;
        float radius;
        LayerMask mask;
        QueryTriggers triggers;
        // Compared in order, so the results must come as the colliders joined, not by distance.
        std::vector<Collider*> expected;
    };
    const Case cases[] = {
        {{0, 0, 0}, 0.1f, {}, QueryTriggers::Collide, {&first}},
        {{0, 0, 0}, 1.0f, {}, QueryTriggers::Collide, {&first, &trigger, &third}},
        {{0, 0, 0}, 1.0f, {}, QueryTriggers::Ignore, {&first, &third}},
        {{0, 0, 0}, 1.0f, LayerMask::Of({3}), QueryTriggers::Collide, {&trigger}},
        {{0, 5, 0}, 1.0f, {}, QueryTriggers::Collide, {}},
        {{0, 1.1f, 0}, 0.7f, {}, QueryTriggers::Collide, {&first}},
        {{0, 1.1f, 0}, 0.7f, LayerMask::Nothing(), QueryTriggers::Collide, {}},
    };
    // An empty mask `{}` takes every layer, as the trigger on layer 3 shows, whereas Nothing()
    // takes none. In the sixth case the sphere is 0.6 above the first box's top, within 0.7, but
    // some 0.92 from the others' nearest edges.
    for (const Case& c : cases)
        EXPECT_EQ(world().OverlapSphere(c.center, c.radius, c.mask, c.triggers), c.expected) << c.radius;
}

TEST_F(PhysicsWorldTest, FixedCapacityOverlapsKeepTheEarliestJoinersAndAllocateNothing)
{
    Add("a", {0, 0, 0});
    Add("b", {1, 0, 0});
    Add("c", {-1, 0, 0});
    const std::vector<Collider*> all = world().OverlapSphere({0, 0, 0}, 1.0f);
    ASSERT_EQ(all.size(), 3u);
    std::array<Collider*, 2> two{};
    // The result is the number of slots filled, not of colliders found: three touch, two fit, and
    // the last to join is left out.
    EXPECT_EQ(world().OverlapSphereNonAlloc({0, 0, 0}, 1.0f, two), 2);
    EXPECT_EQ(two[0], all[0]);
    EXPECT_EQ(two[1], all[1]);
    std::array<Collider*, 5> five{};
    EXPECT_EQ(world().OverlapSphereNonAlloc({0, 0, 0}, 1.0f, five), 3);
    EXPECT_EQ(std::vector<Collider*>(five.begin(), five.begin() + 3), all);
    std::array<Collider*, 1> one{};
    countingAllocations = true;
    // The small box spans x from 0.7 to 1.1, so it touches only "b", which starts at 0.5; "a" ends
    // there. That is 1 found, and the sphere finds 3.
    const int found = world().OverlapBoxNonAlloc({0.9f, 0, 0}, {0.2f, 0.2f, 0.2f}, one) +
                      world().OverlapSphereNonAlloc({0, 0, 0}, 1.0f, five);
    // Lowered before the checks, which may allocate on their own account.
    countingAllocations = false;
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(found, 4);
    EXPECT_EQ(one[0], all[1]);
    EXPECT_EQ(world().OverlapSphereNonAlloc({0, 0, 0}, 1.0f, std::span<Collider*>()), 0);
}

TEST_F(PhysicsWorldTest, OverlapBoxFollowsItsOrientation)
{
    BoxCollider& corner = Add("corner", {1.2f, 1.2f, 0});
    corner.SetSize({0.2f, 0.2f, 0.2f});
    // A rod 2 long. Unturned at the origin it reaches only x = 1.0 and y = 0.1, short of the
    // corner box, which begins at 1.1 on both axes.
    const glm::vec3 half{1.0f, 0.1f, 0.1f};
    EXPECT_TRUE(world().OverlapBox({0, 0, 0}, half).empty());
    const glm::quat diagonal = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 0, 1));
    const glm::quat across = glm::angleAxis(glm::radians(-45.0f), glm::vec3(0, 0, 1));
    EXPECT_TRUE(world().OverlapBox({0.7f, 0.7f, 0}, half, across).empty());
    // Turned by 45 degrees, the rod's end reaches 0.7 + 0.707 = 1.41 on both axes and runs through
    // the corner. Turned by -45 it points across that line and misses.
    EXPECT_EQ(world().OverlapBox({0.7f, 0.7f, 0}, half, diagonal), std::vector<Collider*>{&corner});
}

TEST_F(PhysicsWorldTest, TheInstalledWorldStepsOncePerFixedStep)
{
    Add("ground", {0, 0, 0});
    // At 0.02 s a step, this frame is worth two steps and leaves 0.01 s over.
    Frames(1, 0.05f);
    EXPECT_EQ(world().StepCount(), 0);  // not installed: queries only
    PhysicsWorld::Install(engine());
    // Installing twice must not make the world step twice per fixed step.
    PhysicsWorld::Install(engine());
    Frames(1, 0.05f);  // 0.01 s left over from the frame before
    // 0.01 + 0.05 = 0.06 s makes three steps.
    EXPECT_EQ(world().StepCount(), 3);
    Frames(3, 0.01f);
    // Another 0.03 s gives one step, with 0.01 s left waiting.
    EXPECT_EQ(world().StepCount(), 4);
}

}  // namespace
}  // namespace Zorvikon::Testing
