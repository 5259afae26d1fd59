// Agents: choosing targets by distance and weight, following, losing and reaching them,
// cooling down, wandering, and stopping at the end of a round.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/agents/agents_fixture.h"
#include "tests/support/glm_expect.h"

namespace Zorvikon::Testing {
namespace {

using BehaviourAgentTest = AgentsTest;

// Counts what the agent reports.
struct Reports {
    // The listeners hold this object's address, so a Reports has to stay where it was built for as
    // long as the agent can raise events; a copy would keep its own counts and never see them
    // change.
    explicit Reports(Behaviour_Agent& agent)
    {
        agent.onFoundTarget().AddListener([this] { ++found; });
        agent.onLostTarget().AddListener([this] { ++lost; });
        agent.onReachTarget().AddListener([this] { ++reached; });
    }
    int found = 0;
    int lost = 0;
    int reached = 0;
};

TEST_F(BehaviourAgentTest, TheSearchByDistanceTakesTheNearestSeenTargetAndTheEarlierOfATie)
{
    struct Case {
        const char* name;
        std::vector<glm::vec3> targets;
        int chosen;  // -1: none
    };
    // The places are offsets added to kAway, so the length of each is what matters: in the second
    // case the lengths are 8, 3 and 6, which makes index 1 the nearest.
    const std::vector<Case> cases = {
        {"a tie keeps the earlier", {{5, 0, 0}, {0, 0, 5}}, 0},
        {"the nearest", {{8, 0, 0}, {0, 0, 3}, {-6, 0, 0}}, 1},
        {"exactly at the detection distance is not seen", {{20, 0, 0}}, -1},
        {"just inside it is", {{19.9f, 0, 0}}, 0},
        {"nothing to see", {}, -1},
    };
    for (const Case& test : cases) {
        std::vector<Object*> targets;
        for (glm::vec3 place : test.targets) {
            targets.push_back(&Target("target", kAway + place));
            manager->AddTarget(targets.back()->transform());
        }
        Behaviour_Agent& agent = Agent();
        manager->AddTarget(agent.transform());  // itself is never a candidate
        Seconds(0.6f);
        const Object* destination = agent.Destination();
        // With nothing in sight the agent may have no destination yet or may already be wandering.
        // Both are accepted, so the case does not depend on when the first wander point is drawn.
        if (test.chosen < 0) {
            EXPECT_TRUE(destination == nullptr || destination->Name() == "Wander Point") << test.name;
        } else {
            EXPECT_EQ(destination, targets[static_cast<std::size_t>(test.chosen)]) << test.name;
        }
        // Agent and targets go after every case, with one frame to carry it out, so the next case
        // starts from an empty list. The agent's own transform was listed too and has to be gone
        // as well.
        engine().Destroy(agent.object());
        for (Object* target : targets) engine().Destroy(*target);
        Frames(1);
        EXPECT_TRUE(manager->GetTargets().empty());
    }
}

TEST_F(BehaviourAgentTest, TheSearchByDistanceAndWeightsGoesByDistanceAlone)
{
    manager->_findMethod = Manager_Agents::FindMethod::DistanceAndWeights;
    // At 2 units with weight 1 against 9 units with weight 1000, any use of the weights would
    // favour Heavy; only a pure distance search gives Near.
    Object& near = SubscribedTarget("Near", kAway + glm::vec3(2, 0, 0), 1);
    SubscribedTarget("Heavy", kAway + glm::vec3(9, 0, 0), 1000);
    Behaviour_Agent& agent = Agent();
    Seconds(0.6f);
    EXPECT_EQ(agent.Destination(), &near);
}

TEST_F(BehaviourAgentTest, TheSearchByWeightIgnoresDistance)
{
    manager->_findMethod = Manager_Agents::FindMethod::Weight;
    // A weight of 0 can never be drawn, so Far's 5 is the whole sum and the random draw has a
    // single outcome, which keeps the test repeatable.
    SubscribedTarget("Near", kAway + glm::vec3(2, 0, 0), 0);
    Object& far = SubscribedTarget("Far", {90, 0, 0}, 5);
    Behaviour_Agent& agent = Agent();
    Seconds(0.6f);
    EXPECT_EQ(agent.Destination(), &far);
}

TEST_F(BehaviourAgentTest, AnAgentFollowsOnlyWhenItsDrawIsAtMostTheProbability)
{
    Object& shelf = Target("Shelf", {5, 0, 0});
    manager->AddTarget(shelf.transform());
    // The two extremes take chance out of the test: -1 is there to fail each draw and 99 to pass
    // each one. Five seconds leave room for repeated searches, so a count of 0 is not just one
    // unlucky draw.
    Behaviour_Agent& never = Agent({0, 0, 2}, -1.0f);
    Reports neverReports(never);
    Behaviour_Agent& always = Agent({0, 0, -2}, 99.0f);
    Reports alwaysReports(always);
    Seconds(5.0f);
    EXPECT_EQ(neverReports.found, 0);
    EXPECT_NE(never.Destination(), &shelf);
    EXPECT_EQ(alwaysReports.found, 1) << "it stops looking once it follows";
    EXPECT_EQ(always.Destination(), &shelf);
}

TEST_F(BehaviourAgentTest, AfterFollowingForItsTimeTheAgentLooksAgainKeepingItsDestination)
{
    Object& shelf = Target("Shelf", kAway + glm::vec3(5, 0, 0));
    manager->AddTarget(shelf.transform());
    Behaviour_Agent& agent = Agent();
    Reports reports(agent);
    Seconds(0.6f);
    ASSERT_EQ(reports.found, 1);
    EXPECT_FALSE(agent.IsLookingForTarget());
    // The target was found at some moment in the first 0.6 s. This wait ends at 10.4 s with the
    // agent still following, and the next one at 10.6 s with the target lost, so the two bracket
    // the follow time closely; shifting either wait, or changing the default time, breaks the
    // pair.
    Seconds(9.8f);
    EXPECT_EQ(reports.lost, 0);
    Seconds(0.2f);
    EXPECT_EQ(reports.lost, 1);
    EXPECT_TRUE(agent.IsLookingForTarget());
    EXPECT_EQ(agent.Destination(), &shelf);
    Seconds(0.4f);
    EXPECT_EQ(reports.found, 2) << "searching again";
}

TEST_F(BehaviourAgentTest, ReachingATargetCoolsTheAgentDownAndSendsItWandering)
{
    Object& shelf = Target("Shelf", kAway + glm::vec3(4, 0, 0));
    manager->AddTarget(shelf.transform());
    Behaviour_Agent& agent = Agent();
    agent._moveSpeed = 3.0f;
    Reports reports(agent);
    Seconds(0.6f);
    ASSERT_EQ(agent.Destination(), &shelf);
    // The distance of 4 units at speed 3 takes less than a second and a half. The cap of 300
    // frames makes an agent that never arrives fail the assertion below instead of looping
    // forever.
    int frames = 0;
    while (reports.reached == 0 && frames++ < 300) Frames(1);
    ASSERT_EQ(reports.reached, 1);
    // An agent that stands still is also reported as arriving, so the count alone would not prove
    // that it walked here; the distance does.
    EXPECT_LT(glm::distance(agent.transform().Position(), shelf.transform().Position()), agent._distanceToReach);
    EXPECT_EQ(agent.LastReached(), &shelf);
    EXPECT_TRUE(agent.IsInReachedCoolDown());
    EXPECT_TRUE(agent.IsLookingForTarget());
    ASSERT_NE(agent.Destination(), nullptr);
    EXPECT_EQ(agent.Destination()->Name(), "Wander Point") << "a wander point at once";
    agent.GetComponent<PathAgent>()->SetEnabled(false);  // it would arrive there too

    // The cool-down has to end between 4.8 s and 5.1 s after the arrival. With the path component
    // off, the agent cannot reach its wander point in the meantime and disturb the count.
    Seconds(4.8f);
    EXPECT_TRUE(agent.IsInReachedCoolDown());
    EXPECT_EQ(reports.found, 1) << "no search while cooling down";
    Seconds(0.3f);
    EXPECT_FALSE(agent.IsInReachedCoolDown());
}

TEST_F(BehaviourAgentTest, ADeactivatedTargetIsReachedAtOnceAndDroppedFromTheList)
{
    Object& shelf = Target("Shelf", kAway + glm::vec3(8, 0, 0));
    manager->AddTarget(shelf.transform());
    Behaviour_Agent& agent = Agent();
    Reports reports(agent);
    Seconds(0.6f);
    ASSERT_EQ(agent.Destination(), &shelf);
    shelf.SetActive(false);
    Frames(1);
    EXPECT_EQ(reports.reached, 1);
    // GetTargets already leaves out inactive targets when it is asked, so it would look empty
    // either way. Only the field itself shows that the arrival did the cleaning.
    EXPECT_TRUE(manager->_targets.empty()) << "the arrival cleaned the list";
}

TEST_F(BehaviourAgentTest, ATargetThatDiesIsLostNotReached)
{
    Object& shelf = Target("Shelf", kAway + glm::vec3(6, 0, 0));
    manager->AddTarget(shelf.transform());
    Behaviour_Agent& agent = Agent();
    agent._moveSpeed = 2.0f;
    // Shortened so that the loss can be seen soon: found by 0.6 s at the latest, the target is
    // given up by about 2.6 s, which the last wait of the test passes.
    agent._followTargetTime = 2.0f;
    Reports reports(agent);
    Seconds(0.6f);
    ASSERT_EQ(agent.Destination(), &shelf);
    engine().Destroy(shelf);
    // The destruction has to be carried out and then noticed by the agent before its destination
    // is read.
    Frames(2);
    EXPECT_EQ(agent.Destination(), nullptr);
    EXPECT_FALSE(agent.GetComponent<PathAgent>()->HasDestination()) << "it stops heading there";
    EXPECT_EQ(reports.reached, 0);
    EXPECT_TRUE(manager->GetTargets().empty());
    Seconds(2.0f);
    EXPECT_EQ(reports.lost, 1);
    EXPECT_TRUE(agent.IsLookingForTarget());
}

TEST_F(BehaviourAgentTest, AStandingAgentArrivesAtEveryStuckCheck)
{
    Behaviour_Agent& agent = Agent();
    agent._timeoutStopped = 0.5f;
    Reports reports(agent);
    Seconds(0.15f);
    EXPECT_EQ(reports.reached, 0) << "the first check only notes where it stands";
    // The checks come 0.5 s apart. If the first falls at 0.1 s, the next are at 0.6, 1.1 and 1.6
    // s, all before this wait ends at 1.65 s, and each counts as an arrival because the agent has
    // not moved.
    Seconds(1.5f);
    EXPECT_EQ(reports.reached, 3);
}

TEST_F(BehaviourAgentTest, WanderPointsLieOnTheGridAndExpire)
{
    struct Case {
        const char* name;
        glm::vec3 start;
        float distance;
        // Where the point should lie: the start, taken as a direction from the origin, is
        // normalised and scaled by the distance, not added to the start. From (5, 0, 0) with 6
        // that gives x = 6, whereas adding would give 11, which the grid would zero. With 35 the x
        // of 35 is beyond 9 and becomes 0.
        glm::vec3 point;
    };
    // On the 20 x 20 grid a coordinate beyond 9 either way is zeroed.
    const std::vector<Case> cases = {
        // Standing on it, the agent arrives and draws again every frame.
        {"from the origin itself the point is the origin", {0, 0, 0}, 35.0f, {0, 0, 0}},
        {"too far out is zeroed", {5, 0, 0}, 35.0f, {0, 0, 0}},
        {"inside the grid", {5, 0, 0}, 6.0f, {6, 0, 0}},
        {"along a diagonal", {-3, 0, -3}, 8.0f, {-8 / std::sqrt(2.0f), 0, -8 / std::sqrt(2.0f)}},
    };
    for (const Case& test : cases) {
        Behaviour_Agent& agent = Agent(test.start);
        agent._radiusRandomMoviment = 0.0f;  // the draw is the agent's own position
        agent._distanceMoveRandom = test.distance;
        agent._changeRandomDirectionTime = 2.0f;
        Seconds(0.2f);
        const Object* point = agent.Destination();
        ASSERT_NE(point, nullptr) << test.name;
        EXPECT_EQ(point->Name(), "Wander Point");
        ExpectNear(point->transform().Position(), test.point);
        // The raw pointer would dangle once the point expires. The handle turns false instead, so
        // it can still be asked afterwards.
        Handle<Object> held(*point);
        agent.SetEnabled(false);  // no more wandering
        // The point was drawn during the first 0.2 s and lives 2 + 1 = 3 s, so it expires between
        // 3.0 and 3.2 s. This wait ends at 3.0 s, before that, and the next at 3.4 s, after it.
        Seconds(2.8f);
        EXPECT_TRUE(held) << test.name << ": it lives its time plus a second";
        Seconds(0.4f);
        EXPECT_FALSE(held) << test.name;
        engine().Destroy(agent.object());
        Frames(1);
    }
}

TEST_F(BehaviourAgentTest, DisablingCancelsItsCallsAndEnablingDoesNotSetThemUpAgain)
{
    Object& shelf = Target("Shelf", {5, 0, 0});
    manager->AddTarget(shelf.transform());
    Behaviour_Agent& agent = Agent();
    Reports reports(agent);
    Frames(1);
    EXPECT_TRUE(agent.IsCallPending("FindTarget"));
    agent.SetEnabled(false);
    EXPECT_FALSE(agent.IsCallPending("FindTarget"));
    EXPECT_FALSE(agent.IsCallPending("FreeWalking"));
    EXPECT_FALSE(agent.IsCallPending("CheckIsMoving"));
    // The cancelled calls are not put back, so an agent switched off and on again stays without
    // its search. Two seconds is well over the 0.6 s in which the other tests see one.
    agent.SetEnabled(true);
    Seconds(2.0f);
    EXPECT_EQ(reports.found, 0);
}

TEST_F(BehaviourAgentTest, WinningOrLosingStopsEveryAgentWhereItIs)
{
    for (bool win : {true, false}) {
        Behaviour_Agent& agent = Agent();
        agent._moveSpeed = 3.0f;
        game->PlayGame();
        Seconds(0.3f);
        // Without a destination the agent would stand still anyway, and the comparison of
        // positions below would prove nothing.
        ASSERT_NE(agent.Destination(), nullptr);
        if (win)
            game->WinGame();
        else
            game->LoseGame();
        EXPECT_FALSE(agent.Enabled());
        EXPECT_FALSE(agent.GetComponent<PathAgent>()->Enabled());
        EXPECT_FALSE(agent.GetComponent<DestinationSetter>()->Enabled());
        const glm::vec3 stopped = agent.transform().Position();
        Seconds(1.0f);
        EXPECT_EQ(agent.transform().Position(), stopped);
        EXPECT_FALSE(agent.IsCallPending("FreeWalking"));
        // The second pass needs a round that has not ended, so everything is built again; the
        // agent is made inside the loop for the same reason.
        Restart();
        BuildScene();
    }
}

TEST_F(BehaviourAgentTest, WithoutAManagerAnAgentSaysSoAndStays)
{
    // The manager must be gone before the agent first looks for it, hence the frame before the
    // agent is made. The error is expected once, although the agent then lives through a full
    // second of frames.
    engine().Destroy(manager->object());
    Frames(1);
    Behaviour_Agent& agent = Agent({1, 0, 1});
    agent._moveSpeed = 3.0f;
    Seconds(1.0f);
    EXPECT_EQ(agent.transform().Position(), glm::vec3(1, 0, 1));
    EXPECT_EQ(log.Count(LogLevel::Error, "The agent \"Agent\" found no agents manager; it stays where it is."), 1u);
}

}  // namespace
}  // namespace Zorvikon::Testing
