// Behaviour-tree nodes: start, update and stop in order; sequences, selectors and repeats;
// aborting what runs; the blackboard's typed values.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ai/behaviour_tree.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {
namespace {

// A leaf that reports the statuses it is given, one per update, and writes what happens
// to it into a shared journal.
class Scripted : public Node {
public:
    // The statuses must not be empty, as OnUpdate takes their size less one as an index. The
    // journal is held by reference and has to outlive the leaf.
    Scripted(std::string name, std::vector<NodeStatus> statuses, std::vector<std::string>& journal)
        : name_(std::move(name)), statuses_(std::move(statuses)), journal_(journal)
    {
    }

protected:
    void OnStart(TreeContext&) override { journal_.push_back(name_ + " start"); }
    NodeStatus OnUpdate(TreeContext&) override
    {
        journal_.push_back(name_ + " update");
        // Past the end the last status repeats: {R, S} gives R, S, S and so on.
        const NodeStatus status = statuses_[std::min(step_, statuses_.size() - 1)];
        ++step_;
        return status;
    }
    void OnStop(TreeContext&) override { journal_.push_back(name_ + " stop"); }

private:
    std::string name_;
    std::vector<NodeStatus> statuses_;
    // Not reset in OnStart, so a leaf that starts over carries on with its script instead of
    // repeating it.
    std::size_t step_ = 0;
    std::vector<std::string>& journal_;
};

// Short names that keep the tables of scripts and expected results readable.
constexpr NodeStatus S = NodeStatus::Success;
constexpr NodeStatus F = NodeStatus::Failure;
constexpr NodeStatus R = NodeStatus::Running;

class BehaviourTreeTest : public EngineTest {
protected:
    // The context is built anew for each tick, but it refers to the fixture's object and
    // blackboard, so what nodes store there lasts from tick to tick.
    NodeStatus Tick(Node& node)
    {
        TreeContext context{self, blackboard};
        return node.Tick(context);
    }
    std::unique_ptr<Scripted> Leaf(std::string name, std::vector<NodeStatus> statuses)
    {
        return std::make_unique<Scripted>(std::move(name), std::move(statuses), journal);
    }

    Object& self = engine().CreateObject("Agent");
    Blackboard blackboard;
    // Shared by the leaves that Leaf makes, so the entries also show the order between different
    // leaves.
    std::vector<std::string> journal;
};

TEST_F(BehaviourTreeTest, ANodeStartsOnceAndStopsInTheTickItFinishes)
{
    auto leaf = Leaf("a", {R, R, S});
    EXPECT_EQ(Tick(*leaf), R);
    EXPECT_TRUE(leaf->IsRunning());
    EXPECT_EQ(Tick(*leaf), R);
    EXPECT_EQ(Tick(*leaf), S);
    EXPECT_FALSE(leaf->IsRunning());
    // Three ticks bring one start, and the stop comes right after the last update, within the tick
    // that returned success.
    EXPECT_EQ(journal, (std::vector<std::string>{"a start", "a update", "a update", "a update", "a stop"}));
}

TEST_F(BehaviourTreeTest, CompositesWalkTheirChildrenInOrder)
{
    // One inner list of children is the script of one leaf, and ticks holds the status expected
    // from the composite at each tick.
    struct Case {
        const char* name;
        bool sequence;
        std::vector<std::vector<NodeStatus>> children;
        std::vector<NodeStatus> ticks;
        std::vector<std::string> journal;
    };
    // In the waiting sequence, the second tick finishes child 0 and runs child 1 at once, without
    // starting child 0 again. Only a running child makes a composite wait for the next tick. The
    // empty ones answer in their first tick: success for a sequence, failure for a selector.
    const std::vector<Case> cases = {
        {"a sequence of successes", true, {{S}, {S}}, {S}, {"0 start", "0 update", "0 stop", "1 start", "1 update", "1 stop"}},
        {"a sequence stops at a failure", true, {{F}, {S}}, {F}, {"0 start", "0 update", "0 stop"}},
        {"a sequence waits on a running child", true, {{R, S}, {S}}, {R, S},
         {"0 start", "0 update", "0 update", "0 stop", "1 start", "1 update", "1 stop"}},
        {"an empty sequence succeeds", true, {}, {S}, {}},
        {"a selector stops at a success", false, {{S}, {S}}, {S}, {"0 start", "0 update", "0 stop"}},
        {"a selector tries the next after a failure", false, {{F}, {R, S}}, {R, S},
         {"0 start", "0 update", "0 stop", "1 start", "1 update", "1 update", "1 stop"}},
        {"a selector of failures fails", false, {{F}, {F}}, {F},
         {"0 start", "0 update", "0 stop", "1 start", "1 update", "1 stop"}},
        {"an empty selector fails", false, {}, {F}, {}},
    };
    for (const Case& test : cases) {
        // The cases write to the same journal, so entries of the one before have to go first.
        journal.clear();
        std::unique_ptr<Composite> composite;
        if (test.sequence)
            composite = std::make_unique<Sequence>();
        else
            composite = std::make_unique<Selector>();
        // Leaves are named by their index, which is where names such as "0 start" in the table
        // come from.
        for (std::size_t i = 0; i < test.children.size(); ++i) composite->Add(Leaf(std::to_string(i), test.children[i]));
        for (NodeStatus expected : test.ticks) EXPECT_EQ(Tick(*composite), expected) << test.name;
        EXPECT_EQ(journal, test.journal) << test.name;
    }
}

// The first tick ends in b's failure. In the second, a must run again, and b, further along its
// script, now succeeds; a sequence that stayed at b would leave a out of the journal.
TEST_F(BehaviourTreeTest, ACompositeStartsOverAfterItFinished)
{
    Sequence sequence;
    sequence.Add(Leaf("a", {S}));
    sequence.Add(Leaf("b", {F, S}));
    EXPECT_EQ(Tick(sequence), F);
    journal.clear();
    EXPECT_EQ(Tick(sequence), S);
    EXPECT_EQ(journal, (std::vector<std::string>{"a start", "a update", "a stop", "b start", "b update", "b stop"}));
}

TEST_F(BehaviourTreeTest, RepeatRunsItsChildTheGivenNumberOfTimesOnePerTick)
{
    // A failed run counts like a successful one: F, S, S over three ticks makes the repeat return
    // R, R, S.
    Repeat repeat(Leaf("a", {F, S, S}), 3);
    EXPECT_EQ(Tick(repeat), R);
    EXPECT_EQ(repeat.RunsFinished(), 1);
    EXPECT_EQ(Tick(repeat), R);
    EXPECT_EQ(Tick(repeat), S);
    EXPECT_EQ(repeat.RunsFinished(), 3);

    // Without a count the repeat has no end, and it reports running even in ticks where its child
    // finished.
    Repeat forever(Leaf("b", {S}));
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Tick(forever), R);
    EXPECT_EQ(forever.RunsFinished(), 10);

    // A count of zero is met before the child runs, so the first tick succeeds, whereas a repeat
    // without a child fails.
    Repeat never(Leaf("c", {S}), 0);
    EXPECT_EQ(Tick(never), S);
    Repeat empty(nullptr);
    EXPECT_EQ(Tick(empty), F);
}

TEST_F(BehaviourTreeTest, AbortStopsTheRunningChildThenItsParent)
{
    Sequence sequence;
    sequence.Add(Leaf("a", {S}));
    sequence.Add(Leaf("b", {R}));
    sequence.Add(Leaf("c", {S}));
    // This one tick finishes a and leaves b running, while c has not started. The abort may
    // therefore stop only b: a second stop for a, or one for c, would show in the journal.
    EXPECT_EQ(Tick(sequence), R);
    journal.clear();
    // Abort needs a context of its own, built here from the same object and blackboard that Tick
    // uses.
    TreeContext context{self, blackboard};
    sequence.Abort(context);
    EXPECT_EQ(journal, (std::vector<std::string>{"b stop"}));
    EXPECT_FALSE(sequence.IsRunning());
    sequence.Abort(context);  // nothing runs any more
    EXPECT_EQ(journal.size(), 1u);
}

TEST(Blackboard, ReadsAValueOnlyAsTheTypeItHolds)
{
    Blackboard blackboard;
    blackboard.Set(Blackboard::kMoveToPosition, glm::vec3(1, 2, 3));
    blackboard.Set("count", 4);
    // Reads by the plain string what was stored under the constant, so this also pins the
    // constant's text.
    EXPECT_EQ(blackboard.Get<glm::vec3>("moveToPosition"), glm::vec3(1, 2, 3));
    EXPECT_EQ(blackboard.Get<int>("count"), 4);
    // Values are not converted: the int 4 asked for as a float gives an empty result, just as a
    // missing key does.
    EXPECT_FALSE(blackboard.Get<float>("count").has_value());
    EXPECT_FALSE(blackboard.Get<int>("missing").has_value());
    // Setting a key again replaces the type along with the value, so the key now holds a string
    // instead of an int.
    blackboard.Set("count", std::string("five"));
    EXPECT_EQ(blackboard.Get<std::string>("count"), "five");
    blackboard.Erase("count");
    EXPECT_FALSE(blackboard.Has("count"));
}

}  // namespace
}  // namespace Zorvikon::Testing
