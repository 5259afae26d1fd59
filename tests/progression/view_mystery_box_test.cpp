// The mystery box: its saved fill, the animation from the start value, the percent text and
// the full / not full lists raised once at the end of the latest animation.
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "progression/view_mystery_box.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {
namespace {

// Frames of 0.05 s: the box's 0.25 s animation ends in the fifth.
constexpr float kStep = 0.05f;

class MysteryBoxTest : public EngineTest {
protected:
    View_MysteryBox& Build(bool updateOnStart = false, float authoredTarget = 0.0f)
    {
        // Holds the box back until the return, so its key, fill and references are set before it
        // reads the saved value.
        Engine::BuildScope build(engine());
        Object& object = engine().CreateObject("Mystery Box");
        slider = &object.AddComponent<Slider>();
        text = &engine().CreateObject("Percent", &object).AddComponent<Text>();
        auto& box = object.AddComponent<View_MysteryBox>();
        box.SAVE_KEY = "MYSTERY_BOX";
        box._updateOnStart = updateOnStart;
        box._targetValue = authoredTarget;
        box._slider = *slider;
        box._percentText = *text;
        box.OnFull.AddAuthored([this] { ++full; });
        box.OnNotFull.AddAuthored([this] { ++notFull; });
        return box;
    }

    Slider* slider = nullptr;
    Text* text = nullptr;
    int full = 0;
    int notFull = 0;
};

TEST_F(MysteryBoxTest, AnOverfillEndsFullSavesOneAndAnimatesFromEmpty)
{
    // Saved before the box is built, because the box takes its fill from the settings as it
    // starts.
    engine().settings().SetFloat("MYSTERY_BOX", 0.9f);
    View_MysteryBox& box = Build();
    EXPECT_FLOAT_EQ(slider->Value(), 0.9f);

    box.AddValue(0.25f);
    // 0.9 and 0.25 make 1.15, which is held at 1.
    EXPECT_EQ(box.targetValue(), 1.0f);
    EXPECT_EQ(engine().settings().GetFloat("MYSTERY_BOX"), 1.0f) << "saved before the animation";
    Frames(1, kStep);
    // After 0.05 of 0.25 seconds the shown value is on its way up from empty, not from the 0.9
    // shown before.
    EXPECT_LT(box.currentValue(), 0.9f) << "every animation starts from the start value";
    // Four frames make 0.2 seconds, so the animation is still running and neither list may have
    // been raised.
    Frames(3, kStep);
    EXPECT_NE(text->text, "100%");
    EXPECT_EQ(full, 0);
    Frames(1, kStep);
    EXPECT_EQ(text->text, "100%");
    EXPECT_EQ(slider->Value(), 1.0f);
    EXPECT_EQ(full, 1);
    EXPECT_EQ(notFull, 0);
}

TEST_F(MysteryBoxTest, TwoQuickFillsReportOnlyTheLatestAnimation)
{
    View_MysteryBox& box = Build();
    box.AddValue(0.6f);
    Frames(2, kStep);
    // The first animation is 0.1 seconds in when this one replaces it. The fill goes from 0.6 to
    // 1.2, held at 1, so a report from the first one would have shown up as not full.
    box.AddValue(0.6f);
    Frames(10, kStep);
    EXPECT_EQ(full, 1);
    EXPECT_EQ(notFull, 0);
}

TEST_F(MysteryBoxTest, PercentTextsRoundHalvesUp)
{
    struct Case {
        float fill;
        const char* text;
    };
    // 0.125 and 0.375 are exact in binary, so 12.5 and 37.5 are true halves; rounding to even
    // would give 12 for the first.
    for (const Case& test : {Case{0.125f, "13%"}, Case{0.375f, "38%"}, Case{0.5f, "50%"}, Case{0.0f, "0%"}}) {
        SCOPED_TRACE(test.text);
        engine().settings().SetFloat("MYSTERY_BOX", test.fill);
        // Each pass adds another box under the same key, and the text pointer moves on to the
        // newest one.
        Build(true);
        Frames(5, kStep);
        EXPECT_EQ(text->text, test.text);
    }
}

TEST_F(MysteryBoxTest, AnimatingOnStartShowsTheSavedFillAndTellsItIsNotFull)
{
    engine().settings().SetFloat("MYSTERY_BOX", 0.5f);
    Build(true);
    Frames(5, kStep);
    EXPECT_EQ(slider->Value(), 0.5f);
    // The animation on start ends with a report as well, even though nothing was added.
    EXPECT_EQ(notFull, 1);
    EXPECT_EQ(full, 0);
}

TEST_F(MysteryBoxTest, WithoutASavedFillTheAuthoredOneShowsAndResetLeavesTheDisplay)
{
    View_MysteryBox& box = Build(false, 0.3f);
    EXPECT_FLOAT_EQ(slider->Value(), 0.3f);
    box.Reset();
    EXPECT_EQ(box.targetValue(), 0.0f);
    // The fallback of -1 tells a saved 0 from no saved value at all.
    EXPECT_EQ(engine().settings().GetFloat("MYSTERY_BOX", -1.0f), 0.0f);
    EXPECT_FLOAT_EQ(slider->Value(), 0.3f);
    // Six frames are 0.3 seconds, longer than an animation, so one started by the reset would have
    // reported by now.
    Frames(6, kStep);
    EXPECT_EQ(full + notFull, 0) << "a reset does not animate";
}

TEST_F(MysteryBoxTest, AValueThatIsNoNumberIsRefused)
{
    View_MysteryBox& box = Build(false, 0.4f);
    // A sum with NaN is NaN, so taking it would lose the fill; the 0.4 must survive.
    box.AddValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(box.targetValue(), 0.4f);
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "no number"), 1u);
}

}  // namespace
}  // namespace Zorvikon::Testing
