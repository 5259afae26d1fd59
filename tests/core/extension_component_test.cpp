// When the deferred calls run, and what ends them.
#include <string>
#include <vector>

#include "core/extension_component.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {
namespace {

// The order of calls is recorded here by components that have no link to the running test, which
// is why it is shared at file scope. The fixture empties it before and after each test, so one
// test's notes never reach the next. The other tests count calls in local variables and step the
// engine frame by frame to find the exact frame in which a deferred call runs.
std::vector<std::string> journal;

// Notes its first-frame, per-frame and late calls so deferred calls can be placed among them.
class Marker : public Component {
public:
    explicit Marker(std::string tag) : tag_(std::move(tag)) {}

protected:
    void OnFirstFrame() override { journal.push_back(tag_ + ":first"); }
    void OnLateFrame() override { journal.push_back(tag_ + ":late"); }

private:
    std::string tag_;
};

// Defers a note from its enabling, as components defer their subscriptions.
class DefersOnEnable : public Component {
protected:
    void OnEnabled() override
    {
        Extension_Component::DoOnNextFrame(*this, [] { journal.push_back("deferred"); });
    }
};

class ExtensionComponentTest : public EngineTest {
protected:
    ExtensionComponentTest() { journal.clear(); }
    ~ExtensionComponentTest() override { journal.clear(); }

    Component& MakeComponent(const char* name = "owner")
    {
        // The name doubles as the Marker's tag. The timing tests only need some live component to
        // own the call.
        return engine().CreateObject(name).AddComponent<Marker>(name);
    }
};

TEST_F(ExtensionComponentTest, DoAfterFramesCountsEndsOfFrameFromTheCurrentOne)
{
    struct Case {
        int frameAmount;
        int framesBeforeTheCall;  // -1: before returning
    };
    // Zero and negative amounts run inside the call itself, and an amount of n runs at the n-th
    // end of frame that follows.
    for (const Case c : {Case{0, -1}, Case{-3, -1}, Case{1, 1}, Case{2, 2}, Case{3, 3}}) {
        Restart();
        Component& owner = MakeComponent();
        Frames(1);
        int calls = 0;
        Extension_Component::DoAfterFrames(owner, [&calls] { ++calls; }, c.frameAmount);
        if (c.framesBeforeTheCall < 0) {
            EXPECT_EQ(calls, 1) << c.frameAmount;
        } else {
            // Asked between frames, the frame that follows is the current one.
            Frames(c.framesBeforeTheCall - 1);
            // For an amount of 3, two frames pass without the call and the third makes it.
            EXPECT_EQ(calls, 0) << c.frameAmount;
            Frames(1);
            EXPECT_EQ(calls, 1) << c.frameAmount;
        }
        // Extra frames show that the call does not repeat.
        Frames(3);
        EXPECT_EQ(calls, 1) << c.frameAmount;
    }
}

TEST_F(ExtensionComponentTest, DoAfterFramesTwoAskedInAFrameRunsAtTheEndOfTheNextFrame)
{
    // Asks from inside a frame instead of between frames. The end of frame 1 counts as the first
    // and the end of frame 2 as the second, so an amount of 2 runs in frame 2.
    class AsksInItsFrame : public Component {
    public:
        int calls = 0;
        std::int64_t calledInFrame = 0;

    protected:
        void OnFrame() override
        {
            // Without this guard each frame would ask again and the count would keep growing.
            if (asked_) return;
            asked_ = true;
            Extension_Component::DoAfterFrames(*this, [this] {
                ++calls;
                // The frame number is kept because the test looks again only three frames later,
                // when the count alone cannot say which frame made the call.
                calledInFrame = engine().time().FrameCount();
            }, 2);
        }

    private:
        bool asked_ = false;
    };
    AsksInItsFrame& asker = engine().CreateObject("asker").AddComponent<AsksInItsFrame>();
    Frames(1);
    EXPECT_EQ(asker.calls, 0);
    Frames(3);
    EXPECT_EQ(asker.calls, 1);
    EXPECT_EQ(asker.calledInFrame, 2);
}

TEST_F(ExtensionComponentTest, DoOnNextFrameFromEnablingRunsAfterEveryFirstFrameStepAndAfterLateCalls)
{
    {
        // The scope lets the whole group be built before the components start. The deferring
        // object stands between a and b, so its notes would show up before b's if they did not
        // wait.
        Engine::BuildScope build(engine());
        engine().CreateObject("a").AddComponent<Marker>("a");
        Object& deferring = engine().CreateObject("deferring");
        deferring.AddComponent<DefersOnEnable>();
        deferring.AddComponent<DefersOnEnable>();
        engine().CreateObject("b").AddComponent<Marker>("b");
    }
    EXPECT_TRUE(journal.empty());
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:first", "b:first", "a:late", "b:late", "deferred", "deferred"}));
    Frames(2);
    // The first frame leaves six notes and each of the next two adds only a:late and b:late, so 6
    // + 4 = 10. A repeated deferred call would push the count higher.
    EXPECT_EQ(journal.size(), 10u) << "each runs once";
}

TEST_F(ExtensionComponentTest, PendingFrameCallsAreDroppedWithTheirOwner)
{
    Component& deactivated = MakeComponent("deactivated");
    Component& destroyed = MakeComponent("destroyed");
    int calls = 0;
    Extension_Component::DoOnNextFrame(deactivated, [&calls] { ++calls; });
    Extension_Component::DoAfterFrames(destroyed, [&calls] { ++calls; }, 3);
    // Deactivating the owner is enough to drop a pending frame call; it need not be destroyed.
    deactivated.object().SetActive(false);
    engine().Destroy(destroyed.object());
    // Five frames outlast the longest wait of three.
    Frames(5);
    EXPECT_EQ(calls, 0);
}

TEST_F(ExtensionComponentTest, DoDelayedOutlivesItsComponent)
{
    Component& owner = MakeComponent();
    int calls = 0;
    Extension_Component::DoDelayed(owner, 1.0f, [&calls] { ++calls; });
    // Delayed calls, unlike frame calls, are not dropped with their owner. Three steps of 0.25
    // make 0.75 seconds and the fourth reaches 1.0, which a float holds exactly.
    engine().Destroy(owner.object());
    Frames(3, 0.25f);
    EXPECT_EQ(calls, 0);
    Frames(1, 0.25f);
    EXPECT_EQ(calls, 1);
    Frames(4, 0.25f);
    EXPECT_EQ(calls, 1);
}

TEST_F(ExtensionComponentTest, DoDelayedCountsGameOrRealTime)
{
    Component& owner = MakeComponent();
    int gameCalls = 0;
    int realCalls = 0;
    engine().time().SetTimeScale(0.5f);
    Extension_Component::DoDelayed(owner, 1.0f, [&gameCalls] { ++gameCalls; });
    // The last argument selects real time. At half speed four steps of 0.25 are 1.0 real second
    // but only 0.5 game seconds, so the game-time call needs eight.
    Extension_Component::DoDelayed(owner, 1.0f, [&realCalls] { ++realCalls; }, true);
    Frames(4, 0.25f);
    EXPECT_EQ(realCalls, 1);
    EXPECT_EQ(gameCalls, 0);
    Frames(4, 0.25f);
    EXPECT_EQ(gameCalls, 1);
}

TEST_F(ExtensionComponentTest, AnEmptyActionIsRefusedWithAWarning)
{
    Component& owner = MakeComponent();
    Extension_Component::DoOnNextFrame(owner, nullptr);
    // An amount of 0 would run the action at once, so the refusal has to come before that.
    Extension_Component::DoAfterFrames(owner, nullptr, 0);
    Extension_Component::DoDelayed(owner, 0.5f, nullptr);
    // Runs long past the delay of 0.5, so an empty action that had been queued would come due
    // here.
    Frames(60);
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "without an action"), 3u);
}

}  // namespace
}  // namespace Zorvikon::Testing
