// The timed event: its list raised the time after each enabling.
#include "blocks/behaviour_timed_event.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {
namespace {

using TimedEventTest = EngineTest;

TEST_F(TimedEventTest, EachEnablingRaisesTheListOnceTheTimeAfter)
{
    Object& alarm = engine().CreateObject("alarm");
    alarm.SetActive(false);
    auto& timed = alarm.AddComponent<Behaviour_TimedEvent>();
    timed.SetTimeToCall(0.5f);
    int raised = 0;
    timed._event.AddAuthored([&raised] { ++raised; });
    alarm.SetActive(true);
    Frames(1, 0.2f);
    timed.SetEnabled(false);
    timed.SetEnabled(true);  // a second call, due 0.5 s from now
    Frames(1, 0.2f);
    EXPECT_EQ(raised, 0);
    Frames(1, 0.2f);  // 0.6 s: the first
    EXPECT_EQ(raised, 1);
    Frames(1, 0.2f);  // 0.8 s: the second
    EXPECT_EQ(raised, 2);
    Frames(5, 0.2f);
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(timed.timeToCall(), 0.5f);
}

}  // namespace
}  // namespace Zorvikon::Testing
