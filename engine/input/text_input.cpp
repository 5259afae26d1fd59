// The queue of typed text and the editing keys, applied to the focused field in the input phase.
#include "engine/input/text_input.h"

#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/input/key_input.h"
#include "engine/input/touch_input.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui_input.h"

namespace Zorvikon {

TextInput& TextInput::Of(Engine& engine) { return engine.Module<TextInput>(); }

// After the touch module's handler, so text follows the frame's clicks.
TextInput::TextInput(Engine& engine) : engine_(engine)
{
    engine.AddPhaseHandler(FramePhase::Input, [this] { TypeQueued(); });
    keys_ = KeyInput::Of(engine).OnKeyDown().Subscribe([this](const KeyPress& press) { OnKey(press); });
}

// Looked up for every piece: one may end the edit, or a listener may focus another field.
void TextInput::TypeQueued()
{
    for (const std::string& typed : queue_.Take())
        if (InputField* field = UiInput::FocusedField(engine_)) field->InsertText(typed);
}

void TextInput::OnKey(const KeyPress& press)
{
    if (press.key != Key::Backspace && press.key != Key::Enter) return;
    TypeQueued();
    InputField* field = UiInput::FocusedField(engine_);
    if (!field) return;
    if (press.key == Key::Backspace) field->DeleteBackward();
    if (press.key == Key::Enter && !press.repeat) field->Submit();
}

void TextInput::InjectText(std::string typed) { queue_.push_back(std::move(typed)); }

bool TextInput::WantsText() const { return UiInput::FocusedField(engine_) != nullptr; }

}  // namespace Zorvikon
