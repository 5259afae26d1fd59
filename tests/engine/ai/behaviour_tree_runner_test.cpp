// The runner: one tick a frame for its object, starting over after the tree finished,
// aborting on disable, and failing (not crashing) without a root.
#include <memory>

#include <gtest/gtest.h>

#include "engine/ai/behaviour_tree_runner.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {
namespace {

// Counts its starts, updates and stops; succeeds at every `every`-th update, else runs.
class Counting : public Node {
public:
    // The value is a divisor in OnUpdate, so it must not be zero.
    explicit Counting(int every) : every_(every) {}
    int starts = 0, updates = 0, stops = 0;
    Object* seen = nullptr;

protected:
    void OnStart(TreeContext&) override { ++starts; }
    // The counter rises before it is stored and tested, so the blackboard holds the same number as
    // the field. With 2 the results run Running, Success, Running, Success.
    NodeStatus OnUpdate(TreeContext& context) override
    {
        seen = &context.self;
        context.blackboard.Set("updates", ++updates);
        return updates % every_ == 0 ? NodeStatus::Success : NodeStatus::Running;
    }
    // Counts a finished run and an aborted one alike.
    void OnStop(TreeContext&) override { ++stops; }

private:
    int every_;
};

using BehaviourTreeRunnerTest = EngineTest;

TEST_F(BehaviourTreeRunnerTest, TicksOnceAFrameAndStartsOverWhenDone)
{
    Object& agent = engine().CreateObject("Agent");
    auto& runner = agent.AddComponent<BehaviourTreeRunner>();
    auto root = std::make_unique<Counting>(2);
    // The reference is taken before the pointer is moved away and stays good as long as the runner
    // keeps this root.
    Counting& node = *root;
    runner.root = std::move(root);
    // Before the first tick there is no status at all, which differs from a failure.
    EXPECT_FALSE(runner.LastStatus().has_value());
    Frames(5);
    EXPECT_EQ(node.updates, 5);
    // Success at updates 2 and 4 splits the five frames into 1-2, 3-4 and 5: three starts, two
    // stops and a run still open.
    EXPECT_EQ(node.starts, 3);
    EXPECT_EQ(node.stops, 2);
    EXPECT_EQ(node.seen, &agent);
    EXPECT_EQ(runner.blackboard.Get<int>("updates"), 5);
    EXPECT_EQ(runner.LastStatus(), NodeStatus::Running);
}

TEST_F(BehaviourTreeRunnerTest, DisablingAbortsTheRunningTree)
{
    auto& runner = engine().CreateObject("Agent").AddComponent<BehaviourTreeRunner>();
    // With success a hundred updates away, a stop after two frames can only come from the abort.
    auto root = std::make_unique<Counting>(100);
    Counting& node = *root;
    runner.root = std::move(root);
    Frames(2);
    runner.SetEnabled(false);
    // No frame has run since the disabling, so the abort happens inside SetEnabled.
    EXPECT_EQ(node.stops, 1);
    EXPECT_FALSE(node.IsRunning());
    Frames(2);
    EXPECT_EQ(node.updates, 2);
}

TEST_F(BehaviourTreeRunnerTest, WithoutARootItFailsAndSaysSoOnce)
{
    auto& runner = engine().CreateObject("Lost").AddComponent<BehaviourTreeRunner>();
    Frames(3);
    EXPECT_EQ(runner.LastStatus(), NodeStatus::Failure);
    // Three frames fail but only one message is logged, so the error does not repeat with each
    // tick.
    EXPECT_EQ(log.Count(LogLevel::Error, "The behaviour tree of \"Lost\" has no root; it fails."), 1u);
}

}  // namespace
}  // namespace Zorvikon::Testing
