// The frame order of engine/frame_phase.h, step by step: every phase, every component hook,
// routines, calls, timers and the apply point, in one frame with two fixed steps.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {
namespace {

// Records one line per step of a frame and compares the whole list with the expected order.
// Component hooks, routines, timers, phase handlers, the scene builder and destruction all append
// to this one journal through Note. The fixture installs the phase handlers and a one-shot hook
// for work asked for at the end of a frame. Each test clears the journal after its setup, so that
// only the steps under study remain.
std::vector<std::string> journal;

void Note(std::string what) { journal.push_back(std::move(what)); }

class Everything : public Component {
public:
    // Queues one of each kind of deferred work. Each routine waits once and then notes itself, and
    // the delays are zero, so everything queued here falls due within the next frame that has a
    // fixed step.
    void Arm()
    {
        StartRoutine(OnFixed());
        StartRoutine(OnNextFrame());
        StartRoutine(OnEndOfFrame());
        CallLater("by name", 0.0f, [] { Note("call by name"); });
        engine().timers().After(0.0, TimeKind::Game, [] { Note("timer"); });
        engine().timers().AtEndOfFrame([] { Note("end-of-frame timer"); });
    }

protected:
    void OnFixedStep() override { Note("OnFixedStep"); }
    void OnFrame() override { Note("OnFrame"); }
    void OnLateFrame() override { Note("OnLateFrame"); }
    void OnDestroyed() override { Note("destroyed"); }

private:
    Routine OnFixed()
    {
        co_await WaitFixedStep();
        Note("fixed-step routine");
    }
    Routine OnNextFrame()
    {
        co_await WaitNextFrame();
        Note("next-frame routine");
    }
    Routine OnEndOfFrame()
    {
        co_await WaitEndOfFrame();
        Note("end-of-frame routine");
    }
};

class FrameOrderTest : public EngineTest {
protected:
    FrameOrderTest()
    {
        // The journal is a global that outlives the fixture, so it is emptied at both ends to keep
        // entries from leaking between tests.
        journal.clear();
        engine().scenes().Register("Next", [](Engine&) { Note("scene built"); });
        struct Named {
            FramePhase phase;
            const char* name;
        };
        // Each handler keeps its own copy of the name, because the table entry it comes from is
        // gone once the loop ends.
        for (const Named& phase : {Named{FramePhase::PreFixedStep, "PreFixedStep"}, Named{FramePhase::FixedStep, "FixedStep"},
                                   Named{FramePhase::PostFixedStep, "PostFixedStep"}, Named{FramePhase::Input, "Input"},
                                   Named{FramePhase::Frame, "Frame"}, Named{FramePhase::Animation, "Animation"},
                                   Named{FramePhase::LateFrame, "LateFrame"}, Named{FramePhase::Camera, "Camera"},
                                   Named{FramePhase::Audio, "Audio"}, Named{FramePhase::Draw, "Draw"},
                                   Named{FramePhase::EndOfFrame, "EndOfFrame"}})
            engine().AddPhaseHandler(phase.phase, [name = std::string(phase.name)] { Note(name); });
        // The exchange takes the function out before calling it, so it runs once and later frames
        // find a harmless empty lambda. A default-constructed std::function would throw when
        // called, which is why the placeholder is a real lambda.
        engine().AddPhaseHandler(FramePhase::EndOfFrame, [this] { std::exchange(atEndOfFrame, [] {})(); });
    }
    ~FrameOrderTest() override { journal.clear(); }

    // Run once, in the next EndOfFrame phase.
    std::function<void()> atEndOfFrame = [] {};
};

TEST_F(FrameOrderTest, OneFrameRunsEveryStepInTheDocumentedOrder)
{
    Everything& everything = engine().CreateObject("everything").AddComponent<Everything>();
    Frames(1, 0.0f);  // its first frame is behind it
    everything.Arm();
    // Asked inside the frame: both wait for its apply point, destruction first.
    atEndOfFrame = [&] {
        engine().Destroy(everything.object());
        engine().scenes().LoadScene("Next");
    };
    // Drops what the warm-up frame wrote, so the comparison starts with the frame below.
    journal.clear();

    // The fixed-step routine awaits a single step, so it appears after the first round of fixed
    // phases and not after the second.
    Frames(1, 0.04f);  // two fixed steps of 0.02 s
    const std::vector<std::string> expected = {
        "PreFixedStep", "OnFixedStep", "FixedStep", "PostFixedStep", "fixed-step routine",
        "PreFixedStep", "OnFixedStep", "FixedStep", "PostFixedStep",
        "Input",
        "OnFrame", "next-frame routine", "call by name", "timer",
        "Frame", "Animation",
        "OnLateFrame", "LateFrame", "Camera", "Audio", "Draw",
        "end-of-frame routine", "end-of-frame timer", "EndOfFrame",
        "destroyed", "scene built",
    };
    EXPECT_EQ(journal, expected);
}

TEST_F(FrameOrderTest, DestroyedThingsLeaveEveryWalkAtOnceAndSceneLoadsFollowDestruction)
{
    Everything& everything = engine().CreateObject("everything").AddComponent<Everything>();
    Frames(1, 0.0f);
    journal.clear();
    engine().Destroy(everything.object());
    engine().scenes().LoadScene("Next");  // outside the lock: at once
    ASSERT_EQ(journal, (std::vector<std::string>{"destroyed", "scene built"}))
        << "the load tore the old scene down (destroying what it held) and built the next";
    journal.clear();
    // No time passes in this frame, so the fixed-step phases are absent from the list. The missing
    // OnFrame and OnLateFrame show that the destroyed component is no longer visited.
    Frames(1, 0.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"Input", "Frame", "Animation", "LateFrame", "Camera", "Audio", "Draw",
                                                 "EndOfFrame"}));
}

}  // namespace
}  // namespace Zorvikon::Testing
