// Widget state rules: fill amounts, slider values, toggles and input field text.
#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_input.h"
#include "tests/engine/ui/ui_fixture.h"

namespace Zorvikon::Testing {
namespace {

using WidgetsTest = UiTest;

// A new image counts as fully filled. The exact comparison also proves that no NaN gets through,
// because NaN equals nothing, not even itself.
TEST_F(WidgetsTest, FillAmountIsClampedAndNotANumberReadsZero)
{
    Image& image = engine().CreateObject("fill").AddComponent<Image>();
    EXPECT_EQ(image.FillAmount(), 1.0f);
    // Each pair holds the amount given and the amount read back. Infinity is clamped to 1 like any
    // other amount that is too large.
    for (auto [given, read] : {std::pair{0.25f, 0.25f}, std::pair{-1.0f, 0.0f}, std::pair{3.0f, 1.0f},
                               std::pair{NAN, 0.0f}, std::pair{INFINITY, 1.0f}}) {
        image.SetFillAmount(given);
        EXPECT_EQ(image.FillAmount(), read) << given;
    }
}

TEST_F(WidgetsTest, SliderClampsRoundsAndReportsOnlyRealChanges)
{
    Slider& slider = engine().CreateObject("slider").AddComponent<Slider>();
    std::vector<float> reported;
    // The listener is in place before the range is set, and the list still starts at 4.5, so
    // widening the range to 10 around an unchanged value reports nothing.
    slider.onValueChanged.AddListener([&](float v) { reported.push_back(v); });
    slider.SetMaxValue(10.0f);
    slider.SetValue(4.5f);
    slider.SetValue(4.5f);   // no change, no report
    slider.SetValue(12.0f);  // clamped to 10
    slider.SetValue(NAN);    // reads 0
    // The silent 7 is missing from the reports. It is already whole, so turning on whole numbers
    // moves nothing and stays quiet as well.
    slider.SetValueWithoutNotify(7.0f);
    slider.SetWholeNumbers(true);
    // Rounding comes before the report, so listeners hear 3 and not 3.4.
    slider.SetValue(3.4f);
    EXPECT_EQ(reported, (std::vector<float>{4.5f, 10.0f, 0.0f, 3.0f}));
    EXPECT_EQ(slider.Value(), 3.0f);
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0.3f);

    slider.SetMaxValue(2.0f);  // the value follows a range that shrinks past it
    EXPECT_EQ(slider.Value(), 2.0f);
    EXPECT_EQ(reported.back(), 2.0f);
    // With both bounds at 2, the share (2 - 2) / (2 - 2) has no value, so the slider has to answer
    // 0 itself.
    slider.SetMinValue(2.0f);
    EXPECT_EQ(slider.NormalizedValue(), 0.0f);  // an empty range shows empty
}

// The share is measured from the minimum towards the maximum even when the minimum is the larger:
// (0.25 - 1) / (0 - 1) = 0.75. Clamping takes the larger bound as the top, so 5 becomes 1.
TEST_F(WidgetsTest, SliderWithReversedBoundsStillClampsBetweenThem)
{
    Slider& slider = engine().CreateObject("slider").AddComponent<Slider>();
    slider.SetMinValue(1.0f);
    slider.SetMaxValue(0.0f);
    slider.SetValue(5.0f);
    EXPECT_EQ(slider.Value(), 1.0f);
    slider.SetValue(0.25f);
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0.75f);
}

TEST_F(WidgetsTest, SliderFillRectFollowsTheValueInItsDirection)
{
    Object& slider = engine().CreateObject("slider", &canvas.object());
    Slider& control = slider.AddComponent<Slider>();
    auto& fill = engine().CreateObject("fill", &slider).AddComponent<RectTransform>();
    fill.sizeDelta = {0, 0};
    control.SetFillRect(&fill);
    // The slider keeps its default range here, in which 0.25 is a quarter of the way. The value is
    // written into the fill's anchors, which are fractions of the parent.
    control.SetValue(0.25f);
    EXPECT_EQ(fill.anchorMin, glm::vec2(0, 0));
    EXPECT_EQ(fill.anchorMax, glm::vec2(0.25f, 1));
    // A new direction lays the fill out again without a new value. Hanging from the top, a quarter
    // fill has its lower edge at 1 - 0.25 = 0.75 and spans the full width.
    control.SetDirection(SliderDirection::TopToBottom);
    EXPECT_EQ(fill.anchorMin, glm::vec2(0, 0.75f));
    EXPECT_EQ(fill.anchorMax, glm::vec2(1, 1));
}

TEST_F(WidgetsTest, ToggleReportsChangesAndShowsItsCheckmarkWhileOn)
{
    Object& object = engine().CreateObject("toggle");
    Toggle& toggle = object.AddComponent<Toggle>();
    Image& check = engine().CreateObject("check", &object).AddComponent<Image>();
    // Handing over the checkmark applies the current state at once: the toggle is off, so the
    // image is disabled before anything has changed.
    toggle.SetCheckmark(&check);
    EXPECT_FALSE(check.Enabled());
    std::vector<bool> reported;
    toggle.onValueChanged.AddListener([&](bool on) { reported.push_back(on); });
    toggle.SetIsOn(true);
    toggle.SetIsOn(true);
    // The silent change is kept from the listeners but still hides the checkmark. The repeated
    // SetIsOn(true) before it is no change, which leaves a single report.
    toggle.SetIsOnWithoutNotify(false);
    EXPECT_EQ(reported, (std::vector<bool>{true}));
    EXPECT_FALSE(check.Enabled());
}

TEST_F(WidgetsTest, InputFieldKeepsToItsLimitWithoutCuttingACharacter)
{
    InputField& field = engine().CreateObject("field").AddComponent<InputField>();
    Text& shown = engine().CreateObject("shown").AddComponent<Text>();
    field.SetTextComponent(&shown);
    std::vector<std::string> changes;
    field.onValueChanged.AddListener([&](std::string text) { changes.push_back(text); });
    // The limit counts characters, not bytes. Four characters of this text take five bytes, so a
    // limit on bytes would drop one letter too many.
    field.SetCharacterLimit(4);
    field.SetText("h\xC3\xA9llo");  // "héllo": five characters, six bytes
    EXPECT_EQ(field.GetText(), "h\xC3\xA9ll");
    EXPECT_EQ(shown.text, "h\xC3\xA9ll");
    // Lowering the limit cuts the text already there and reports the result. Two characters are
    // three bytes here; cutting after two bytes would leave half of the é.
    field.SetCharacterLimit(2);
    EXPECT_EQ(field.GetText(), "h\xC3\xA9");
    field.SetCharacterLimit(-3);  // none
    field.SetText("h\xC3\xA9llo");
    EXPECT_EQ(changes, (std::vector<std::string>{"h\xC3\xA9ll", "h\xC3\xA9", "h\xC3\xA9llo"}));
}

TEST_F(WidgetsTest, InputFieldTakesTypingOnlyWhileFocusedAndReportsTheEndOfAnEdit)
{
    InputField& field = engine().CreateObject("field").AddComponent<InputField>();
    std::vector<std::string> ended;
    field.onEndEdit.AddListener([&](std::string text) { ended.push_back(text); });
    field.InsertText("ignored");
    EXPECT_EQ(field.GetText(), "");
    field.ActivateInputField();
    EXPECT_EQ(UiInput::FocusedField(engine()), &field);
    // The € takes three bytes but is one character, so "ab€" exactly fills the limit and the "z"
    // after it is dropped. Deleting backward then removes all three bytes at once.
    field.SetCharacterLimit(3);
    field.InsertText("ab\xE2\x82\xAC");  // "ab€"
    field.InsertText("z");
    field.DeleteBackward();
    EXPECT_EQ(field.GetText(), "ab");
    field.EndEdit();
    // The first call has already ended the edit, so the second finds none and reports nothing.
    field.EndEdit();
    EXPECT_EQ(ended, (std::vector<std::string>{"ab"}));
    EXPECT_EQ(UiInput::FocusedField(engine()), nullptr);

    // The text outlives the edit, so the next edit starts with "ab" and reports it again though
    // nothing was typed.
    field.ActivateInputField();
    field.object().SetActive(false);  // switching off ends the edit too
    EXPECT_EQ(ended, (std::vector<std::string>{"ab", "ab"}));
    EXPECT_FALSE(field.IsFocused());
}

TEST_F(WidgetsTest, ASubmittedEditReportsTheSubmitThenItsEnd)
{
    InputField& field = engine().CreateObject("field").AddComponent<InputField>();
    // Both events write to one list, because two separate lists could not show that the submit
    // comes before the end.
    std::vector<std::string> heard;
    field.onSubmit.AddListener([&](std::string text) { heard.push_back("submit " + text); });
    field.onEndEdit.AddListener([&](std::string text) { heard.push_back("end " + text); });
    field.Submit();  // not being edited: nothing to submit
    field.ActivateInputField();
    field.InsertText("hi");
    field.Submit();
    field.ActivateInputField();
    field.EndEdit();  // ended otherwise: no submit
    EXPECT_EQ(heard, (std::vector<std::string>{"submit hi", "end hi", "end hi"}));
    EXPECT_FALSE(field.IsFocused());
}

}  // namespace
}  // namespace Zorvikon::Testing
