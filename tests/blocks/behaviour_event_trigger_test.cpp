// The event trigger: phases to lists, the layer and tag filter, authored listeners only,
// and delayed raises, one per report.
#include "blocks/behaviour_event_trigger.h"
#include "tests/blocks/blocks_fixture.h"

namespace Zorvikon::Testing {
namespace {

class EventTriggerTest : public BlocksTest {
protected:
    Behaviour_EventTrigger& trigger = TriggerBox("door").object().AddComponent<Behaviour_EventTrigger>();
    int entered = 0;
    int stayed = 0;
    int exited = 0;

    void SetUp() override
    {
        trigger.onTriggerEnter.AddAuthored([this] { ++entered; });
        trigger.onTriggerStay.AddAuthored([this] { ++stayed; });
        trigger.onTriggerExit.AddAuthored([this] { ++exited; });
    }
};

TEST_F(EventTriggerTest, EachPhaseRaisesItsListForObjectsThatPassTheFilter)
{
    struct Case {
        const char* name;
        int layer;
        const char* tag;
        bool raises;
    };
    trigger._layers = LayerMask::Of({2, 3});
    trigger._tag = "Player";
    const Case cases[] = {
        {"tagged, on a layer of the mask", 3, "Player", true},
        {"on a layer of the mask, tagged otherwise", 2, "Enemy", false},
        {"tagged, on another layer", 5, "Player", false},
    };
    for (const Case& test : cases) {
        entered = stayed = exited = 0;
        Object& mover = Mover(test.name, {0, 10, 0}, test.layer, test.tag);
        Enter(mover);
        Steps(3);
        Leave(mover);
        Steps(1);
        const int raised = test.raises ? 1 : 0;
        EXPECT_EQ(entered, raised) << test.name;
        EXPECT_EQ(stayed, 2 * raised) << test.name;
        EXPECT_EQ(exited, raised) << test.name;
    }
    trigger._tag.clear();
    entered = 0;
    Object& any = Mover("any tag", {0, 10, 0}, 2, "Crate");
    Enter(any);
    Steps(1);
    EXPECT_EQ(entered, 1);
}

TEST_F(EventTriggerTest, CollisionsRaiseTheSameListsAsTriggerPhases)
{
    trigger.GetComponent<BoxCollider>()->SetTrigger(false);
    Rigidbody& ball = Body<SphereCollider>("ball", {0, 1.2f, 0});
    Steps(20);
    EXPECT_EQ(entered, 1);
    EXPECT_GT(stayed, 0);
    ball.AddForce({0, 10, 0}, ForceMode::VelocityChange);
    Steps(5);
    EXPECT_EQ(exited, 1);
}

TEST_F(EventTriggerTest, ListenersAddedAtRunTimeAloneRaiseNothing)
{
    Behaviour_EventTrigger& bare = TriggerBox("bare", {20, 0, 0}).object().AddComponent<Behaviour_EventTrigger>();
    int heard = 0;
    bare.onTriggerEnter.AddListener([&heard] { ++heard; });
    Object& mover = Mover("mover");
    mover.transform().SetPosition({20, 0, 0});
    Steps(2);
    EXPECT_EQ(heard, 0);
}

TEST_F(EventTriggerTest, ADelayRaisesEveryReportOnItsOwnThatMuchLater)
{
    // Reports come every 0.02 s; a delay of 0.49 s lands each raise between two steps.
    trigger._delay = 0.49f;
    Object& first = Mover("first");
    Object& second = Mover("second", {0, 20, 0});
    Enter(first);
    Steps(5);  // the first's enter and four stays are on their way
    Enter(second);
    Leave(first);
    Steps(1);
    EXPECT_EQ(entered + stayed + exited, 0);
    Steps(20);  // 0.5 s after the first enter
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(stayed, 0);
    Steps(5);  // 0.5 s after the second's enter and the first's exit
    EXPECT_EQ(entered, 2);
    EXPECT_EQ(stayed, 4);
    EXPECT_EQ(exited, 1);
}

}  // namespace
}  // namespace Zorvikon::Testing
