// Selectable state and tint.
#include "engine/ui/selectable.h"

#include "engine/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"

namespace Zorvikon {

// Turns a control's flags into one state and writes that state's colour into the target graphic's
// tint. Each setter changes its flag or colours first and then calls ApplyTint, which reads them
// back through State. Disabling the control clears the pointer flags and gives the graphic a white
// tint again.
Color ColorBlock::For(SelectionState state) const
{
    switch (state) {
        case SelectionState::Normal: return normal;
        case SelectionState::Highlighted: return highlighted;
        case SelectionState::Pressed: return pressed;
        case SelectionState::Disabled: return disabled;
    }
    return normal;
}

SelectionState Selectable::State() const
{
    // The order is the priority: a control both pressed and hovered shows as pressed, and one that
    // is not interactable shows as disabled whatever else is set.
    if (!interactable_) return SelectionState::Disabled;
    if (pressed_) return SelectionState::Pressed;
    if (hovered_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::SetInteractable(bool interactable)
{
    interactable_ = interactable;
    if (!interactable) pressed_ = false;
    ApplyTint();
}

void Selectable::SetColors(const ColorBlock& colors)
{
    colors_ = colors;
    ApplyTint();
}

// Once a target has been chosen there is no fallback, so choosing nullptr leaves the control
// without a graphic to tint.
Graphic* Selectable::TargetGraphic() const { return targetChosen_ ? target_.Get() : GetComponent<Graphic>(); }

void Selectable::SetTargetGraphic(Graphic* graphic)
{
    // Must run before target_ changes, while TargetGraphic still gives the old graphic; otherwise
    // that one would keep this control's tint.
    if (Graphic* previous = TargetGraphic(); previous && previous != graphic) previous->tint_ = Color::White();
    target_ = graphic;
    targetChosen_ = true;
    ApplyTint();
}

Image* Selectable::image() const { return dynamic_cast<Image*>(TargetGraphic()); }

void Selectable::OnEnabled() { ApplyTint(); }

void Selectable::OnDisabled()
{
    pressed_ = false;
    hovered_ = false;
    if (Graphic* graphic = TargetGraphic()) graphic->tint_ = Color::White();
}

void Selectable::SetPressed(bool pressed)
{
    pressed_ = pressed && interactable_;
    ApplyTint();
}

void Selectable::SetHovered(bool hovered)
{
    hovered_ = hovered;
    ApplyTint();
}

void Selectable::ApplyTint()
{
    if (!IsActiveAndEnabled()) return;
    if (Graphic* graphic = TargetGraphic()) graphic->tint_ = colors_.For(State());
}

}  // namespace Zorvikon
