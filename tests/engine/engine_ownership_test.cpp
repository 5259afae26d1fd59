// Two engines alive at once: each keeps its own routines, tweens, canvases, touches and
// single instances, whichever order they are made and destroyed in.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/input/touch_input.h"
#include "engine/single_instance.h"
#include "engine/standard_modules.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"

namespace Zorvikon::Testing {
namespace {

// Builds two identical worlds side by side and checks that work done in one engine leaves the
// other untouched. MakeWorld puts a Manager, a Canvas and a Probe on one root object, and the
// Probe counts the routine steps, tween steps and taps that reach it. The test ticks only the
// older engine, compares both sets of counters, then destroys the engines in either order. A
// second test checks which engine counts as current during a tick and outside it.
class Manager : public Component {
public:
    // One static object serves both engines, so it has to keep a separate entry for each; Get
    // takes the engine whose entry is wanted.
    static inline SingleInstance<Manager> instance;

protected:
    void OnCreated() override { instance = this; }
};

// Counts what reaches it: routine steps, tween steps and taps.
class Probe : public Component {
public:
    int routineSteps = 0;
    int tweenSteps = 0;
    int taps = 0;

protected:
    void OnEnabled() override
    {
        TouchInput::Of(engine()).OnFingerTap().Subscribe({this, &Probe::Tapped});
        StartRoutine(CountFrames());
        // At 100 seconds the tween far outlasts the few ticks of 0.1 s, so it stays active and
        // steps in each of them.
        Tweens::Float(*this, 0.0f, 1.0f, 100.0f, [this](float) { ++tweenSteps; });
    }

private:
    Routine CountFrames()
    {
        // The wait comes before the count, so a step is counted only when a frame resumes the
        // routine, and merely starting it adds nothing.
        for (;;) {
            co_await WaitNextFrame();
            ++routineSteps;
        }
    }
    void Tapped(const Finger&) { ++taps; }
};

// Only the engine is owned. The handles just refer to things inside it, so they may stay in the
// struct after the engine has been reset.
struct World {
    std::unique_ptr<Engine> engine;
    Handle<Probe> probe;
    Handle<Manager> manager;
    Handle<Canvas> canvas;
};

World MakeWorld()
{
    Engine::Config config;
    config.seed = 7;
    World world{std::make_unique<Engine>(std::move(config)), {}, {}, {}};
    // Modules go in before the components, because AddComponent already runs OnEnabled, where the
    // Probe reaches for touch input and tweens.
    AddStandardModules(*world.engine);
    Object& root = world.engine->CreateObject("root");
    world.manager = root.AddComponent<Manager>();
    world.canvas = root.AddComponent<Canvas>();
    world.probe = root.AddComponent<Probe>();
    return world;
}

TEST(EngineOwnership, TwoEnginesKeepTheirOwnFacilitiesInBothDestructionOrders)
{
    for (bool olderDiesFirst : {true, false}) {
        SCOPED_TRACE(olderDiesFirst ? "older destroyed first" : "newer destroyed first");
        World older = MakeWorld();
        World newer = MakeWorld();

        EXPECT_EQ(Manager::instance.Get(*older.engine), older.manager.Get());
        EXPECT_EQ(Manager::instance.Get(*newer.engine), newer.manager.Get());
        EXPECT_EQ(Canvas::Enabled(*older.engine), std::vector<Canvas*>{older.canvas.Get()});
        EXPECT_EQ(Canvas::Enabled(*newer.engine), std::vector<Canvas*>{newer.canvas.Get()});
        EXPECT_EQ(Tweens::ActiveCount(*older.engine), 1);
        EXPECT_EQ(Tweens::ActiveCount(*newer.engine), 1);

        // Down and up at the same point make one tap, which the older Probe has counted by the end
        // of the three ticks.
        TouchInput::Of(*older.engine).InjectDown(0, {10, 10});
        TouchInput::Of(*older.engine).InjectUp(0, {10, 10});
        for (int frame = 0; frame < 3; ++frame) older.engine->Tick(0.1f);
        EXPECT_EQ(older.probe->routineSteps, 3);
        EXPECT_EQ(older.probe->tweenSteps, 3);
        EXPECT_EQ(older.probe->taps, 1);
        EXPECT_EQ(newer.probe->routineSteps, 0);
        EXPECT_EQ(newer.probe->tweenSteps, 0);
        EXPECT_EQ(newer.probe->taps, 0);

        World& survivor = olderDiesFirst ? newer : older;
        (olderDiesFirst ? older : newer).engine.reset();
        // The newer engine is current while both live. If it dies first, the older one must become
        // current again.
        EXPECT_EQ(&Engine::Current(), survivor.engine.get());
        for (int frame = 0; frame < 2; ++frame) survivor.engine->Tick(0.1f);
        // The newer engine was never ticked before, so it shows 2 steps; the older one adds 2 to
        // its earlier 3.
        EXPECT_EQ(survivor.probe->routineSteps, olderDiesFirst ? 2 : 5);
        EXPECT_EQ(Manager::instance.Get(*survivor.engine), survivor.manager.Get());
        survivor.engine.reset();
        EXPECT_FALSE(Engine::HasCurrent());
    }
}

TEST(EngineOwnership, TheRunningEngineIsCurrentWhileItsComponentsRun)
{
    class Asker : public Component {
    public:
        Engine* seen = nullptr;

    protected:
        void OnFrame() override { seen = &Engine::Current(); }
    };
    Engine older;
    Engine newer;
    // The component lives in the older engine, while the newer one is current outside. Seeing the
    // older engine in OnFrame therefore shows that Tick switches the current engine and puts it
    // back afterwards.
    Asker& asker = older.CreateObject("asker").AddComponent<Asker>();
    older.Tick(0.1f);
    EXPECT_EQ(asker.seen, &older);
    EXPECT_EQ(&Engine::Current(), &newer) << "outside any call: the most recently made";
}

}  // namespace
}  // namespace Zorvikon::Testing
