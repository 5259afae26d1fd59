// An editable line of text: a click focuses it, the front-end feeds typed text while it
// is focused, and ending the edit reports the final text.
//
// The text never holds more than characterLimit characters (code points; 0: no limit).
// onValueChanged runs with the new text whenever it really changes; onEndEdit runs with
// the text when an edit ends (EndEdit, a finger down elsewhere, or the field disabled);
// onSubmit runs with it first when the edit ends by Submit (the Return key).
#pragma once

#include <string>
#include <string_view>

#include "engine/callback_list.h"
#include "engine/handle.h"
#include "engine/ui/selectable.h"

namespace Zorvikon {

class Text;

class InputField : public Selectable {
public:
    WiredEvent<std::string> onValueChanged;
    WiredEvent<std::string> onEndEdit;
    WiredEvent<std::string> onSubmit;

    const std::string& GetText() const { return text_; }
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    int CharacterLimit() const { return characterLimit_; }
    // Negative limits count as none; a lower limit cuts the current text.
    void SetCharacterLimit(int limit);

    // The text widget that shows the field's text.
    void SetTextComponent(Text* text);
    Text* TextComponent() const;

    bool IsFocused() const { return focused_; }
    // Focuses the field (when interactable); UiInput::FocusedField(engine) then names it.
    void ActivateInputField();
    // Typed text appended at the end, as far as the limit allows; ignored unless focused.
    void InsertText(std::string_view typed);
    // Removes the last character; ignored unless focused.
    void DeleteBackward();
    // Ends a running edit: unfocuses and runs onEndEdit.
    void EndEdit();
    // Ends a running edit as submitted: onSubmit, then as EndEdit.
    void Submit();

protected:
    void OnClick() override { ActivateInputField(); }
    void OnDisabled() override;

private:
    void Set(std::string_view text, bool notify);
    void ShowText();

    std::string text_;
    int characterLimit_ = 0;
    bool focused_ = false;
    Handle<Text> textComponent_;
};

}  // namespace Zorvikon
