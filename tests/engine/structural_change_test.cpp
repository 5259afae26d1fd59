// Structural changes asked from inside every walk of the engine: each walk (rows) meets each
// change (columns) and must reach the outcome engine/frame_phase.h documents, with nothing
// freed while it is still walked (the sanitizer build runs every cell).
#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/channel.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {
namespace {

// Runs each pairing of a walk and a change as its own test on a scene holding one Actor and one
// Witness. The fixture builds that scene and arms it, RunTheWalk drives the engine until the walk
// calls Actor::Act, and Act performs the change that Build stored in it. Both components note what
// happens to them in the shared journal, which the test then compares with the expected outcome
// through Count, searches and handles. The journal and the armed flag are globals, so the fixture
// resets them around each test.
enum class Walk { Frame, FixedStep, PhaseHandler, Pause, Focus, RoutineCondition, ChannelRaise, SceneTeardown };
enum class Change { DestroySelf, DestroyAnother, LoadScene, CreateUnderDyingParent, StopRoutine };

const char* NameOf(Walk walk)
{
    switch (walk) {
    case Walk::Frame: return "Frame";
    case Walk::FixedStep: return "FixedStep";
    case Walk::PhaseHandler: return "PhaseHandler";
    case Walk::Pause: return "Pause";
    case Walk::Focus: return "Focus";
    case Walk::RoutineCondition: return "RoutineCondition";
    case Walk::ChannelRaise: return "ChannelRaise";
    case Walk::SceneTeardown: return "SceneTeardown";
    }
    // Reached only by a value outside the enumerators. A new enumerator needs its own case,
    // because the names become part of the test names.
    return "?";
}

const char* NameOf(Change change)
{
    switch (change) {
    case Change::DestroySelf: return "DestroySelf";
    case Change::DestroyAnother: return "DestroyAnother";
    case Change::LoadScene: return "LoadScene";
    case Change::CreateUnderDyingParent: return "CreateUnderDyingParent";
    case Change::StopRoutine: return "StopRoutine";
    }
    return "?";
}

// What every component of the test went through, by name.
std::vector<std::string> journal;
// Changes are asked only once the scene has had its first frame.
bool armed = false;
// Compares whole entries, so "acted" is not counted as "act". The cast lets the result be compared
// with plain int literals.
int Count(const std::string& entry) { return static_cast<int>(std::count(journal.begin(), journal.end(), entry)); }

// Notes its lifecycle; another component of the same walk, after the actor.
class Witness : public Component {
public:
    std::string name = "witness";
    // Build sets this after AddComponent has returned, so the routine starts only because
    // OnCreated runs later than that.
    bool withRoutine = false;

protected:
    void OnCreated() override
    {
        journal.push_back(name + " created");
        if (withRoutine) routine = StartRoutine(EveryFrame());
    }
    void OnDisabled() override { journal.push_back(name + " disabled"); }
    void OnDestroyed() override { journal.push_back(name + " destroyed"); }
    // The four walk callbacks leave the same entry, so one check for "witness walked" serves
    // whichever walk the test runs.
    void OnFixedStep() override { journal.push_back(name + " walked"); }
    void OnFrame() override { journal.push_back(name + " walked"); }
    void OnAppPause(bool) override { journal.push_back(name + " walked"); }
    void OnAppFocus(bool) override { journal.push_back(name + " walked"); }

public:
    RoutineId routine = 0;

private:
    // Never ends by itself: it goes on until StopRoutine or the end of its owner. The note comes
    // after the wait, so starting the routine leaves no entry.
    Routine EveryFrame()
    {
        for (;;) {
            co_await WaitNextFrame();
            journal.push_back(name + " resumed");
        }
    }
};

// Asks the change from inside the walk it is placed in.
class Actor : public Component {
public:
    Walk walk = Walk::Frame;
    std::function<void(Actor&)> act;
    Handle<Witness> another;
    // Stays 0 except in the RoutineCondition walk, where the change stops the very routine whose
    // condition is being evaluated.
    RoutineId conditionRoutine = 0;
    bool acted = false;

    void Act()
    {
        // A walk may call this in several frames, but the change must happen once. Unarmed calls
        // return before setting acted, so the set-up frame does not use up the single attempt.
        if (acted || !armed) return;
        // Set before the change runs, so a call that comes back here from inside act does not
        // start it again.
        acted = true;
        journal.push_back("act");
        act(*this);
        journal.push_back("acted");  // the actor is still alive and so is its walk
    }

protected:
    void OnCreated() override
    {
        journal.push_back("actor created");
        if (walk == Walk::RoutineCondition) {
            std::function<bool()> condition = [this] {
                Act();
                // The answer is false even after the change, so the routine never gets past its
                // wait and "condition routine resumed" must not appear.
                return false;
            };
            conditionRoutine = StartRoutine(Waiting(std::move(condition)));
        }
    }
    void OnDisabled() override { journal.push_back("actor disabled"); }
    void OnDestroyed() override
    {
        journal.push_back("actor destroyed");
        // The destruction is noted before the change is asked. If asking to destroy the actor from
        // here ran this callback again, the count of "actor destroyed" would be 2.
        if (walk == Walk::SceneTeardown) Act();
    }
    void OnFixedStep() override
    {
        if (walk == Walk::FixedStep) Act();
    }
    void OnFrame() override
    {
        if (walk == Walk::Frame) Act();
    }
    void OnAppPause(bool) override
    {
        if (walk == Walk::Pause) Act();
    }
    void OnAppFocus(bool) override
    {
        if (walk == Walk::Focus) Act();
    }

private:
    // Takes the condition by value so that it lives in the coroutine frame. A reference would
    // dangle once the OnCreated call that started the routine returned.
    Routine Waiting(std::function<bool()> condition)
    {
        co_await WaitUntil(std::move(condition));
        journal.push_back("condition routine resumed");
    }
};

using Cell = std::tuple<Walk, Change>;

class StructuralChange : public EngineTest, public ::testing::WithParamInterface<Cell> {
protected:
    StructuralChange()
    {
        journal.clear();
        armed = false;
        // The SceneTeardown walk loads "First" a second time. Building again would point the
        // handles at new objects and hide what became of the old ones, so the second load leaves
        // the scene empty.
        engine().scenes().Register("First", [this](Engine& built) {
            if (!actor) Build(built);
        });
        engine().scenes().Register("Next", [](Engine&) { journal.push_back("Next built"); });
        engine().scenes().LoadScene("First");
        // The zero-length frame lets the components be created without advancing time. Clearing
        // the journal afterwards drops those entries, and arming comes last so that the change
        // cannot happen during set-up.
        Frames(1, 0.0f);  // first frames behind them
        journal.clear();
        armed = true;
    }
    ~StructuralChange() override
    {
        journal.clear();
        // The engine belongs to the base class and outlives this body. With the flag down, an
        // actor destroyed along with the engine cannot call act, which uses members of this
        // fixture.
        armed = false;
    }

    void Build(Engine& built)
    {
        const auto [walk, change] = GetParam();
        // The actor's object is created before the witness's, so the witness still has its turn
        // ahead when the actor asks for the change. That is what gives the DestroyAnother check
        // its meaning.
        Object& actorObject = built.CreateObject("actor");
        actor = &actorObject.AddComponent<Actor>();
        actor->walk = walk;
        Witness& witness = built.CreateObject("another").AddComponent<Witness>();
        witness.withRoutine = change == Change::StopRoutine;
        actor->another = Handle<Witness>(witness);
        actorHandle = Handle<Actor>(*actor);
        anotherHandle = Handle<Witness>(witness);
        actor->act = [change, this](Actor& self) {
            switch (change) {
            case Change::DestroySelf: self.engine().Destroy(self.object()); break;
            case Change::DestroyAnother:
                // During a scene teardown the witness may be gone before the actor, so the handle
                // is asked before use.
                if (Witness* other = self.another.Get()) self.engine().Destroy(other->object());
                break;
            case Change::LoadScene:
                loadAskedDuringWalk = self.engine().scenes().LoadScene("Next");
                // Read right after the request, still inside the walk: a count above 0 here would
                // mean the scene was built without waiting.
                builtDuringWalk = Count("Next built") > 0;
                break;
            case Change::CreateUnderDyingParent: {
                Object& parent = self.object();
                // The parent is destroyed first and then used as a parent. This relies on Destroy
                // leaving the object valid until the apply point.
                self.engine().Destroy(parent);
                Object& debris = self.engine().CreateObject("debris", &parent);
                Witness& probe = debris.AddComponent<Witness>();
                probe.name = "debris";
                debrisHandle = Handle<Object>(debris);
                break;
            }
            case Change::StopRoutine:
                // In the condition walk the actor stops its own routine from within that routine's
                // condition; in the other walks it stops the one the witness runs.
                if (self.walk == Walk::RoutineCondition)
                    self.StopRoutine(self.conditionRoutine);
                else if (Witness* other = self.another.Get())
                    other->StopRoutine(other->routine);
                break;
            }
        };
    }

    // Runs the walk of the row, then whatever frames bring it to its apply point.
    void RunTheWalk()
    {
        const Walk walk = std::get<0>(GetParam());
        switch (walk) {
        case Walk::Frame:
        case Walk::RoutineCondition: Frames(1); break;
        // Set-up used a frame of zero length, so exactly one fixed step of time has gathered here
        // and the step falls due.
        case Walk::FixedStep: Frames(1, engine().time().FixedDeltaTime()); break;
        case Walk::PhaseHandler: {
            // The connection ends with this block, before the settling frames below. The handler
            // goes through the handle because the actor may be gone when it is called.
            ScopedConnection handler = engine().AddPhaseHandler(FramePhase::Input, [this] {
                if (Actor* alive = actorHandle.Get()) alive->Act();
            });
            Frames(1);
            break;
        }
        case Walk::Pause:
            engine().NotifyAppPause(true);
            Frames(1);
            break;
        case Walk::Focus:
            engine().NotifyAppFocus(false);
            Frames(1);
            break;
        case Walk::ChannelRaise: {
            // Declaration order matters: the raiser is destroyed first, then the listener, then
            // the channel, so the phase handler never holds a reference to a dead channel.
            TextChannel channel("walk");
            ScopedConnection listener = channel.Register(TextChannel::ValueCallback([this](const std::string&) {
                if (Actor* alive = actorHandle.Get()) alive->Act();
            }));
            ScopedConnection raiser =
                engine().AddPhaseHandler(FramePhase::Frame, [&channel] { channel.Raise(std::string("now")); });
            Frames(1);
            break;
        }
        case Walk::SceneTeardown:
            // Outside the lock the load runs at once; what its teardown asks waits.
            engine().scenes().LoadScene("First");
            Frames(1);
            break;
        }
        Frames(2);  // a queued change settles; a stopped routine stays stopped
    }

    // After Build this serves only as a mark that the scene was built. It is not cleared when the
    // actor dies, so access goes through actorHandle.
    Actor* actor = nullptr;
    Handle<Actor> actorHandle;
    Handle<Witness> anotherHandle;
    Handle<Object> debrisHandle;
    // This flag and the next start at the values the test rejects, so a LoadScene change that
    // never ran cannot pass.
    bool loadAskedDuringWalk = false;
    bool builtDuringWalk = true;
};

TEST_P(StructuralChange, WaitsForTheApplyPointAndReachesItsOutcome)
{
    const auto [walk, change] = GetParam();
    RunTheWalk();
    // Stops the test at once, because many checks below expect something absent and would pass if
    // the change had never been asked.
    ASSERT_EQ(Count("act"), 1) << "the walk reached the actor";
    EXPECT_EQ(Count("acted"), 1) << "the actor outlived its own change";
    const bool teardown = walk == Walk::SceneTeardown;
    switch (change) {
    case Change::DestroySelf:
        EXPECT_FALSE(actorHandle) << "destroyed at the apply point";
        EXPECT_EQ(Count("actor destroyed"), 1);
        break;
    case Change::DestroyAnother: {
        EXPECT_FALSE(anotherHandle);
        EXPECT_EQ(Count("witness destroyed"), 1);
        // Out of every walk at once: no call reaches it after the change.
        const auto acted = std::find(journal.begin(), journal.end(), "act");
        const auto destroyed = std::find(journal.begin(), journal.end(), "witness destroyed");
        // Counts between the request and the destruction. A journal of "act", "acted", "witness
        // walked", "witness destroyed" would give 1 and fail.
        EXPECT_EQ(std::count(acted, destroyed, std::string("witness walked")), 0);
        break;
    }
    case Change::LoadScene:
        EXPECT_TRUE(loadAskedDuringWalk);
        EXPECT_FALSE(builtDuringWalk) << "the load waited for the apply point";
        EXPECT_EQ(Count("Next built"), 1);
        EXPECT_EQ(engine().scenes().ActiveScene().Name(), "Next");
        EXPECT_FALSE(actorHandle);
        EXPECT_FALSE(anotherHandle);
        break;
    case Change::CreateUnderDyingParent:
        EXPECT_FALSE(debrisHandle) << "the debris went with its parent";
        EXPECT_EQ(Count("debris created"), 0) << "its components never ran";
        EXPECT_EQ(Count("debris walked"), 0);
        EXPECT_EQ(Count("debris destroyed"), 0);
        EXPECT_FALSE(actorHandle);
        break;
    case Change::StopRoutine:
        if (walk == Walk::RoutineCondition) {
            EXPECT_EQ(Count("condition routine resumed"), 0);
        } else {
            const auto acted = std::find(journal.begin(), journal.end(), "acted");
            // Counting starts at "acted", when the stop has already been made, so resumes from
            // before the change do not matter.
            EXPECT_EQ(std::count(acted, journal.end(), std::string("witness resumed")), 0);
            // In the teardown walk the witness goes with its scene, so its handle says nothing
            // about the stopped routine.
            if (!teardown) {
                EXPECT_TRUE(anotherHandle) << "stopping a routine leaves its owner";
            }
        }
        break;
    }
}

// Combine gives 8 walks times 5 changes, 40 tests. A new enumerator must be added to these lists
// too, or it is not run.
INSTANTIATE_TEST_SUITE_P(
    EveryWalkMeetsEveryChange, StructuralChange,
    ::testing::Combine(::testing::Values(Walk::Frame, Walk::FixedStep, Walk::PhaseHandler, Walk::Pause, Walk::Focus,
                                         Walk::RoutineCondition, Walk::ChannelRaise, Walk::SceneTeardown),
                       ::testing::Values(Change::DestroySelf, Change::DestroyAnother, Change::LoadScene,
                                         Change::CreateUnderDyingParent, Change::StopRoutine)),
    [](const ::testing::TestParamInfo<Cell>& cell) {
        // Gives names such as Frame_DestroySelf. GoogleTest needs them unique and made of letters,
        // digits and underscores; the std::string comes first because two char pointers cannot be
        // added.
        return std::string(NameOf(std::get<0>(cell.param))) + "_" + NameOf(std::get<1>(cell.param));
    });

}  // namespace
}  // namespace Zorvikon::Testing
