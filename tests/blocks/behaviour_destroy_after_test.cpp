// Destruction after a time or past a position, and the detachment after a delay.
#include "blocks/behaviour_destroy_after_distance.h"
#include "blocks/behaviour_destroy_after_time.h"
#include "blocks/behaviour_detach_from_parent.h"
#include "engine/handle.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {
namespace {

using DestroyAfterTest = EngineTest;

// Each test gives an object one behaviour, runs frames of a chosen length and looks at whether it
// is gone, switched off or detached. Handles do the looking, since a reference to a destroyed
// object must not be used. Where a delay counts, the object is switched off while its fields are
// set and switched on again afterwards, so that the delay runs with those values.
TEST_F(DestroyAfterTest, AfterItsTimeTheObjectIsDestroyedOrOnlySwitchedOff)
{
    for (bool justDisable : {false, true}) {
        Object& spark = engine().CreateObject("spark");
        const Handle<Object> handle(spark);
        auto& timer = spark.AddComponent<Behaviour_DestroyAfterTime>();
        spark.SetActive(false);
        timer.timeToDestroy = 0.5f;
        timer.justDisable = justDisable;
        spark.SetActive(true);
        // 0.4 s of the 0.5 have passed here; the next frame makes it 0.6.
        Frames(2, 0.2f);
        ASSERT_TRUE(handle.IsAlive());
        EXPECT_TRUE(spark.ActiveSelf());
        Frames(1, 0.2f);
        EXPECT_EQ(handle.IsAlive(), justDisable);
        if (Object* left = handle.Get()) {
            EXPECT_FALSE(left->ActiveSelf());
            engine().Destroy(*left);
            // A frame of no length carries out the destruction without moving the time on.
            Frames(1, 0.0f);
        }
    }
}

TEST_F(DestroyAfterTest, PastItsTargetOnAWatchedAxisTheObjectGoes)
{
    struct Case {
        const char* name;
        glm::vec3 target;
        glm::vec3 step;
        int frames;  // until gone; 0 for never
    };
    // Steps of 2.5 reach 10 in frame 4, and reaching counts as passing. With the target at -10 the
    // first position, -2.5, is already beyond it, whichever way the object moves.
    const Case cases[] = {
        {"moving up x to 10", {10, 0, 0}, {2.5f, 0, 0}, 4},
        {"moving down x", {10, 0, 0}, {-2.5f, 0, 0}, 0},
        {"a target behind it", {-10, 0, 0}, {-2.5f, 0, 0}, 1},
        {"unwatched axes only", {0, 0, 0}, {0, 9, 0}, 0},
    };
    for (const Case& test : cases) {
        Object& shot = engine().CreateObject("shot");
        const Handle<Object> handle(shot);
        shot.transform().SetPosition({0, 0, 0});
        auto& watch = shot.AddComponent<Behaviour_DestroyAfterDistance>();
        watch.targetPosition = test.target;
        int gone = 0;
        // Eight frames cover 20 units along x, twice the way to the target, so an object still
        // alive then counts as never going.
        for (int frame = 1; frame <= 8 && handle.IsAlive(); ++frame) {
            shot.transform().SetPosition(shot.transform().Position() + test.step);
            Frames(1);
            if (!handle.IsAlive()) gone = frame;
        }
        EXPECT_EQ(gone, test.frames) << test.name;
        if (Object* left = handle.Get()) engine().Destroy(*left);
        Frames(1, 0.0f);
    }
}

TEST_F(DestroyAfterTest, ItDetachesAfterTheDelayWhereItIsInTheWorld)
{
    Object& cart = engine().CreateObject("cart");
    cart.transform().SetPosition({5, 0, 0});
    Object& crate = engine().CreateObject("crate", &cart);
    crate.transform().SetLocalPosition({0, 1, 0});
    crate.SetActive(false);
    crate.AddComponent<Behaviour_DetachFromParent>()._delay = 0.3f;
    crate.SetActive(true);
    Frames(1, 0.2f);
    EXPECT_EQ(crate.Parent(), &cart);
    Frames(1, 0.2f);
    EXPECT_EQ(crate.Parent(), nullptr);
    // One up from a cart at x 5 is (5, 1, 0) in the world, and detaching must keep that, not the
    // local (0, 1, 0).
    EXPECT_EQ(crate.transform().Position(), glm::vec3(5, 1, 0));
}

}  // namespace
}  // namespace Zorvikon::Testing
