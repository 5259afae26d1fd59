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
namespace {

struct TextState {
    std::vector<std::string> queue;
    bool registered = false;
};

// Looked up for every piece: one may end the edit, or a listener may focus another field.
void TypeQueued(TextState& state)
{
    for (const std::string& typed : std::exchange(state.queue, {}))
        if (InputField* field = UiInput::FocusedField()) field->InsertText(typed);
}

void OnKey(TextState& state, const KeyPress& press)
{
    if (press.key != Key::Backspace && press.key != Key::Enter) return;
    TypeQueued(state);
    InputField* field = UiInput::FocusedField();
    if (!field) return;
    if (press.key == Key::Backspace) field->DeleteBackward();
    if (press.key == Key::Enter && !press.repeat) field->Submit();
}

}  // namespace

void TextInput::Register(Engine& engine)
{
    TextState& state = engine.RunState<TextState>();
    if (state.registered) return;
    state.registered = true;
    TouchInput::Fingers();  // the fingers' handler first, so text follows the frame's clicks
    engine.AddPhaseHandler(FramePhase::Input, [&state] { TypeQueued(state); });
    KeyInput::OnKeyDown().Subscribe([&state](const KeyPress& press) { OnKey(state, press); });
}

void TextInput::InjectText(std::string typed)
{
    TextState& state = Engine::Current().RunState<TextState>();
    if (state.registered) state.queue.push_back(std::move(typed));
}

bool TextInput::WantsText() { return UiInput::FocusedField() != nullptr; }

}  // namespace Zorvikon
