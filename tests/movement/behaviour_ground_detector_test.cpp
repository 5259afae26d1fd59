// The ground detector: a ray down against the ground layers and tag, looked every 0.01 s or
// after the regular updates, and one enter per landing, one exit per leaving.
#include "movement/behaviour_ground_detector.h"
#include "tests/movement/movement_fixture.h"

namespace Zorvikon::Testing {
namespace {

class GroundDetectorTest : public MovementTest {
protected:
    Object& ground = Floor().object();
    Object& feet = Character({0, 0.5f, 0}, "feet");
    // Members are built in the order they are declared, so feet has to stay above the detector
    // that is added to it.
    Behaviour_GroundDetector& detector = feet.AddComponent<Behaviour_GroundDetector>();
    int entered = 0;
    int exited = 0;

    void SetUp() override
    {
        ground.SetLayer(3);
        ground.SetTag("Ground");
        // The feet start at a height of 0.5, within reach of the ray. The tests use 0.9 as just
        // within reach and 3 as well beyond it.
        detector._range = 1.0f;
        detector._groundLayer = LayerMask::Of({3});
        detector.OnGroundEnter.Add([this] { ++entered; });
        detector.OnGroundExit.Add([this] { ++exited; });
    }
};

TEST_F(GroundDetectorTest, EachLandingEntersOnceAndEachLeavingExitsOnce)
{
    // Several looks at the same ground still count as one landing, because the events fire on a
    // change and not on each look.
    Frames(3);
    EXPECT_TRUE(detector.isGrounded());
    EXPECT_EQ(entered, 1);
    for (int round = 0; round < 2; ++round) {
        feet.transform().SetPosition({0, 3, 0});
        Frames(2);
        EXPECT_FALSE(detector.isGrounded());
        feet.transform().SetPosition({0, 0.9f, 0});
        Frames(2);
        EXPECT_TRUE(detector.isGrounded());
    }
    // The first landing and the two rounds make three enters, while only the two rounds leave the
    // ground.
    EXPECT_EQ(entered, 3);
    EXPECT_EQ(exited, 2);
}

TEST_F(GroundDetectorTest, OnlyTheGroundLayerAndTagCount)
{
    struct Case {
        int layer;
        const char* tag;
        bool grounded;
    };
    // An empty tag accepts whatever tag the ground has, but the layer must still match. A tag that
    // is given must match as well, so "Lava" fails even on layer 3.
    const Case cases[] = {
        {3, "", true}, {3, "Ground", true}, {3, "Lava", false}, {5, "", false},
    };
    for (const Case& test : cases) {
        detector._groundLayer = LayerMask::Of({test.layer});
        detector._groundTag = test.tag;
        // Calling the look directly applies the new layer and tag at once, without waiting for the
        // schedule.
        detector.DetectionUpdate();
        EXPECT_EQ(detector.isGrounded(), test.grounded) << test.layer << " " << test.tag;
    }
}

TEST_F(GroundDetectorTest, ItLooksOnItsScheduleOrAfterTheUpdatesAndStopsWhenOff)
{
    detector.SetEnabled(false);
    Frames(3);
    EXPECT_FALSE(detector.isGrounded());
    detector._useLateUpdate = true;
    detector.SetEnabled(true);
    Frames(1);
    EXPECT_TRUE(detector.isGrounded());
    // In late update mode the look follows the regular updates, so no repeating call may be
    // pending beside it.
    EXPECT_FALSE(detector.IsCallPending("DetectionUpdate"));
    detector._useLateUpdate = false;
    // The mode is taken up on enabling, so the detector is switched off and on after the flag
    // changes. Disabling must also cancel the repeating call, as the last check shows.
    detector.SetEnabled(false);
    detector.SetEnabled(true);
    EXPECT_TRUE(detector.IsCallPending("DetectionUpdate"));
    detector.SetEnabled(false);
    EXPECT_FALSE(detector.IsCallPending("DetectionUpdate"));
}

}  // namespace
}  // namespace Zorvikon::Testing
