// Delivering level-ups: one batch in the next frame, actions in ascending order value, and
// the level-ups that come from actions, from inside a frame, or from progressions that
// are gone before their delivery.
#include <functional>
#include <utility>
#include <vector>

#include "tests/progression/progression_fixture.h"

namespace Zorvikon::Testing {
namespace {

class ManagerProgressionTest : public ProgressionTest {
protected:
    // Two progressions with their start level-ups delivered and forgotten.
    void TwoStarted()
    {
        // The thresholds are running totals: "First" reaches level 2 at 100 and level 3 at 300,
        // "Second" reaches level 2 at 10 and level 3 at 20.
        first = &MakeProgression("First", LevelList({100, 300, 600}));
        second = &MakeProgression("Second", LevelList({10, 20}));
        // A progression's start counts as a level-up too, one for each of the two. Both are
        // delivered within these frames, and the clear keeps them out of what a test expects.
        Frames(2);
        calls.clear();
    }

    // Runs `action` in the per-frame calls of the `frame`-th frame from now.
    void InFrame(int frame, std::function<void()> action)
    {
        // Local to this helper: a component that counts its own frames down, so the action runs
        // among the per-frame calls and not between two frames as the test body does.
        class Doer : public Component {
        public:
            int framesLeft = 0;
            std::function<void()> action;

        protected:
            void OnFrame() override
            {
                // The count is lowered before the test, so 1 means the very next frame. It passes
                // zero once and then goes negative, so the action runs a single time; a start
                // value of 0 would never run it.
                if (--framesLeft == 0) action();
            }
        };
        Doer& doer = engine().CreateObject("Doer").AddComponent<Doer>();
        // Set after the component is added, which is early enough because no frame runs before the
        // helper returns.
        doer.framesLeft = frame;
        doer.action = std::move(action);
    }

    Behaviour_Progression* first = nullptr;
    Behaviour_Progression* second = nullptr;
};

TEST_F(ManagerProgressionTest, OneBatchRunsEachActionInOrderValueOverEveryLevelUpInTurn)
{
    // Added out of order and with a shared value of 0, so that sorting by value and keeping the
    // order of adding for equal values both show in the result.
    progressions().AddActionOnProgressLevelUp(Recorder("five"), 5);
    progressions().AddActionOnProgressLevelUp(Recorder("zero"), 0);
    progressions().AddActionOnProgressLevelUp(Recorder("zero, added later"), 0);
    TwoStarted();

    // 15 passes 10 and makes level 2; the later 10 brings the total to 25, past 20, and makes
    // level 3. Each of the two level-ups puts "Second" in the batch.
    second->AddProgress(15);
    first->AddProgress(100);
    second->AddProgress(10);  // the same progression again: it is in the batch twice
    Frames(1);
    // The actions are the outer loop and the batch the inner one. The recorder reads the level
    // when it is called, so both entries of "Second" show 3, although the first of them was made
    // at level 2.
    const std::vector<LevelUpCall> expected = {
        {"zero", "Second", 3}, {"zero", "First", 2}, {"zero", "Second", 3},
        {"zero, added later", "Second", 3}, {"zero, added later", "First", 2}, {"zero, added later", "Second", 3},
        {"five", "Second", 3}, {"five", "First", 2}, {"five", "Second", 3},
    };
    EXPECT_EQ(calls, expected);
    Frames(2);
    EXPECT_EQ(calls.size(), expected.size()) << "each level-up is delivered once";
}

TEST_F(ManagerProgressionTest, ALevelUpInsideAFrameWaitsForTheNextFrame)
{
    progressions().AddActionOnProgressLevelUp(Recorder("action"), 0);
    TwoStarted();
    // The second of the next two frames levels up, so the check after them looks at the end of the
    // very frame that did it.
    InFrame(2, [this] { first->AddProgress(100); });
    Frames(2);
    EXPECT_EQ(first->progressLevel(), 2);
    EXPECT_TRUE(calls.empty()) << "not in the frame that levelled up";
    Frames(1);
    EXPECT_EQ(calls, (std::vector<LevelUpCall>{{"action", "First", 2}}));
}

TEST_F(ManagerProgressionTest, ALevelUpCausedByAnActionGetsADeliveryOfItsOwn)
{
    // Started before any action is added, so neither action hears the start level-ups; the second
    // one would otherwise react to that of "First".
    TwoStarted();
    progressions().AddActionOnProgressLevelUp(Recorder("recorder"), 1);
    // With order value 0 this runs before the recorder at 1, so "Second" has already levelled up
    // while the first batch is still being delivered. The recorder must still hear only "First" in
    // that frame. The check on the id keeps the level-up of "Second" from adding progress again.
    progressions().AddActionOnProgressLevelUp(Manager_Progression::LevelUpAction([this](Behaviour_Progression& leveled) {
                                                  if (leveled.id() == "First") second->AddProgress(10);
                                              }),
                                              0);
    first->AddProgress(100);
    Frames(1);
    EXPECT_EQ(calls, (std::vector<LevelUpCall>{{"recorder", "First", 2}}));
    Frames(1);
    EXPECT_EQ(calls, (std::vector<LevelUpCall>{{"recorder", "First", 2}, {"recorder", "Second", 2}}));
}

TEST_F(ManagerProgressionTest, AProgressionDestroyedBeforeItsDeliveryIsPassedOver)
{
    progressions().AddActionOnProgressLevelUp(Recorder("action"), 0);
    TwoStarted();
    // A scene left in the frame of the level-up: the progression is gone by the delivery.
    InFrame(1, [this] {
        // "First" levels up ahead of "Second", so its lost entry comes first in the batch and must
        // not stop the delivery of the one behind it.
        first->AddProgress(100);
        second->AddProgress(10);
        engine().Destroy(first->object());
    });
    // One frame for the level-ups and the destruction, one for the delivery.
    Frames(2);
    EXPECT_EQ(calls, (std::vector<LevelUpCall>{{"action", "Second", 2}}));
}

TEST_F(ManagerProgressionTest, AnActionIsAddedOnceAndRemovedByItsIdentity)
{
    // Kept in a variable because identity decides, not the name: each call of Recorder makes a new
    // action.
    const Manager_Progression::LevelUpAction action = Recorder("action");
    EXPECT_TRUE(progressions().AddActionOnProgressLevelUp(action, 0).IsConnected());
    // The refused add gives back a connection that is not connected, and the action stays at order
    // value 0 instead of moving to 7.
    EXPECT_FALSE(progressions().AddActionOnProgressLevelUp(action, 7).IsConnected());
    EXPECT_EQ(log.Count(LogLevel::Error, "This level-up action was added already; it keeps its place."), 1u);
    EXPECT_EQ(progressions().ActionCount(), 1u);

    // Removing an action that was never added leaves the others alone.
    progressions().RemoveActionOnProgressLevelUp(Recorder("never added"));
    EXPECT_EQ(progressions().ActionCount(), 1u);
    TwoStarted();
    first->AddProgress(100);
    Frames(1);
    EXPECT_EQ(calls.size(), 1u) << "called once, not once per add";

    progressions().RemoveActionOnProgressLevelUp(action);
    EXPECT_EQ(progressions().ActionCount(), 0u);
    // The total goes from 100 to 300, which is level 3, so there is a level-up that the removed
    // action could have heard.
    first->AddProgress(200);
    Frames(2);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(ManagerProgressionTest, TheConnectionOfAnActionTakesItOutAgain)
{
    TwoStarted();
    Connection dropped = progressions().AddActionOnProgressLevelUp(Recorder("dropped"), 0);
    ScopedConnection kept = progressions().AddActionOnProgressLevelUp(Recorder("kept"), 1);
    dropped.Disconnect();
    EXPECT_EQ(progressions().ActionCount(), 1u);
    first->AddProgress(100);
    Frames(1);
    EXPECT_EQ(calls, (std::vector<LevelUpCall>{{"kept", "First", 2}}));
    // Assigning an empty connection lets go of the one held before, which disconnects its action.
    kept = {};
    EXPECT_EQ(progressions().ActionCount(), 0u);
}

TEST_F(ManagerProgressionTest, AnActionOfADestroyedComponentIsDropped)
{
    class Listener : public Component {
    public:
        int heard = 0;
        void OnLevelUp(Behaviour_Progression&) { ++heard; }
    };
    Listener& listener = engine().CreateObject("Listener").AddComponent<Listener>();
    // Bound to a component and its method instead of a free callable, so the action's life can
    // follow that of the component.
    progressions().AddActionOnProgressLevelUp({&listener, &Listener::OnLevelUp}, 0);
    TwoStarted();
    // One for each start level-up, which shows that the action worked before its component went.
    EXPECT_EQ(listener.heard, 2);
    engine().Destroy(listener.object());
    // After this frame the action is already out of the count, with no level-up needed to find out
    // that its component is gone.
    Frames(1);
    EXPECT_EQ(progressions().ActionCount(), 0u);
    first->AddProgress(100);
    Frames(2);
    EXPECT_EQ(calls.size(), 0u);
}

}  // namespace
}  // namespace Zorvikon::Testing
