// Pointers pressing and clicking controls, and the tint of their target graphic.
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_input.h"
#include "tests/engine/ui/ui_fixture.h"

namespace Zorvikon::Testing {
namespace {

// Puts one button on the canvas at 100..300 across and 100..200 up, and counts its clicks. At
// scale 1 pointer positions are the same numbers as canvas units, so the tests can aim straight
// from these sizes. Each test drives UiInput with a pointer id and a position, then reads the
// control's state or the count. The object must be declared before its Image and Button, because
// members are initialised in that order.
class UiInputTest : public UiTest {
protected:
    Object& buttonObject = Element("button", {100, 100}, {200, 100});
    Image& buttonImage = buttonObject.AddComponent<Image>();
    Button& button = buttonObject.AddComponent<Button>();
    int clicks = 0;

    void SetUp() override
    {
        // A label over the button: fingers on it still reach the button below.
        Element("label", {0, 0}, {200, 100}, &buttonObject).AddComponent<Text>().raycastTarget = true;
        button.onClick.AddListener([this] { ++clicks; });
    }
};

// The click comes on the up, not on the down, and asks for the same control rather than the same
// point: the finger lifts 10 pixels away on each axis.
TEST_F(UiInputTest, DownAndUpOverTheSameButtonClicksIt)
{
    UiInput::PointerDown(engine(), 0, {150, 150});
    EXPECT_EQ(UiInput::Pressed(engine(), 0), &button);
    EXPECT_EQ(button.State(), SelectionState::Pressed);
    EXPECT_EQ(clicks, 0);
    UiInput::PointerUp(engine(), 0, {160, 140});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.State(), SelectionState::Normal);
    EXPECT_EQ(UiInput::Pressed(engine(), 0), nullptr);
}

TEST_F(UiInputTest, NoClickWhenReleasedElsewhereOrWhenNotInteractable)
{
    struct Case {
        const char* what;
        glm::vec2 down, up;
        bool interactableAtUp;
    };
    for (const Case& test : {Case{"released off the button", {150, 150}, {500, 500}, true},
                             Case{"pressed off the button", {500, 500}, {150, 150}, true},
                             Case{"made non-interactable while held", {150, 150}, {150, 150}, false}}) {
        // The third case leaves the button non-interactable, so each round must switch it on again
        // before the down.
        button.SetInteractable(true);
        UiInput::PointerDown(engine(), 0, test.down);
        // This has to fall between the down and the up: the press is accepted first, and the
        // change must still stop the click.
        button.SetInteractable(test.interactableAtUp);
        UiInput::PointerUp(engine(), 0, test.up);
        // The count is not reset between cases, so a click in one case would also fail the ones
        // after it.
        EXPECT_EQ(clicks, 0) << test.what;
    }
    // Relies on the last case having left the button non-interactable.
    UiInput::PointerDown(engine(), 0, {150, 150});  // a disabled button is not even pressed
    EXPECT_EQ(UiInput::Pressed(engine(), 0), nullptr);
}

// The tint multiplies the authored colour only when drawing: green (0, 1, 0, 1) times the pressed
// 0.5 grey draws as (0, 0.5, 0, 1), while the color field keeps its value. A view can therefore
// set that field at any time without undoing the button's look.
TEST_F(UiInputTest, PressedLookFollowsThePointerAndTheTintSparesTheAuthoredColour)
{
    ColorBlock colors;
    colors.pressed = {0.5f, 0.5f, 0.5f, 1.0f};
    colors.disabled = {1.0f, 1.0f, 1.0f, 0.25f};
    button.SetColors(colors);
    buttonImage.color = {0.0f, 1.0f, 0.0f, 1.0f};  // what a view sets for "affordable"

    UiInput::PointerDown(engine(), 3, {150, 150});
    EXPECT_EQ(buttonImage.DrawColor(), (Color{0.0f, 0.5f, 0.0f, 1.0f}));
    // Leaving the button drops the pressed look but not the hold: coming back restores it with no
    // second down.
    UiInput::PointerMove(engine(), 3, {600, 600});
    EXPECT_EQ(button.State(), SelectionState::Normal);
    UiInput::PointerMove(engine(), 3, {150, 150});
    EXPECT_EQ(button.State(), SelectionState::Pressed);
    UiInput::PointerUp(engine(), 3, {150, 150});

    button.SetInteractable(false);
    EXPECT_EQ(buttonImage.DrawColor(), (Color{0.0f, 1.0f, 0.0f, 0.25f}));
    EXPECT_EQ(buttonImage.color, (Color{0.0f, 1.0f, 0.0f, 1.0f}));
    EXPECT_EQ(button.image(), &buttonImage);
}

TEST_F(UiInputTest, HoverHighlightsTheControlUnderTheMouse)
{
    UiInput::Hover(engine(), {150, 150});
    EXPECT_EQ(button.State(), SelectionState::Highlighted);
    UiInput::Hover(engine(), {600, 600});
    EXPECT_EQ(button.State(), SelectionState::Normal);
}

TEST_F(UiInputTest, ClickingAToggleFlipsItAndAFieldTakesFocusUntilAPointerGoesDownElsewhere)
{
    Object& toggleObject = Element("toggle", {400, 100}, {100, 100});
    toggleObject.AddComponent<Image>();
    Toggle& toggle = toggleObject.AddComponent<Toggle>();
    Object& fieldObject = Element("field", {400, 400}, {300, 80});
    fieldObject.AddComponent<Image>();
    InputField& field = fieldObject.AddComponent<InputField>();

    UiInput::PointerDown(engine(), 0, {450, 150});
    UiInput::PointerUp(engine(), 0, {450, 150});
    EXPECT_TRUE(toggle.IsOn());

    UiInput::PointerDown(engine(), 0, {500, 420});
    UiInput::PointerUp(engine(), 0, {500, 420});
    EXPECT_EQ(UiInput::FocusedField(engine()), &field);
    // A second pointer is used, so what counts is where a down lands and not which finger makes
    // it.
    UiInput::PointerDown(engine(), 1, {500, 420});  // on the field itself: it stays focused
    EXPECT_TRUE(field.IsFocused());
    UiInput::PointerUp(engine(), 1, {500, 420});
    // Nothing lies at this point, and the down alone takes the focus away, without waiting for the
    // up.
    UiInput::PointerDown(engine(), 0, {900, 1500});
    EXPECT_FALSE(field.IsFocused());
}

TEST_F(UiInputTest, DraggingAnInteractableSliderSetsItsValue)
{
    Object& sliderObject = Element("slider", {100, 500}, {400, 40});
    sliderObject.AddComponent<Image>();
    Slider& slider = sliderObject.AddComponent<Slider>();
    UiInput::PointerDown(engine(), 0, {200, 520});
    // The down already sets the value: (200 - 100) / 400 = 0.25. The later move to 900 would give
    // 2 and is held at 1.
    EXPECT_FLOAT_EQ(slider.Value(), 0.25f);
    UiInput::PointerMove(engine(), 0, {900, 520});
    EXPECT_EQ(slider.Value(), 1.0f);
    UiInput::PointerUp(engine(), 0, {900, 520});

    slider.SetInteractable(false);  // a progress bar: shown, not steered
    // The slider's left end, where a working slider would drop to 0; staying at 1 shows that the
    // press was ignored.
    UiInput::PointerDown(engine(), 0, {100, 520});
    EXPECT_EQ(slider.Value(), 1.0f);
}

TEST_F(UiInputTest, AControlDestroyedWhileHeldIsForgotten)
{
    UiInput::PointerDown(engine(), 0, {150, 150});
    engine().Destroy(buttonObject);
    // The frame lets the destruction take effect before the finger lifts. From here on the
    // fixture's references to the button must not be used, so the checks read only the count and
    // UiInput.
    Frames(1);
    UiInput::PointerUp(engine(), 0, {150, 150});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(UiInput::Pressed(engine(), 0), nullptr);
}

}  // namespace
}  // namespace Zorvikon::Testing
