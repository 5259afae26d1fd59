// Path agents walking on the path finder's grid: around obstacles at their speed, repathing
// only when they must, following a destination setter's target, refusing bad destinations,
// and the behaviour tree's move-to action.
#include <cmath>
#include <limits>
#include <memory>

#include <gtest/gtest.h>

#include "engine/ai/behaviour_tree_runner.h"
#include "engine/navigation/destination_setter.h"
#include "engine/navigation/move_to.h"
#include "engine/navigation/path_agent.h"
#include "engine/physics/character_controller.h"
#include "tests/engine/navigation/navigation_fixture.h"
#include "tests/support/glm_expect.h"

namespace Zorvikon::Testing {
namespace {

// Drives path agents over the fixture's 10 x 10 grid frame by frame and checks where they stand,
// how fast they moved and how often they searched. A test places a walker, gives it a destination
// directly, through a DestinationSetter or through a MoveTo node, and then runs frames, because
// the walking happens there. The PathsSearched count tells a kept path from a new search, which
// positions alone would not show.
class PathAgentTest : public NavigationTest {
protected:
    PathAgent& Agent(glm::vec3 position)
    {
        Object& object = engine().CreateObject("Walker");
        object.transform().SetPosition(position);
        return object.AddComponent<PathAgent>();
    }

    // Runs frames until the agent reached its destination, at most `limit`.
    int FramesUntilReached(PathAgent& agent, int limit = 2000)
    {
        // Counting starts at 1, so a positive result means the agent arrived and -1 that the limit
        // ran out first.
        for (int frame = 1; frame <= limit; ++frame) {
            Frames(1);
            if (agent.ReachedDestination()) return frame;
        }
        return -1;
    }
};

TEST_F(PathAgentTest, WalksAroundObstaclesAtItsSpeedOntoTheDestination)
{
    // Start and destination lie in row 1 on opposite sides of the wall, nodes (1, 1) and (8, 1),
    // so the walk has to go up to row 9 and back.
    Wall();
    PathAgent& agent = Agent({-3.5f, 0.25f, -3.5f});
    agent.maxSpeed = 3.0f;
    const glm::vec3 destination(3.2f, 0.0f, -3.7f);
    agent.SetDestination(destination);

    glm::vec3 last = agent.transform().Position();
    // Adds up the movement seen in each frame. Even hugging the wall's end at (0, 4) and (1, 4)
    // takes 8.3 + 1 + 8.0 = 17.3 units, so a sum below 17 would mean a way through the wall.
    float walked = 0.0f;
    bool reached = false;
    for (int frame = 0; frame < 1200 && !reached; ++frame) {
        Frames(1);
        const glm::vec3 now = agent.transform().Position();
        const float step = glm::length(now - last);
        // A frame that rounds a bend covers less than this in a straight line, so the speed gives
        // an upper bound and not an exact step.
        ASSERT_LE(step, 3.0f * kFrameSeconds + 1e-4f) << "frame " << frame;
        ASSERT_TRUE(finder.Graph().IsWalkable(finder.Graph().NodeOf(now))) << "frame " << frame << " at " << now.x << ", " << now.z;
        EXPECT_FLOAT_EQ(now.y, 0.25f) << "the walk keeps the height";
        // Dividing by the short frame time magnifies the rounding of the positions, hence the
        // wider tolerance.
        if (step > 0.0f) ExpectNear(agent.Velocity(), (now - last) / kFrameSeconds, 1e-2f);
        walked += step;
        last = now;
        reached = agent.ReachedDestination();
    }
    ASSERT_TRUE(reached);
    // Only x and z come from the destination; the height stays the walker's 0.25, although the
    // destination's is 0.
    ExpectNear(agent.transform().Position(), {destination.x, 0.25f, destination.z});
    // The straight way round through the gap in the far row is about 18 units; a walk that
    // strayed or went node centre by node centre would be longer.
    EXPECT_GT(walked, 17.0f);
    EXPECT_LT(walked, 19.0f);
    EXPECT_EQ(agent.PathsSearched(), 1);

    Frames(5);
    EXPECT_EQ(agent.Velocity(), glm::vec3(0.0f)) << "standing on the destination";
    EXPECT_TRUE(agent.ReachedDestination());
}

TEST_F(PathAgentTest, RepathsWhenTheDestinationMovesFarOrTheGridIsScannedAgain)
{
    PathAgent& agent = Agent({-3.0f, 0.0f, 0.0f});
    agent.SetDestination({3.0f, 0.0f, 0.0f});
    Frames(1);
    EXPECT_EQ(agent.PathsSearched(), 1);

    agent.SetDestination({3.3f, 0.0f, 0.2f});  // within half a node of the first
    ASSERT_GT(FramesUntilReached(agent), 0);
    // The destination shifted by sqrt(0.3² + 0.2²) = 0.36 units, less than half a node, so the
    // first path is kept and the walk still ends on the new point.
    EXPECT_EQ(agent.PathsSearched(), 1);
    ExpectNear(agent.transform().Position(), {3.3f, 0.0f, 0.2f});

    agent.SetDestination({-2.0f, 0.0f, 3.0f});
    Frames(1);
    EXPECT_EQ(agent.PathsSearched(), 2);
    // No obstacle has moved, yet a scan alone makes the agent drop its path and search again.
    finder.Scan();
    Frames(1);
    EXPECT_EQ(agent.PathsSearched(), 3);
    // One scan costs one search: later frames without a scan or a new destination leave the count
    // at 3.
    Frames(3);
    EXPECT_EQ(agent.PathsSearched(), 3);

    // Clearing stops the walk where it is, and stopping that way does not count as having reached
    // anything.
    agent.ClearDestination();
    const glm::vec3 stopped = agent.transform().Position();
    Frames(3);
    EXPECT_EQ(agent.transform().Position(), stopped);
    EXPECT_FALSE(agent.ReachedDestination());
}

TEST_F(PathAgentTest, WithACharacterControllerTheWalkStopsAtWhatTheGridDoesNotKnow)
{
    // A post off the obstacle layers: the grid walks straight through it, a controller
    // cannot.
    Place("post", {0.0f, 1.0f, 0.0f}, 0).SetSize({1.0f, 2.0f, 4.0f});
    // Both runs have the same start, goal and post, so the controller alone accounts for the
    // different end.
    for (bool controlled : {false, true}) {
        PathAgent& agent = Agent({-3.0f, 1.0f, 0.0f});
        if (controlled) {
            auto& controller = agent.object().AddComponent<CharacterController>();
            controller.SetRadius(0.3f);
            controller.SetHeight(1.0f);
        }
        agent.maxSpeed = 3.0f;
        agent.SetDestination({3.0f, 0.0f, 0.0f});
        // The way is 6 units, 2 seconds at speed 3, and the run without a controller has to finish
        // it within these frames.
        Frames(150);
        const float x = agent.transform().Position().x;
        if (controlled) {
            // The post's near face is at x = -0.5; less the radius 0.3 and a skin of 0.02 the
            // centre stops at -0.82.
            EXPECT_NEAR(x, -0.5f - 0.3f - 0.02f, 0.05f) << "stopped a skin short of the post";
            EXPECT_FALSE(agent.ReachedDestination());
            // The velocity follows the movement that really happened, not the one the agent
            // attempts, so pushing against the post reads as nearly zero.
            EXPECT_LT(glm::length(agent.Velocity()), 0.05f) << "standing against it";
        } else {
            EXPECT_TRUE(agent.ReachedDestination());
            EXPECT_NEAR(x, 3.0f, 1e-3f);
        }
        engine().Destroy(agent.object());
        Frames(1);
    }
}

TEST_F(PathAgentTest, RefusesADestinationThatIsNotAPointAndNeedsAPathFinder)
{
    PathAgent& agent = Agent({0.0f, 0.0f, 0.0f});
    agent.SetDestination({std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.0f});
    EXPECT_FALSE(agent.HasDestination());
    EXPECT_EQ(log.Count(LogLevel::Warning, "\"Walker\" was given a destination that is not a point; it is ignored."), 1u);

    // From here on the fixture's finder reference must not be used, as its object is destroyed.
    engine().Destroy(finder.object());
    Frames(1);
    agent.SetDestination({2.0f, 0.0f, 0.0f});
    // Three frames without a path finder still log one error, so the message is not repeated each
    // frame.
    Frames(3);
    EXPECT_EQ(agent.transform().Position(), glm::vec3(0.0f));
    EXPECT_EQ(log.Count(LogLevel::Error, "\"Walker\" has no path finder to walk on."), 1u);
}

TEST_F(PathAgentTest, ADestinationSetterFollowsItsTargetUntilTheTargetIsGone)
{
    Object& target = engine().CreateObject("Target");
    target.transform().SetPosition({3.0f, 0.0f, 3.0f});
    PathAgent& agent = Agent({-3.0f, 0.0f, -3.0f});
    auto& setter = agent.object().AddComponent<DestinationSetter>();
    setter.target = target;
    Frames(1);
    EXPECT_EQ(agent.Destination(), glm::vec3(3.0f, 0.0f, 3.0f));

    // Only the target moves; the setter has to carry its new position to the agent within one
    // frame.
    target.transform().SetPosition({-3.0f, 0.0f, 3.0f});
    Frames(1);
    EXPECT_EQ(agent.Destination(), glm::vec3(-3.0f, 0.0f, 3.0f));

    engine().Destroy(target);
    Frames(1);
    // Losing the target clears the destination instead of leaving the last known position, so the
    // agent stops at once.
    EXPECT_FALSE(agent.HasDestination());
    const glm::vec3 stopped = agent.transform().Position();
    Frames(2);
    EXPECT_EQ(agent.transform().Position(), stopped);
    EXPECT_EQ(agent.Velocity(), glm::vec3(0.0f));

    // An empty target is no destination either, and a disabled setter leaves it alone.
    setter.SetEnabled(false);
    agent.SetDestination({0.0f, 0.0f, 0.0f});
    Frames(1);
    EXPECT_TRUE(agent.HasDestination());
    // The setter's target is still gone, so its first enabled frame removes the destination that
    // was set by hand.
    setter.SetEnabled(true);
    Frames(1);
    EXPECT_FALSE(agent.HasDestination());
}

TEST_F(PathAgentTest, MoveToRunsUntilTheAgentStandsOnTheBlackboardsPlace)
{
    PathAgent& agent = Agent({0.0f, 0.0f, 0.0f});
    auto& runner = agent.object().AddComponent<BehaviourTreeRunner>();
    runner.root = std::make_unique<MoveTo>();
    // The blackboard holds no position yet, so MoveTo fails at once rather than keep running.
    Frames(1);
    EXPECT_EQ(runner.LastStatus(), NodeStatus::Failure) << "no place to go";

    runner.blackboard.Set(Blackboard::kMoveToPosition, glm::vec3(2.0f, 0.0f, 1.0f));
    Frames(1);
    EXPECT_EQ(runner.LastStatus(), NodeStatus::Running);
    int frames = 0;
    // The frame limit ends the loop if the agent never arrives; the status check after it then
    // fails instead of the test hanging.
    while (runner.LastStatus() == NodeStatus::Running && frames < 600) {
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(runner.LastStatus(), NodeStatus::Success);
    EXPECT_LE(glm::length(agent.transform().Position() - glm::vec3(2.0f, 0.0f, 1.0f)), agent.endReachedDistance);

    // This object has a place to go but no PathAgent, which separates the second cause of failure
    // from the first.
    auto& lone = engine().CreateObject("Lone").AddComponent<BehaviourTreeRunner>();
    lone.root = std::make_unique<MoveTo>();
    lone.blackboard.Set(Blackboard::kMoveToPosition, glm::vec3(1.0f));
    Frames(1);
    EXPECT_EQ(lone.LastStatus(), NodeStatus::Failure) << "no path agent";
}

}  // namespace
}  // namespace Zorvikon::Testing
