// Pointer routing to UI controls, per engine.
#include "engine/ui/ui_input.h"

#include <map>

#include "engine/engine.h"
#include "engine/handle.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui.h"

namespace Zorvikon {
namespace {

struct UiInputState {
    std::map<int, Handle<Selectable>> pressed;
    Handle<Selectable> hovered;
    Handle<InputField> focused;
};

UiInputState& State(Engine& engine) { return engine.RunState<UiInputState>(); }

Selectable* ControlAt(Engine& engine, glm::vec2 screenPosition)
{
    Graphic* hit = Ui::HitTest(engine, screenPosition);
    if (!hit) return nullptr;
    for (const Object* object = &hit->object(); object; object = object->Parent())
        for (Selectable* control : object->GetComponents<Selectable>())
            if (control->IsActiveAndEnabled()) return control;
    return nullptr;
}

}  // namespace

void UiInput::PointerDown(Engine& engine, int pointer, glm::vec2 screenPosition)
{
    UiInputState& state = State(engine);
    Selectable* control = ControlAt(engine, screenPosition);
    if (InputField* focused = state.focused.Get(); focused && focused != control) focused->EndEdit();
    if (Selectable* previous = state.pressed[pointer].Get()) previous->SetPressed(false);
    state.pressed.erase(pointer);
    if (!control || !control->Interactable()) return;
    state.pressed[pointer] = control;
    control->SetPressed(true);
    control->OnPointerDrag(screenPosition);
}

void UiInput::PointerMove(Engine& engine, int pointer, glm::vec2 screenPosition)
{
    UiInputState& state = State(engine);
    auto found = state.pressed.find(pointer);
    if (found == state.pressed.end()) return;
    Selectable* control = found->second.Get();
    if (!control || !control->IsActiveAndEnabled() || !control->Interactable()) return;
    control->SetPressed(ControlAt(engine, screenPosition) == control);
    control->OnPointerDrag(screenPosition);
}

void UiInput::PointerUp(Engine& engine, int pointer, glm::vec2 screenPosition)
{
    UiInputState& state = State(engine);
    auto found = state.pressed.find(pointer);
    if (found == state.pressed.end()) return;
    Handle<Selectable> handle = found->second;
    state.pressed.erase(found);
    Selectable* control = handle.Get();
    if (!control) return;
    control->SetPressed(false);
    if (control->IsActiveAndEnabled() && control->Interactable() && ControlAt(engine, screenPosition) == control)
        control->OnClick();
}

void UiInput::Hover(Engine& engine, glm::vec2 screenPosition)
{
    UiInputState& state = State(engine);
    Selectable* control = ControlAt(engine, screenPosition);
    Selectable* previous = state.hovered.Get();
    if (previous == control) return;
    if (previous) previous->SetHovered(false);
    state.hovered = control;
    if (control) control->SetHovered(true);
}

Selectable* UiInput::Pressed(Engine& engine, int pointer)
{
    UiInputState& state = State(engine);
    auto found = state.pressed.find(pointer);
    return found == state.pressed.end() ? nullptr : found->second.Get();
}

InputField* UiInput::FocusedField(Engine& engine) { return State(engine).focused.Get(); }

void UiInput::Focus(InputField& field)
{
    UiInputState& state = State(field.engine());
    if (InputField* previous = state.focused.Get(); previous && previous != &field) previous->EndEdit();
    state.focused = &field;
}

void UiInput::Unfocus(InputField& field)
{
    UiInputState& state = State(field.engine());
    if (state.focused.Get() == &field) state.focused.Reset();
}

}  // namespace Zorvikon
