// Pointer routing to UI controls, per engine.
#include "engine/ui/ui_input.h"

#include <map>

#include "engine/engine.h"
#include "engine/handle.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui.h"

namespace Zorvikon {
namespace {

// A pointer that went down inside a scroll view: whether it drags it yet.
struct Drag {
    Handle<ScrollView> view;
    glm::vec2 start{0.0f};
    // The point the content has already followed to. It stays at the start until the drag begins,
    // so the first step covers the whole distance: down at y 100, then 108, then 115 moves nothing
    // at 108 (8 pixels) and 15 at 115.
    glm::vec2 last{0.0f};
    bool dragging = false;
};

// A pointer can be in both maps at once: pressing a control and waiting to see whether it drags
// the view around it. Once the drag starts, LetGo takes it out of pressed. Hover and focus are one
// per engine, not per pointer.
struct UiInputState {
    std::map<int, Handle<Selectable>> pressed;
    std::map<int, Drag> drags;
    Handle<Selectable> hovered;
    Handle<InputField> focused;
};

UiInputState& State(Engine& engine) { return engine.RunState<UiInputState>(); }

// Climbs past controls that are switched off, but stops at one that is merely not interactable.
// Such a control therefore shields those above it, and callers that press or click check
// Interactable themselves.
Selectable* ControlOf(const Graphic* hit)
{
    if (!hit) return nullptr;
    for (const Object* object = &hit->object(); object; object = object->Parent())
        for (Selectable* control : object->GetComponents<Selectable>())
            if (control->IsActiveAndEnabled()) return control;
    return nullptr;
}

Selectable* ControlAt(Engine& engine, glm::vec2 screenPosition) { return ControlOf(Ui::HitTest(engine, screenPosition)); }

ScrollView* ScrollViewOf(const Graphic* hit)
{
    if (!hit) return nullptr;
    for (const Object* object = &hit->object(); object; object = object->Parent())
        if (ScrollView* view = object->GetComponent<ScrollView>(); view && view->IsActiveAndEnabled()) return view;
    return nullptr;
}

// True while the pointer drags a scroll view (and so presses nothing).
bool FollowDrag(Engine& engine, UiInputState& state, int pointer, glm::vec2 screenPosition)
{
    auto found = state.drags.find(pointer);
    if (found == state.drags.end()) return false;
    Drag& drag = found->second;
    ScrollView* view = drag.view.Get();
    // A view that is gone or switched off ends the drag; the pointer then goes on with the control
    // it still presses, if there is one.
    if (!view || !view->IsActiveAndEnabled()) {
        state.drags.erase(found);
        return false;
    }
    // The distance counts in both directions although only y moves the content, so 13 pixels
    // sideways start a drag too; exactly 12 do not.
    if (!drag.dragging && glm::distance(drag.start, screenPosition) > UiInput::DragStartPixels) {
        drag.dragging = true;
        UiInput::LetGo(engine, pointer, screenPosition);
    }
    if (!drag.dragging) return false;
    // From where the finger went down, so the content keeps under the finger.
    view->DragBy(screenPosition.y - drag.last.y);
    drag.last = screenPosition;
    return true;
}

}  // namespace

bool UiInput::PointerDown(Engine& engine, int pointer, glm::vec2 screenPosition)
{
    UiInputState& state = State(engine);
    const Graphic* hit = Ui::HitTest(engine, screenPosition);
    Selectable* control = ControlOf(hit);
    // Comes before the interactable check, so a tap on empty space or on a control that cannot be
    // used ends the edit as well.
    if (InputField* focused = state.focused.Get(); focused && focused != control) focused->EndEdit();
    // A second down without an up in between first releases the earlier press, without a click.
    LetGo(engine, pointer, screenPosition);
    state.drags.erase(pointer);
    // Recorded even when a control is pressed too: the distance moved later decides between click
    // and drag.
    if (ScrollView* view = ScrollViewOf(hit)) state.drags[pointer] = {view, screenPosition, screenPosition, false};
    if (!control || !control->Interactable()) return hit != nullptr;
    // Stored before the control's own code runs, so Pressed already answers with it there.
    state.pressed[pointer] = control;
    control->SetPressed(true);
    control->OnPointerDown(screenPosition);
    // The first drag comes with the press itself, so a control that follows the pointer reacts to
    // a tap that never moves.
    control->OnPointerDrag(screenPosition);
    return true;
}

void UiInput::PointerMove(Engine& engine, int pointer, glm::vec2 screenPosition)
{
    UiInputState& state = State(engine);
    if (FollowDrag(engine, state, pointer, screenPosition)) return;
    auto found = state.pressed.find(pointer);
    if (found == state.pressed.end()) return;
    Selectable* control = found->second.Get();
    // The entry stays in the map, so a control that became unusable while held still hears
    // OnPointerUp at the end.
    if (!control || !control->IsActiveAndEnabled() || !control->Interactable()) return;
    // Leaving the control only changes how it looks. It keeps following the pointer, and coming
    // back over it shows it pressed again.
    control->SetPressed(ControlAt(engine, screenPosition) == control);
    control->OnPointerDrag(screenPosition);
}

void UiInput::PointerUp(Engine& engine, int pointer, glm::vec2 screenPosition)
{
    UiInputState& state = State(engine);
    // The last stretch may be what passes the threshold. LetGo has then emptied the pressed entry,
    // and the lookup below ends without a click.
    FollowDrag(engine, state, pointer, screenPosition);
    state.drags.erase(pointer);
    auto found = state.pressed.find(pointer);
    if (found == state.pressed.end()) return;
    // Copied out because the erase invalidates the iterator; erasing first also means the
    // control's code no longer finds itself pressed.
    Handle<Selectable> handle = found->second;
    state.pressed.erase(found);
    Selectable* control = handle.Get();
    if (!control) return;
    control->SetPressed(false);
    control->OnPointerUp(screenPosition);
    // Asked after OnPointerUp, since that call may itself switch the control off or change what
    // lies under the pointer.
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

void UiInput::LetGo(Engine& engine, int pointer, glm::vec2 screenPosition)
{
    UiInputState& state = State(engine);
    auto found = state.pressed.find(pointer);
    if (found == state.pressed.end()) return;
    const Handle<Selectable> handle = found->second;
    // Removed before OnPointerUp runs, so a nested LetGo for this pointer finds nothing and the
    // control is not released twice.
    state.pressed.erase(found);
    if (Selectable* control = handle.Get()) {
        control->SetPressed(false);
        control->OnPointerUp(screenPosition);
    }
}

void UiInput::Wheel(Engine& engine, glm::vec2 screenPosition, float notches)
{
    if (ScrollView* view = ScrollViewOf(Ui::HitTest(engine, screenPosition))) view->Wheel(notches);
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
    // Set last, so whatever the previous field does to the focus while ending its edit cannot undo
    // the new one.
    state.focused = &field;
}

void UiInput::Unfocus(InputField& field)
{
    UiInputState& state = State(field.engine());
    // A field that has already lost the focus to another must not clear the new owner's.
    if (state.focused.Get() == &field) state.focused.Reset();
}

}  // namespace Zorvikon
