// The cooldown view: elapsed selfie time over the selfie's length as an image fill.
#include "game/view_like_progress.h"

#include <limits>

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "game/player_controller.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Glowpost {
namespace {

// Drives the cooldown view through a shared length and a progress channel, and reads the result
// back from the image's fill. The channel carries the elapsed time and the variable holds the
// length, so a raise is what makes the view divide one by the other. One test puts a real player
// controller on the same two objects to show that they work together.
class ViewLikeProgressTest : public Testing::EngineTest {
protected:
    View_GLP_LikeProgress& Build()
    {
        Engine::BuildScope build(engine());
        Object& object = engine().CreateObject("Cooldown");
        image = &object.AddComponent<Image>();
        image->type = ImageType::Filled;
        auto& view = object.AddComponent<View_GLP_LikeProgress>();
        view._selfieCooldown = cooldown;
        view.onWaitingLike = waiting;
        return view;
    }

    std::shared_ptr<FloatVariable> cooldown = std::make_shared<FloatVariable>(1.0f);
    std::shared_ptr<FloatChannel> waiting = std::make_shared<FloatChannel>("selfie progress");
    Image* image = nullptr;
};

TEST_F(ViewLikeProgressTest, FillIsTheElapsedTimeOverTheCooldown)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float cooldown;
        float elapsed;
        float fill;
    };
    // 0.5 of 2 gives 0.25, and 1.25 of 1 is capped at 1. Zero over zero is not a number, and like
    // an elapsed time that is not a number it shows as an empty image.
    for (Case c : {Case{2.0f, 0.5f, 0.25f}, Case{0.0f, 0.0f, 0.0f}, Case{1.0f, 1.25f, 1.0f}, Case{2.0f, nan, 0.0f}}) {
        SCOPED_TRACE(testing::Message() << c.elapsed << " of " << c.cooldown);
        Build();
        Frames(1);
        // Set before the raise, since the update runs inside the raise and reads the length then.
        cooldown->SetValue(c.cooldown);
        waiting->Raise(c.elapsed);
        EXPECT_EQ(image->FillAmount(), c.fill);
    }
}

TEST_F(ViewLikeProgressTest, ResetTimerEmptiesTheImage)
{
    View_GLP_LikeProgress& view = Build();
    Frames(1);
    waiting->Raise(0.5f);
    ASSERT_EQ(image->FillAmount(), 0.5f);
    view.ResetTimer();
    EXPECT_EQ(image->FillAmount(), 0.0f);
}

TEST_F(ViewLikeProgressTest, FollowsARunningSelfieFrameByFrame)
{
    Build();
    Behaviour_GLP_PlayerController* player = nullptr;
    {
        // Sharing the variable and channel is the whole link; the player has no reference to the
        // view.
        Engine::BuildScope build(engine());
        player = &engine().CreateObject("Character").AddComponent<Behaviour_GLP_PlayerController>();
        player->_selfieCooldown = cooldown;
        player->onWaitingLike = waiting;
    }
    Frames(1, 0.25f);
    player->TryToLike();
    EXPECT_EQ(image->FillAmount(), 0.25f);  // the first addition runs inside the tap
    Frames(1, 0.25f);
    EXPECT_EQ(image->FillAmount(), 0.5f);
    // Two more quarters bring the elapsed time to 1.0, the full cooldown. Quarters are exact in
    // binary, so the fills can be compared for equality.
    Frames(2, 0.25f);
    EXPECT_EQ(image->FillAmount(), 1.0f);
}

TEST_F(ViewLikeProgressTest, WithoutAnImageTheUpdateIsALoggedSkip)
{
    {
        Engine::BuildScope build(engine());
        auto& view = engine().CreateObject("Bare Cooldown").AddComponent<View_GLP_LikeProgress>();
        view._selfieCooldown = cooldown;
        view.onWaitingLike = waiting;
    }
    Frames(1);
    waiting->Raise(0.5f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"Bare Cooldown\" has no timer image; the cooldown is not shown."));
}

}  // namespace
}  // namespace Zorvikon::Glowpost
