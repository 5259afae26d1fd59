// Feeding a progression from what stands in range: the tick rate, the tag and the layer,
// the first check after the saved total is loaded, and nothing at the level cap.
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/saved_int64.h"
#include "progression/behaviour_progression_trigger.h"
#include "tests/progression/progression_fixture.h"
#include "tests/support/device_settings.h"

namespace Zorvikon::Testing {
namespace {

using Progression::Behaviour_ProgressionTrigger;

// Puts a ball near a trigger and counts what the trigger feeds to its progression. MakeTrigger
// builds both with a range of 1 around the origin, and Visitor adds the ball with the tag and
// layer under test. Frames last exactly one tick interval, so each frame gives the trigger one
// check, worth 5 progress and one `ticks` when it feeds. The first check already comes in the
// first frame, after the saved total is loaded.
constexpr int kVisitorLayer = 8;
constexpr float kTick = 0.1f;

class ProgressionTriggerTest : public ProgressionTest {
protected:
    ProgressionTriggerTest() { Restart(device.Open()); }

    // The progression and its trigger at the origin, made in one build.
    Behaviour_ProgressionTrigger& MakeTrigger(std::shared_ptr<Data_LevelProgressList> list = LevelList({100}))
    {
        // One scope for progression and trigger, so the trigger is not started before its
        // progression and settings are assigned.
        Engine::BuildScope build(engine());
        xp = &MakeProgression("XP", std::move(list));
        auto& trigger = engine().CreateObject("Trigger").AddComponent<Behaviour_ProgressionTrigger>();
        trigger._progression = *xp;
        trigger._tag = "Player";
        trigger._layer = LayerMask::Of({kVisitorLayer});
        trigger._range = 1.0f;
        trigger._tickRate = kTick;
        trigger._progressPerTick = 5;
        trigger.OnTick.AddAuthored([this] { ++ticks; });
        return trigger;
    }
    // A ball of radius 0.5 at x, tagged and on a layer.
    Object& Visitor(float x, const std::string& tag = "Player", int layer = kVisitorLayer)
    {
        Object& visitor = engine().CreateObject("Visitor");
        visitor.transform().SetPosition({x, 0.0f, 0.0f});
        visitor.SetTag(tag);
        visitor.SetLayer(layer);
        // Distance is judged by the collider, not the object's centre: with radius 0.5 and range
        // 1, a ball reaches in as long as its centre is nearer than 1.5.
        visitor.AddComponent<SphereCollider>();
        return visitor;
    }

    DeviceSettings device;
    Behaviour_Progression* xp = nullptr;
    int ticks = 0;
};

TEST_F(ProgressionTriggerTest, FeedsEveryTickWhileATaggedVisitorOnTheLayerIsInRange)
{
    struct Case {
        const char* what;
        float x;
        const char* tag;
        int layer;
        bool feeds;
    };
    // At 1.2 the ball's near side is at 0.7, inside the range; at 1.8 it is at 1.3, outside. The
    // other two rows stand at the centre, so only the tag or the layer can keep them out.
    for (const Case& c : std::vector<Case>{{"in range", 1.2f, "Player", kVisitorLayer, true},
                                           {"out of range", 1.8f, "Player", kVisitorLayer, false},
                                           {"untagged", 0.0f, "Untagged", kVisitorLayer, false},
                                           {"on another layer", 0.0f, "Player", 3, false}}) {
        // Started without opening the device, so the 20 fed in the first row cannot reappear in
        // the rows that expect 0.
        Restart();
        ticks = 0;
        MakeTrigger();
        Visitor(c.x, c.tag, c.layer);
        Frames(4, kTick);
        // Four frames, four checks of 5 each. The progression must stay at 0 in the rows that do
        // not feed.
        EXPECT_EQ(xp->_totalProgress, c.feeds ? 20 : 0) << c.what;
        EXPECT_EQ(ticks, c.feeds ? 4 : 0) << c.what;
    }
}

TEST_F(ProgressionTriggerTest, AnyObjectCountsWithoutATag)
{
    Behaviour_ProgressionTrigger& trigger = MakeTrigger();
    // An empty tag switches the tag test off; the visitor still stands on the layer the trigger
    // looks for.
    trigger._tag.clear();
    Visitor(0.0f, "Untagged");
    Frames(2, kTick);
    EXPECT_EQ(ticks, 2);
}

TEST_F(ProgressionTriggerTest, TheFirstCheckAddsToTheSavedTotal)
{
    SetInt64(*device.Open(), "PRG_XP", 50);
    Restart(device.Open());
    MakeTrigger();
    Visitor(0.0f);
    Frames(1, kTick);
    EXPECT_EQ(ticks, 1) << "checked in the frame it was enabled";
    // 50 saved + 5 fed. A check made ahead of the load would have to leave that 50 intact as well.
    EXPECT_EQ(xp->_totalProgress, 55);
}

TEST_F(ProgressionTriggerTest, StopsWhenDisabledAndGoesOnWhenEnabledAgain)
{
    Behaviour_ProgressionTrigger& trigger = MakeTrigger();
    Visitor(0.0f);
    Frames(2, kTick);
    trigger.SetEnabled(false);
    Frames(3, kTick);
    EXPECT_EQ(ticks, 2);
    // The three frames spent disabled are not made up for: the next frame gives one tick, not
    // four.
    trigger.SetEnabled(true);
    Frames(1, kTick);
    EXPECT_EQ(ticks, 3);
}

TEST_F(ProgressionTriggerTest, AtTheLevelCapNothingIsFedAndNoTickRaised)
{
    // The first tick brings the total to 5, which is level 2 and also the cap. The three frames
    // after it neither feed nor raise OnTick.
    MakeTrigger(LevelList({5, 10}, LevelProgressAutoType::NONE, 2));
    Visitor(0.0f);
    Frames(4, kTick);
    EXPECT_EQ(xp->progressLevel(), 2);
    EXPECT_EQ(xp->_totalProgress, 5);
    EXPECT_EQ(ticks, 1);
}

TEST_F(ProgressionTriggerTest, WithoutAProgressionItWarnsOnceAndTicksNot)
{
    Behaviour_ProgressionTrigger& trigger = MakeTrigger();
    // Taken away before the first frame, so each of the three checks finds nothing to feed, yet
    // the warning is logged once.
    trigger._progression = {};
    Visitor(0.0f);
    Frames(3, kTick);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(log.Count(LogLevel::Warning, "The progression trigger on \"Trigger\" has no progression to feed."), 1u);
}

}  // namespace
}  // namespace Zorvikon::Testing
