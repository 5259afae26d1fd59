// The order in which the engine calls a component, and what destroying and deactivating do.
#include <string>
#include <vector>

#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {
namespace {

// Keeps a journal of component hooks and compares it with the expected sequence. Recorders append
// "tag:hook" lines to this one list, some tests add lines of their own from start hooks and phase
// handlers, and the fixture empties it around each test. A test builds objects, usually clears the
// entries that building wrote, and then runs frames. The length of a frame matters, since it
// decides whether a fixed step falls due.
std::vector<std::string> journal;

// Writes a line for every hook it is given; the tag tells several recorders in one test apart.
class Recorder : public Component {
public:
    explicit Recorder(std::string tag = "r") : tag_(std::move(tag)) {}

protected:
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFixedStep() override { Note("fixed"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }

private:
    void Note(const char* what) { journal.push_back(tag_ + ":" + what); }
    std::string tag_;
};

// Uses none of the per-frame hooks.
class Quiet : public Component {};

class LifecycleTest : public EngineTest {
protected:
    // The journal is global and would otherwise carry over into the next test. The destructor
    // below runs before the base fixture's own, so this clearing is the one that catches lines
    // written during teardown.
    LifecycleTest() { journal.clear(); }
    ~LifecycleTest() override { journal.clear(); }
};

TEST_F(LifecycleTest, FirstFrameRunsInOrderAndFrameHooksFollow)
{
    Object& object = engine().CreateObject("a");
    object.AddComponent<Recorder>();
    // Outside a build scope both hooks run within AddComponent, before any frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"r:created", "r:enabled"}));
    journal.clear();
    // At 0.02 s one fixed step falls due, and it runs between the first-frame hook and the frame
    // hook. The tests with frames of 0.001 s expect no such line.
    Frames(1, 0.02f);
    EXPECT_EQ(journal, (std::vector<std::string>{"r:first", "r:fixed", "r:frame", "r:late"}));
}

TEST_F(LifecycleTest, ContentBuiltTogetherIsCreatedBeforeAnyIsEnabled)
{
    {
        // Holds the hooks back until the closing brace, so by the time a component is enabled, its
        // neighbours from the same scope have been created.
        Engine::BuildScope build(engine());
        engine().CreateObject("a").AddComponent<Recorder>("a");
        engine().CreateObject("b").AddComponent<Recorder>("b");
        EXPECT_TRUE(journal.empty());
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"a:created", "b:created", "a:enabled", "b:enabled"}));
}

TEST_F(LifecycleTest, InactiveObjectCreatesItsComponentsOnlyWhenActivated)
{
    Object& object = engine().CreateObject("a");
    object.SetActive(false);
    object.AddComponent<Recorder>();
    Frames(2);
    EXPECT_TRUE(journal.empty());
    // Both hooks were merely put off: two frames passed without a line, and activating runs them
    // at once.
    object.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"r:created", "r:enabled"}));
}

TEST_F(LifecycleTest, DisabledBeforeItsFirstFrameGetsItWhenEnabledAgain)
{
    Recorder& recorder = engine().CreateObject("a").AddComponent<Recorder>();
    // Disabled before any frame ran, so the first-frame hook is still owed and comes in the first
    // frame after enabling.
    recorder.SetEnabled(false);
    Frames(1, 0.001f);
    recorder.SetEnabled(true);
    journal.clear();
    Frames(1, 0.001f);
    EXPECT_EQ(journal, (std::vector<std::string>{"r:first", "r:frame", "r:late"}));
}

TEST_F(LifecycleTest, DestroyLeavesTheFrameAtOnceAndEndsAtTheEndOfTheFrame)
{
    Object& object = engine().CreateObject("a");
    Recorder& recorder = object.AddComponent<Recorder>();
    // A handle does not keep its target alive but can tell when it is gone; the plain references
    // must not be used after the frame that ends the object.
    Handle<Object> objectHandle(object);
    Handle<Recorder> componentHandle(recorder);
    Frames(1, 0.01f);
    journal.clear();
    engine().Destroy(object);
    EXPECT_TRUE(objectHandle.IsAlive()) << "still there until the frame ends";
    Frames(1, 0.01f);
    // Neither a frame nor a late line appears: the object takes no part in the frame at whose end
    // it is destroyed.
    EXPECT_EQ(journal, (std::vector<std::string>{"r:disabled", "r:destroyed"}));
    EXPECT_FALSE(objectHandle.IsAlive());
    EXPECT_EQ(componentHandle.Get(), nullptr);
}

TEST_F(LifecycleTest, ADestroyedSubtreeIsDisabledWholeBeforeAnyOfItIsDestroyed)
{
    Object& parent = engine().CreateObject("parent");
    parent.AddComponent<Recorder>("p1");
    parent.AddComponent<Recorder>("p2");
    Object& child = engine().CreateObject("child", &parent);
    child.AddComponent<Recorder>("c");
    engine().CreateObject("grandchild", &child).AddComponent<Recorder>("g");
    engine().CreateObject("sibling", &parent).AddComponent<Recorder>("s");
    Frames(1, 0.0f);
    journal.clear();
    engine().Destroy(parent);
    Frames(1, 0.0f);
    // Both passes go in the same order, with the child's own subtree before its sibling. While
    // components are being disabled, the rest of the subtree has not yet been destroyed.
    EXPECT_EQ(journal, (std::vector<std::string>{"p1:disabled", "p2:disabled", "c:disabled", "g:disabled", "s:disabled",
                                                 "p1:destroyed", "p2:destroyed", "c:destroyed", "g:destroyed",
                                                 "s:destroyed"}));
    EXPECT_EQ(engine().ObjectCount(), 0u);
}

TEST_F(LifecycleTest, DestroyingAComponentKeepsItsObject)
{
    Object& object = engine().CreateObject("a");
    Recorder& recorder = object.AddComponent<Recorder>();
    object.AddComponent<Quiet>();
    // Given a component instead of an object, Destroy takes away that component alone, and the
    // other one on the object stays.
    engine().Destroy(recorder);
    Frames(1);
    EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
    EXPECT_NE(object.GetComponent<Quiet>(), nullptr);
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesTheWholeSubtree)
{
    Object& parent = engine().CreateObject("parent");
    Object& child = engine().CreateObject("child", &parent);
    child.AddComponent<Recorder>("child");
    Frames(1, 0.01f);
    journal.clear();
    parent.SetActive(false);
    // The child's own switch is untouched; it is inactive because its parent is.
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());
    Frames(1, 0.01f);
    EXPECT_EQ(journal, (std::vector<std::string>{"child:disabled"}));
}

TEST_F(LifecycleTest, ComponentsAddedDuringAFrameStartTheirFramesAfterTheirFirstFrame)
{
    class Spawner : public Component {
    protected:
        void OnFrame() override
        {
            // The flag keeps this to a single recorder; without it the second frame would add
            // another and its lines would mix into the journal.
            if (!spawned_) object().AddComponent<Recorder>("new");
            spawned_ = true;
        }
        bool spawned_ = false;
    };
    engine().CreateObject("a").AddComponent<Spawner>();
    Frames(1, 0.001f);
    // Created and enabled in the middle of the frame, yet without a frame or late line, because
    // those wait until the first-frame hook has run.
    EXPECT_EQ(journal, (std::vector<std::string>{"new:created", "new:enabled"}));
    journal.clear();
    Frames(1, 0.001f);
    EXPECT_EQ(journal, (std::vector<std::string>{"new:first", "new:frame", "new:late"}));
}

TEST_F(LifecycleTest, TemplatesBuildFreshObjectsAtTheAskedPlace)
{
    // Runs once for each Instantiate on a new root, so the two coins share neither components nor
    // children.
    ObjectTemplate coin("Coin", [](Object& root) {
        root.AddComponent<Recorder>("coin");
        root.engine().CreateObject("Sparkle", &root);
    });
    Object& parent = engine().CreateObject("parent");
    parent.transform().SetLocalPosition({10.0f, 0.0f, 0.0f});
    Object& first = engine().Instantiate(coin, {1.0f, 2.0f, 3.0f}, glm::quat(1, 0, 0, 0), &parent);
    Object& second = engine().Instantiate(coin, &parent);
    EXPECT_NE(&first, &second);
    EXPECT_EQ(first.Name(), "Coin");
    EXPECT_NE(first.FindChild("Sparkle"), nullptr);
    EXPECT_EQ(first.Parent(), &parent);
    EXPECT_NEAR(first.transform().Position().x, 1.0f, 1e-5f);
    // The position asked for is in world space: with the parent at x 10, a world x of 1 becomes a
    // local x of -9.
    EXPECT_NEAR(first.transform().LocalPosition().x, -9.0f, 1e-5f);
    // Two coins with a created and an enabled line each; no frame has run to add more.
    EXPECT_EQ(journal.size(), 4u);
}

// A second kind of recorder, so a query for the base meets two types of component.
class LoudRecorder : public Recorder {
public:
    using Recorder::Recorder;
};

TEST_F(LifecycleTest, FindComponentsOfTypeKeepsCreationOrderAcrossTypesAndRemovals)
{
    Object& first = engine().CreateObject("first");
    Object& second = engine().CreateObject("second");
    Object& third = engine().CreateObject("third");
    // Added out of object order, and mixed in type, on purpose.
    LoudRecorder& thirdLoud = third.AddComponent<LoudRecorder>("3");
    Recorder& secondPlain = second.AddComponent<Recorder>("2");
    Recorder& firstPlain = first.AddComponent<Recorder>("1a");
    LoudRecorder& firstLoud = first.AddComponent<LoudRecorder>("1b");
    second.AddComponent<Quiet>();
    Object& doomed = engine().CreateObject("doomed");
    doomed.AddComponent<LoudRecorder>("gone");
    engine().Destroy(doomed);
    Frames(1);
    // Sorted by the creation of the objects and, within one object, by the order of adding, so "3"
    // comes last although it was added first. The query for the base also finds the derived kind.
    EXPECT_EQ(engine().FindComponentsOfType<Recorder>(),
              (std::vector<Recorder*>{&firstPlain, &firstLoud, &secondPlain, &thirdLoud}));
    EXPECT_EQ(engine().FindComponentsOfType<LoudRecorder>(), (std::vector<LoudRecorder*>{&firstLoud, &thirdLoud}));
    engine().Destroy(firstLoud);
    Object& later = engine().CreateObject("later");
    LoudRecorder& laterLoud = later.AddComponent<LoudRecorder>("4");
    Frames(1);
    // The removal leaves a gap that the later recorder does not fill; it joins at the end.
    EXPECT_EQ(engine().FindComponentsOfType<LoudRecorder>(), (std::vector<LoudRecorder*>{&thirdLoud, &laterLoud}));
    // Two plain recorders, two loud ones and the quiet one. The four objects below are first,
    // second, third and later, with doomed gone.
    EXPECT_EQ(engine().FindComponentsOfType<Component>().size(), 5u);
    EXPECT_EQ(engine().ObjectCount(), 4u);
}

TEST_F(LifecycleTest, FindComponentsOfTypeSkipsInactiveUnlessAsked)
{
    engine().CreateObject("a").AddComponent<Quiet>();
    Object& hidden = engine().CreateObject("b");
    hidden.AddComponent<Quiet>();
    hidden.SetActive(false);
    EXPECT_EQ(engine().FindComponentsOfType<Quiet>().size(), 1u);
    // The argument asks for components on inactive objects too.
    EXPECT_EQ(engine().FindComponentsOfType<Quiet>(true).size(), 2u);
}

TEST_F(LifecycleTest, StartHooksRunOnceAfterEnableAndBeforeFirstFrame)
{
    engine().AddStartHook([] { journal.push_back("hook"); });
    engine().CreateObject("a").AddComponent<Recorder>();
    Frames(2, 0.01f);
    ASSERT_GE(journal.size(), 4u);
    // The two lines before it are the recorder's created and enabled, so the hook waits for the
    // first frame although it was added before the recorder existed.
    EXPECT_EQ(journal[2], "hook");
    EXPECT_EQ(journal[3], "r:first");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "hook"), 1);
}

TEST_F(LifecycleTest, PhaseHandlersMayRemoveAndAddHandlersWhileTheyRun)
{
    // Both connections are declared ahead of the handlers because the first handler captures them
    // by reference, and second is assigned only after that handler has been made.
    Connection second;
    Connection first;
    first = engine().AddPhaseHandler(FramePhase::Input, [&] {
        journal.push_back("first");
        first.Disconnect();
        // The second handler is taken out before its turn in the same pass, so it does not run
        // even once.
        second.Disconnect();
        // A handler added during the pass waits for the next frame. Dropping the returned
        // connection does not remove it.
        engine().AddPhaseHandler(FramePhase::Input, [] { journal.push_back("added"); });
    });
    second = engine().AddPhaseHandler(FramePhase::Input, [] { journal.push_back("second"); });
    engine().AddPhaseHandler(FramePhase::Input, [] { journal.push_back("third"); });
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "third"}));
    journal.clear();
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"third", "added"}));
}

}  // namespace
}  // namespace Zorvikon::Testing
