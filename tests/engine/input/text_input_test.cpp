// Typed text reaches the field being edited, after the clicks of the same frame.
#include <string>
#include <vector>

#include "engine/input/key_input.h"
#include "engine/input/text_input.h"
#include "engine/input/touch_input.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "tests/engine/ui/ui_fixture.h"

namespace Zorvikon::Testing {
namespace {

// Plays clicks, text and keys into one input field and checks what it holds and what it submitted.
// The three kinds of input wait in their own facilities until the next frame, which handles the
// click first, then the text, then the keys. A test therefore clicks before or in the same frame
// as it types, since text reaches a field only while that field is being edited.
class TextInputTest : public UiTest {
protected:
    TextInputTest()
    {
        Object& object = Element("field", {100, 100}, {400, 80});
        object.AddComponent<Image>();
        field = &object.AddComponent<InputField>();
        field->onSubmit.AddListener([this](std::string text) { submitted.push_back(text); });
    }

    void ClickField()
    {
        // Press and release share one point on the field, which makes a click and gives the field
        // the focus.
        TouchInput::Of(engine()).InjectDown(0, {200, 140});
        TouchInput::Of(engine()).InjectUp(0, {200, 140});
    }

    InputField* field = nullptr;
    std::vector<std::string> submitted;
};

TEST_F(TextInputTest, TextTypedAfterAClickInTheSameFrameGoesIntoTheField)
{
    ClickField();
    TextInput::Of(engine()).InjectText("ab");
    TextInput::Of(engine()).InjectText("\xE2\x82\xAC");  // "€"
    // One backspace takes away the whole three-byte character, not its last byte, so "ab" remains.
    KeyInput::Of(engine()).InjectDown(Key::Backspace);
    KeyInput::Of(engine()).InjectUp(Key::Backspace);
    EXPECT_EQ(field->GetText(), "");  // nothing before the input phase
    Frames(1);
    EXPECT_EQ(field->GetText(), "ab");
    EXPECT_TRUE(TextInput::Of(engine()).WantsText());

    TextInput::Of(engine()).InjectText("c");
    KeyInput::Of(engine()).InjectDown(Key::Enter);  // submits what was typed in the frame too
    Frames(1);
    TextInput::Of(engine()).InjectText("after");
    Frames(1);
    // Enter ended the editing with "abc", so the later "after" found no field to go to.
    EXPECT_EQ(submitted, (std::vector<std::string>{"abc"}));
    EXPECT_EQ(field->GetText(), "abc");
    EXPECT_FALSE(TextInput::Of(engine()).WantsText());
}

TEST_F(TextInputTest, AHeldBackspaceKeepsDeletingButAHeldEnterSubmitsOnce)
{
    ClickField();
    TextInput::Of(engine()).InjectText("abcd");
    KeyInput::Of(engine()).InjectDown(Key::Backspace);
    // The first press and two repeats delete three of the four letters, leaving "a".
    KeyInput::Of(engine()).InjectDown(Key::Backspace, true);
    KeyInput::Of(engine()).InjectDown(Key::Backspace, true);
    Frames(1);
    EXPECT_EQ(field->GetText(), "a");
    // An Enter that arrives marked as a repeat does not submit, and the field keeps its focus.
    KeyInput::Of(engine()).InjectDown(Key::Enter, true);
    Frames(1);
    EXPECT_TRUE(submitted.empty());
    EXPECT_TRUE(field->IsFocused());
}

TEST_F(TextInputTest, WithNoFieldBeingEditedTextGoesNowhere)
{
    TextInput::Of(engine()).InjectText("lost");
    KeyInput::Of(engine()).InjectDown(Key::Enter);
    Frames(1);
    EXPECT_EQ(field->GetText(), "");
    EXPECT_TRUE(submitted.empty());
}

}  // namespace
}  // namespace Zorvikon::Testing
