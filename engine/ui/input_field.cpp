// Input field text rules, focus and typing.
#include "engine/ui/input_field.h"

#include "engine/ui/text.h"
#include "engine/ui/ui_input.h"

namespace Zorvikon {
namespace {

// In UTF-8 each byte after the first of a code point has 10 as its top two bits.
bool IsContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0u) == 0x80u; }

// The longest prefix of at most `limit` code points, never cutting one in half.
std::string_view FirstCodePoints(std::string_view text, int limit)
{
    if (limit <= 0) return text;
    int count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsContinuationByte(text[i])) continue;
        // This byte starts the first code point over the limit, so the cut falls between
        // characters. With a limit of 2, a two-byte character between two one-byte ones gives a
        // cut at byte 3.
        if (count == limit) return text.substr(0, i);
        ++count;
    }
    return text;
}

}  // namespace

void InputField::SetText(std::string_view text) { Set(text, true); }
void InputField::SetTextWithoutNotify(std::string_view text) { Set(text, false); }

void InputField::Set(std::string_view text, bool notify)
{
    // The copy must be finished before text_ is replaced, because SetCharacterLimit and
    // DeleteBackward pass views into text_ itself.
    std::string next(FirstCodePoints(text, characterLimit_));
    bool changed = next != text_;
    text_ = std::move(next);
    ShowText();
    // The comparison used the text after the cut, so typing into a full field notifies nobody. The
    // shown text is already up to date when listeners run.
    if (changed && notify) onValueChanged.Invoke(text_);
}

void InputField::SetCharacterLimit(int limit)
{
    characterLimit_ = limit > 0 ? limit : 0;
    Set(text_, true);
}

void InputField::SetTextComponent(Text* text)
{
    textComponent_ = text;
    ShowText();
}

Text* InputField::TextComponent() const { return textComponent_.Get(); }

void InputField::ShowText()
{
    if (Text* shown = textComponent_.Get()) shown->text = text_;
}

void InputField::ActivateInputField()
{
    if (!Interactable() || !IsActiveAndEnabled() || focused_) return;
    focused_ = true;
    UiInput::Focus(*this);
}

void InputField::InsertText(std::string_view typed)
{
    if (!focused_) return;
    Set(text_ + std::string(typed), true);
}

void InputField::DeleteBackward()
{
    if (!focused_ || text_.empty()) return;
    // Steps back to the first byte of the last code point, so a character of several bytes goes as
    // a whole.
    std::size_t end = text_.size() - 1;
    while (end > 0 && IsContinuationByte(text_[end])) --end;
    Set(std::string_view(text_).substr(0, end), true);
}

void InputField::EndEdit()
{
    if (!focused_) return;
    // Cleared before onEndEdit runs, so a listener that calls EndEdit again returns at once and
    // the edit is reported only once.
    focused_ = false;
    UiInput::Unfocus(*this);
    onEndEdit.Invoke(text_);
}

void InputField::Submit()
{
    if (!focused_) return;
    onSubmit.Invoke(text_);
    EndEdit();
}

void InputField::OnDisabled()
{
    EndEdit();
    Selectable::OnDisabled();
}

}  // namespace Zorvikon
