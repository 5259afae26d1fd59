// Poses: the first pose on the first frame, a change every few selfies to another pose, and
// lists too short to change at all.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "game/pose_controller.h"
#include "tests/game/test_support.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {
namespace {

using Glowpost::Behaviour_GLP_PoseController;

// The tests build one character whose controller counts selfies and changes the pose when the
// count reaches _likesToChange. The first frame sets the first pose, and TryChangePose stands for
// one finished selfie after that. A change is drawn among the poses that differ from the last one,
// fires the animator trigger and raises the change channel. Tests start listening before the first
// frame so that the first pose is counted too.
class PoseControllerTest : public EngineTest {
protected:
    void Build(std::vector<std::string> poseNames, int likesToChange, bool withAnimator = true)
    {
        Engine::BuildScope scope(engine());
        Object& character = engine().CreateObject("Character");
        if (withAnimator) {
            animator = &character.AddComponent<Animator>();
            // Trigger and state share one name, so the animator's state can be compared directly
            // with lastPose().
            for (const std::string& pose : poseNames) animator->AddTransition(pose, pose);
        }
        poses = &character.AddComponent<Behaviour_GLP_PoseController>();
        poses->_likesToChange = likesToChange;
        // The names are moved only here, after the loop above has read them for the transitions.
        poses->_poseTrigger = std::move(poseNames);
        poses->onPoseChange = poseChanged;
    }

    std::shared_ptr<VoidChannel> poseChanged = std::make_shared<VoidChannel>("pose changed");
    Animator* animator = nullptr;
    Behaviour_GLP_PoseController* poses = nullptr;
};

TEST_F(PoseControllerTest, ChangesOnEveryThirdSelfieAndNeverToThePoseItHad)
{
    Build({"Wave", "Peace", "Pout", "Jump"}, 3);
    Heard<void> changes(*poseChanged);
    Frames(1);
    ASSERT_EQ(changes.raises, 1);  // the first pose
    EXPECT_EQ(animator->StateName(), poses->lastPose());

    std::map<std::string, int> drawn;
    for (int selfie = 1; selfie <= 300; ++selfie) {
        // A copy, so that it still holds the old pose after the call has replaced it.
        std::string before = poses->lastPose();
        poses->TryChangePose();
        bool due = selfie % 3 == 0;
        // The 1 is the first pose. Integer division gives the rest: after selfie 7 it is 1 + 7 / 3
        // = 3 changes.
        EXPECT_EQ(changes.raises, 1 + selfie / 3) << "selfie " << selfie;
        if (due) {
            EXPECT_NE(poses->lastPose(), before) << "selfie " << selfie;
            ++drawn[poses->lastPose()];
        } else {
            EXPECT_EQ(poses->lastPose(), before) << "selfie " << selfie;
        }
        EXPECT_EQ(animator->StateName(), poses->lastPose());
    }
    // Every pose keeps coming back: the draw covers all the others.
    ASSERT_EQ(drawn.size(), 4u);
    // 300 selfies make 100 changes, about 25 for each of the four poses, so more than 10 leaves a
    // wide margin for chance.
    for (const auto& [pose, count] : drawn) EXPECT_GT(count, 10) << pose;
}

TEST_F(PoseControllerTest, AListWithoutASecondPoseKeepsWhatItHas)
{
    struct Case {
        std::vector<std::string> poseNames;
        std::string pose;
        int changes;
    };
    // Two equal names count as one pose: the first frame sets it, and the later selfies find no
    // other to change to. An empty list does not even announce a first pose.
    for (const Case& c : {Case{{}, "", 0}, Case{{"Only"}, "Only", 1}, Case{{"Same", "Same"}, "Same", 1}}) {
        Restart();
        Build(c.poseNames, 1);
        Heard<void> changes(*poseChanged);
        Frames(1);
        for (int selfie = 0; selfie < 5; ++selfie) poses->TryChangePose();
        EXPECT_EQ(poses->lastPose(), c.pose) << c.poseNames.size() << " names";
        EXPECT_EQ(changes.raises, c.changes) << c.poseNames.size() << " names";
        // The counter rests at 0 rather than growing with selfies that cannot lead to a change.
        EXPECT_EQ(poses->likesCount(), 0);
    }
}

TEST_F(PoseControllerTest, WithoutAnAnimatorThePoseStillChangesWithAWarning)
{
    Build({"Wave", "Peace"}, 1, false);
    Heard<void> changes(*poseChanged);
    Frames(1);
    poses->TryChangePose();
    EXPECT_EQ(changes.raises, 2);
    // One warning comes from the first pose and one from the change. The missing animator does not
    // hold back the channel.
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "has no animator"), 2u);
}

}  // namespace
}  // namespace Zorvikon::Testing
