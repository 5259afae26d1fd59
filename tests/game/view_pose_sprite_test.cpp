// A look shows the sprite of the character's current pose.
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "game/view_pose_sprite.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Glowpost {
namespace {

// Places looks under a character with an animator and checks which sprite name they show after a
// pose change. The channel carries no value: a look asks the animator for the pose and joins it to
// its own sprite name, as in "look_2_Pose_1".
class PoseSpriteTest : public Testing::EngineTest {
protected:
    PoseSpriteTest()
    {
        for (const char* pose : {"Pose_0", "Pose_1"}) animator.AddTransition(pose, pose);
    }

    View_GLP_PoseSprite& MakeLook(const std::string& sprite)
    {
        Engine::BuildScope build(engine());
        Object& look = engine().CreateObject(sprite, &character);
        look.AddComponent<Image>().sprite = sprite;
        auto& view = look.AddComponent<View_GLP_PoseSprite>();
        view._lookSprite = sprite;
        view._animator = animator;
        view.OnPoseChange = poseChanged;
        return view;
    }
    // The trigger goes first, because the looks read the animator while the channel is being
    // raised.
    void Pose(const char* name)
    {
        animator.SetTrigger(name);
        poseChanged->Raise();
    }

    // Must stay above animator: members are initialised in declaration order, and animator is
    // added to this object.
    Object& character = engine().CreateObject("Character");
    Animator& animator = character.AddComponent<Animator>();
    std::shared_ptr<VoidChannel> poseChanged = std::make_shared<VoidChannel>("pose changed");
};

TEST_F(PoseSpriteTest, TheShownLookFollowsThePoseAndAHiddenOneCatchesUpWhenShown)
{
    View_GLP_PoseSprite& shown = MakeLook("look_2");
    View_GLP_PoseSprite& hidden = MakeLook("look_3");
    hidden.object().SetActive(false);
    Frames(1);
    EXPECT_EQ(shown.GetComponent<Image>()->sprite, "look_2");

    Pose("Pose_1");
    EXPECT_EQ(shown.GetComponent<Image>()->sprite, "look_2_Pose_1");
    EXPECT_EQ(hidden.GetComponent<Image>()->sprite, "look_3");
    hidden.object().SetActive(true);
    // No frame runs between showing the look and this check, so the catching up happens inside
    // SetActive, without another pose announcement.
    EXPECT_EQ(hidden.GetComponent<Image>()->sprite, "look_3_Pose_1");
}

TEST_F(PoseSpriteTest, WithoutAnAnimatorTheLookKeepsItsOwnSprite)
{
    View_GLP_PoseSprite& look = MakeLook("look_0");
    // Cleared before the first frame, so the view has no pose to read when the channel is raised.
    look._animator.Reset();
    Frames(1);
    Pose("Pose_0");
    EXPECT_EQ(look.GetComponent<Image>()->sprite, "look_0");
}

}  // namespace
}  // namespace Zorvikon::Glowpost
