// The hold view: each exhibition mode on its widget as the countdown runs, and a whole
// time of nothing shown as done.
#include "blocks/behaviour_hold_trigger.h"
#include "blocks/view_hold_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "tests/blocks/blocks_fixture.h"

namespace Zorvikon::Testing {
namespace {

class ViewHoldTriggerTest : public BlocksTest {
protected:
    Behaviour_HoldTrigger& hold = TriggerBox("pad").object().AddComponent<Behaviour_HoldTrigger>();
    Object& mover = Mover("mover");

    struct Display {
        Slider* slider;
        Image* image;
        Text* text;
    };
    // Built as content is, so the view knows its trigger when it is enabled.
    Display View(ExhibitionMode mode, bool fullIsEmpty = false)
    {
        Engine::BuildScope build(engine());
        Object& widgets = engine().CreateObject("display");
        Display display{&widgets.AddComponent<Slider>(), &widgets.AddComponent<Image>(), &widgets.AddComponent<Text>()};
        auto& view = widgets.AddComponent<View_HoldTrigger>();
        view._exhibitionMode = mode;
        view._fullIsEmpty = fullIsEmpty;
        view._holdTrigger = &hold;
        return display;
    }
    // The countdown after `stays` steps inside of `step` seconds each.
    void Hold(float total, float step, int stays)
    {
        hold._timeToTrigger = total;
        hold._autoReset = false;
        engine().time().SetFixedDeltaTime(step);
        Frames(1, 0.0f);
        Enter(mover);
        Steps(1 + stays);
    }
};

TEST_F(ViewHoldTriggerTest, EachModeShowsTheCountdownOnItsWidget)
{
    struct Case {
        ExhibitionMode mode;
        float total, step;
        int stays;
        float slider, fill;
        const char* text;
    };
    const Case cases[] = {
        {ExhibitionMode::Slider, 4.0f, 0.5f, 2, 0.75f, 1.0f, ""},
        {ExhibitionMode::Image, 4.0f, 0.5f, 2, 0.0f, 0.25f, ""},
        {ExhibitionMode::TextRemaining, 4.0f, 0.5f, 3, 0.0f, 1.0f, "3"},  // 2.5 rounds up
        {ExhibitionMode::TextRemainingAndTotal, 5.0f, 0.2f, 12, 0.0f, 1.0f, "3 / 5"},
        {ExhibitionMode::TextRemainingAndTotal, 2.5f, 0.7f, 3, 0.0f, 1.0f, "0 / 2.5"},
        {ExhibitionMode::TextCurrent, 4.0f, 0.5f, 2, 0.0f, 1.0f, ""},
        {ExhibitionMode::TextCurrentAndTotal, 4.0f, 0.5f, 2, 0.0f, 1.0f, ""},
    };
    for (const Case& test : cases) {
        const Display display = View(test.mode);
        Hold(test.total, test.step, test.stays);
        EXPECT_FLOAT_EQ(display.slider->Value(), test.slider) << static_cast<int>(test.mode);
        EXPECT_NEAR(display.image->FillAmount(), test.fill, 1e-6f) << static_cast<int>(test.mode);
        EXPECT_EQ(display.text->text, test.text) << static_cast<int>(test.mode);
        engine().Destroy(display.text->object());
        Leave(mover);
        Steps(1);
    }
}

TEST_F(ViewHoldTriggerTest, AFullIsEmptyImageFillsAndEmptiesAgainAtCompletion)
{
    const Display fills = View(ExhibitionMode::Image);
    const Display empties = View(ExhibitionMode::Image, true);
    Hold(1.0f, 0.25f, 2);
    EXPECT_FLOAT_EQ(empties.image->FillAmount(), 0.5f);
    Steps(2);
    EXPECT_FLOAT_EQ(fills.image->FillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(empties.image->FillAmount(), 0.0f);
}

TEST_F(ViewHoldTriggerTest, AWholeTimeOfNothingShowsDoneNotANumberThatIsNot)
{
    const Display slider = View(ExhibitionMode::Slider);
    const Display image = View(ExhibitionMode::Image);
    Hold(0.0f, 0.5f, 0);
    EXPECT_EQ(slider.slider->Value(), 0.0f);
    EXPECT_EQ(image.image->FillAmount(), 1.0f);
}

}  // namespace
}  // namespace Zorvikon::Testing
