// The agents manager: one per engine, the target list kept clean, and the weighted draw
// with its inherited weights; target subscription.
#include <cmath>
#include <map>

#include <gtest/gtest.h>

#include "tests/agents/agents_fixture.h"

namespace Zorvikon::Testing {
namespace {

using ManagerAgentsTest = AgentsTest;

TEST_F(ManagerAgentsTest, ASecondManagerRemovesItself)
{
    auto& second = engine().CreateObject("More Agents").AddComponent<Manager_Agents>();
    // The surplus manager is marked while it is being added, without waiting for a frame. The
    // reference can still be read because the object is only pending destruction, and the engine's
    // instance stays the first manager.
    EXPECT_TRUE(second.IsPendingDestroy());
    EXPECT_EQ(Manager_Agents::instance.Get(engine()), manager);
}

TEST_F(ManagerAgentsTest, TheListDropsDestroyedAndInactiveTargets)
{
    Object& a = Target("A", {1, 0, 0});
    Object& b = Target("B", {2, 0, 0});
    Object& c = Target("C", {3, 0, 0});
    manager->AddTarget(a.transform());
    manager->AddTarget(b.transform());
    manager->AddTarget(c.transform());
    manager->AddTarget(a.transform());  // duplicates are kept
    EXPECT_EQ(manager->GetTargets().size(), 4u);

    // One call removes one entry, the first that matches: A, B, C, A becomes B, C, A. A target
    // added twice has to be removed twice.
    manager->RemoveTarget(a.transform());
    ASSERT_EQ(manager->GetTargets().size(), 3u);
    EXPECT_EQ(manager->GetTargets().front().Get(), &b);
    EXPECT_EQ(manager->GetTargets().back().Get(), &a);

    b.SetActive(false);
    // No frame runs between these changes and the reading, so the list must leave out a target
    // that is switched off or marked for destruction as soon as it is asked.
    engine().Destroy(c);
    ASSERT_EQ(manager->GetTargets().size(), 1u);
    EXPECT_EQ(manager->GetTargets().front().Get(), &a);
}

TEST_F(ManagerAgentsTest, AWeightedDrawInheritsTheWeightBeforeATargetWithoutOne)
{
    // A has no weight of its own (the default 10), B 50, C none (B's 50).
    Object& a = Target("A", {1, 0, 0});
    Object& b = SubscribedTarget("B", {2, 0, 0}, 50);
    Object& c = Target("C", {3, 0, 0});
    // No frame may run before the draws: B would then subscribe by itself as well, and since
    // duplicates are kept it would be listed twice and shift the shares. The order matters too,
    // because C takes its weight from the entry before it; placed after A it would count 10
    // instead of 50.
    for (Object* target : {&a, &b, &c}) manager->AddTarget(target->transform());
    std::map<const Object*, int> drawn;
    constexpr int kDraws = 11000;
    for (int i = 0; i < kDraws; ++i) ++drawn[&manager->GetTargetWithWeight()->object()];
    const std::map<const Object*, double> share = {{&a, 10.0 / 110.0}, {&b, 50.0 / 110.0}, {&c, 50.0 / 110.0}};
    // The tolerance is four standard deviations of a binomial count. A is expected 1000 times,
    // give or take about 121, and B and C 5000 times each, give or take about 209.
    for (const auto& [target, expected] : share)
        EXPECT_NEAR(drawn[target], expected * kDraws, 4.0 * std::sqrt(kDraws * expected * (1.0 - expected)))
            << target->Name();
    // Reading drawn[target] above has already put all three keys into the map, so this check
    // catches a fourth object being drawn; a target never drawn fails the tolerance instead.
    EXPECT_EQ(drawn.size(), 3u);
}

TEST_F(ManagerAgentsTest, AWeightedDrawGivesNothingWithoutTargetsOrWeights)
{
    EXPECT_EQ(manager->GetTargetWithWeight(), nullptr);

    Object& dead = Target("Dead", {1, 0, 0});
    manager->AddTarget(dead.transform());
    engine().Destroy(dead);
    EXPECT_EQ(manager->GetTargetWithWeight(), nullptr) << "only dead targets: empty once cleaned";
    // An empty list is an ordinary state and stays silent. Only a list that has targets but no
    // weight above 0 is logged as an error, as the second half of this test expects.
    EXPECT_EQ(log.CountOf(LogLevel::Error), 0u);

    Object& zero = SubscribedTarget("Zero", {1, 0, 0}, 0);
    Object& negative = SubscribedTarget("Negative", {2, 0, 0}, -5);
    manager->AddTarget(zero.transform());
    manager->AddTarget(negative.transform());
    EXPECT_EQ(manager->GetTargetWithWeight(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error,
                        "The agents manager \"Agents\" has targets but none with a weight above 0; no target is drawn."),
              1u);
}

TEST_F(ManagerAgentsTest, ATargetSubscribesOnItsFirstFrameAndLeavesWhenDisabledOrDestroyed)
{
    Object& target = SubscribedTarget("Shelf", {1, 0, 0}, 20);
    auto& subscribe = *target.GetComponent<Behaviour_TargetSubscribe>();
    EXPECT_TRUE(manager->GetTargets().empty());
    Frames(1);
    ASSERT_EQ(manager->GetTargets().size(), 1u);

    subscribe.SetEnabled(false);
    EXPECT_TRUE(manager->GetTargets().empty());
    subscribe.SetEnabled(true);
    Frames(2);
    EXPECT_TRUE(manager->GetTargets().empty()) << "enabling again does not add it again";

    Object& other = SubscribedTarget("Till", {2, 0, 0}, 20);
    Frames(1);
    EXPECT_EQ(manager->GetTargets().size(), 1u);
    engine().Destroy(other);
    Frames(1);
    EXPECT_TRUE(manager->GetTargets().empty());

    // Torn down after the manager: nothing to leave, nothing reached.
    Object& last = SubscribedTarget("Door", {3, 0, 0}, 20);
    Frames(1);
    engine().Destroy(manager->object());
    Frames(1);
    engine().Destroy(last);
    Frames(1);
}

}  // namespace
}  // namespace Zorvikon::Testing
