// Animator parameters, trigger transitions and refused uses.
#include "engine/animation/animator.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {
namespace {

// Checks an animator's named parameters: triggers that switch the state, typed values, and misuse
// that is logged and skipped. Each test declares parameters or transitions on one shared animator,
// sets them and reads the result at once, without running a frame.
class AnimatorTest : public EngineTest {
protected:
    Animator& animator = engine().CreateObject("character").AddComponent<Animator>();
};

TEST_F(AnimatorTest, TriggerWithATransitionSwitchesStateAndIsConsumed)
{
    animator.Play("Idle");
    // Adding a transition is enough to make its trigger usable; no AddParameter call precedes
    // SetTrigger.
    animator.AddTransition("Pose1", "Posing 1");
    animator.AddTransition("Pose2", "Posing 2");
    animator.SetTrigger("Pose2");
    EXPECT_EQ(animator.StateName(), "Posing 2");
    EXPECT_FALSE(animator.IsTriggerSet("Pose2"));
    // The animator is in "Posing 2" by now, so the transition is not tied to the state that was
    // playing when it was added.
    animator.SetTrigger("Pose1");
    EXPECT_EQ(animator.StateName(), "Posing 1");
}

TEST_F(AnimatorTest, TriggerWithoutATransitionStaysSetUntilReset)
{
    animator.AddParameter("Jump", AnimatorParameterType::Trigger);
    animator.SetTrigger("Jump");
    // Only a transition uses up a trigger, so without one it waits here for ResetTrigger.
    EXPECT_TRUE(animator.IsTriggerSet("Jump"));
    EXPECT_EQ(animator.StateName(), "");
    animator.ResetTrigger("Jump");
    EXPECT_FALSE(animator.IsTriggerSet("Jump"));
}

TEST_F(AnimatorTest, ValuesKeepWhatWasSet)
{
    animator.AddParameter("Grounded", AnimatorParameterType::Bool);
    animator.AddParameter("Speed", AnimatorParameterType::Float);
    animator.AddParameter("Combo", AnimatorParameterType::Int);
    animator.SetBool("Grounded", true);
    animator.SetFloat("Speed", 2.5f);
    animator.SetInteger("Combo", -3);
    // NaN is refused with a warning and 2.5 stays in place.
    animator.SetFloat("Speed", NAN);
    EXPECT_TRUE(animator.GetBool("Grounded"));
    EXPECT_EQ(animator.GetFloat("Speed"), 2.5f);
    EXPECT_EQ(animator.GetInteger("Combo"), -3);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Animator parameter \"Speed\" on character was given NaN; it keeps its value."));
}

TEST_F(AnimatorTest, UndeclaredOrMistypedParametersAreLoggedSkips)
{
    animator.AddParameter("Speed", AnimatorParameterType::Float);
    animator.SetTrigger("Wave");
    // A write of the wrong type must not touch the parameter, so the float still reads 0
    // afterwards. Reading an undeclared integer also gives 0, with a warning.
    animator.SetBool("Speed", true);
    EXPECT_EQ(animator.GetInteger("Missing"), 0);
    EXPECT_EQ(animator.GetFloat("Speed"), 0.0f);
    EXPECT_FALSE(animator.HasParameter("Wave"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Animator parameter \"Wave\" does not exist on character."));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Animator parameter \"Speed\" on character is not a bool."));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Animator parameter \"Missing\" does not exist on character."));
}

}  // namespace
}  // namespace Zorvikon::Testing
