// The progress bar view: a real-time delay, then a tween from the value on screen to the
// fill read at that moment, stopping (not completing) the tween before it.
#include "game/view_progress_bar.h"

#include <limits>

#include <gtest/gtest.h>

#include "engine/tween/easing.h"
#include "engine/tween/tweens.h"
#include "engine/ui/slider.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Glowpost {
namespace {

// Frames of 0.05 s: their sums are exact, so "0.5 s later" is one known frame.
constexpr float kStep = 0.05f;

class ViewProgressBarTest : public Testing::EngineTest {
protected:
    View_GLP_ProgressBar& Build()
    {
        Engine::BuildScope build(engine());
        Object& object = engine().CreateObject("Progress Bar");
        slider = &object.AddComponent<Slider>();
        auto& view = object.AddComponent<View_GLP_ProgressBar>();
        view._delay = 0.5f;
        view._tweenTime = 1.0f;
        view._currentProgress = fill;
        view.OnProgressUpdate = fillChanged;
        return view;
    }

    void Announce(float value)
    {
        fill->SetValue(value);
        fillChanged->Raise(value);
    }

    std::shared_ptr<FloatVariable> fill = std::make_shared<FloatVariable>(0.0f);
    std::shared_ptr<FloatChannel> fillChanged = std::make_shared<FloatChannel>("fill changed");
    Slider* slider = nullptr;
};

TEST_F(ViewProgressBarTest, TwoUpdatesATenthApartBothFireAndTheSecondStopsTheFirstTween)
{
    View_GLP_ProgressBar& view = Build();
    Frames(1, kStep);  // registered at the end of this frame
    Announce(0.4f);    // fires 0.5 s later: 10 frames on
    Frames(2, kStep);
    Announce(0.8f);    // 0.1 s after the first

    Frames(7, kStep);
    EXPECT_EQ(slider->Value(), 0.0f);
    Frames(1, kStep);  // the first call fires and tweens toward the fill of this moment
    ASSERT_TRUE(view.delayTween().IsActive());
    Tween first = view.delayTween();
    EXPECT_EQ(slider->Value(), 0.0f);  // a tween plays from the frame after it was made

    fill->SetValue(0.6f);  // changed without an announcement
    Frames(1, kStep);
    const float reached = 0.8f * Evaluate(kDefaultEase, kStep / 1.0f);
    EXPECT_FLOAT_EQ(slider->Value(), reached);

    Frames(1, kStep);  // the second call fires: the first tween stops where it is
    EXPECT_FALSE(first.IsActive());
    EXPECT_FLOAT_EQ(slider->Value(), reached);
    Frames(1, kStep);
    EXPECT_FLOAT_EQ(slider->Value(), reached + (0.6f - reached) * Evaluate(kDefaultEase, kStep / 1.0f));

    Frames(20, kStep);
    EXPECT_EQ(slider->Value(), 0.6f);
    EXPECT_FALSE(view.delayTween().IsActive());
}

TEST_F(ViewProgressBarTest, TheDelayIsRealTime)
{
    Build();
    Frames(1, kStep);
    engine().time().SetTimeScale(0.5f);
    Announce(1.0f);
    Frames(10, kStep);  // 0.5 real seconds, 0.25 game seconds
    EXPECT_TRUE(slider->Value() == 0.0f);
    EXPECT_EQ(Tweens::ActiveCount(engine()), 1);  // the call has become the fill tween
    Frames(60, kStep);
    EXPECT_EQ(slider->Value(), 1.0f);
}

TEST_F(ViewProgressBarTest, AFillThatIsNotANumberShowsZero)
{
    Build();
    Frames(1, kStep);
    slider->SetValue(0.5f);
    Announce(std::numeric_limits<float>::quiet_NaN());
    Frames(40, kStep);
    EXPECT_EQ(slider->Value(), 0.0f);
}

TEST_F(ViewProgressBarTest, ACallPendingWhenTheViewIsDestroyedIsDropped)
{
    View_GLP_ProgressBar& view = Build();
    Frames(1, kStep);
    Announce(1.0f);
    engine().Destroy(view.object());
    Frames(20, kStep);
    EXPECT_EQ(Tweens::ActiveCount(engine()), 0);
}

TEST_F(ViewProgressBarTest, TheCallGoesOnWhileTheViewIsDisabled)
{
    View_GLP_ProgressBar& view = Build();
    Frames(1, kStep);
    Announce(1.0f);
    view.SetEnabled(false);
    Frames(40, kStep);
    EXPECT_EQ(slider->Value(), 1.0f);
}

}  // namespace
}  // namespace Zorvikon::Glowpost
