// Base of the UI controls a finger can press: interactable flag, state and the colour tint
// of their target graphic.
//
// A control is pressed when a finger goes down over it and clicked when that finger comes
// up over it again (see UiInput). Its target graphic (by default the graphic on the same
// object) is tinted with the colour of its state; the graphic's own colour stays the
// author's, and the front-end draws colour times tint.
#pragma once

#include <glm/glm.hpp>

#include "engine/color.h"
#include "engine/component.h"
#include "engine/handle.h"

namespace Zorvikon {

class Graphic;
class Image;

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

struct ColorBlock {
    Color normal = Color::White();
    Color highlighted{0.95f, 0.95f, 0.95f, 1.0f};
    Color pressed{0.8f, 0.8f, 0.8f, 1.0f};
    Color disabled{0.8f, 0.8f, 0.8f, 0.5f};

    Color For(SelectionState state) const;
};

class Selectable : public Component {
public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    SelectionState State() const;

    const ColorBlock& Colors() const { return colors_; }
    void SetColors(const ColorBlock& colors);
    // The graphic set as target, or else the first graphic on the same object.
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    // The target graphic when it is an image (nullptr otherwise).
    Image* image() const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

    // A finger pressed and released over this interactable control.
    virtual void OnClick() {}
    // A finger went down on this interactable control (then it is dragged there at once).
    virtual void OnPointerDown(glm::vec2 /*screenPosition*/) {}
    // A pressing finger is at this screen position (the down position, then every move).
    virtual void OnPointerDrag(glm::vec2 /*screenPosition*/) {}
    // The pressing finger came up, wherever it is (before a click, if it is one).
    virtual void OnPointerUp(glm::vec2 /*screenPosition*/) {}

private:
    friend class UiInput;
    void SetPressed(bool pressed);
    void SetHovered(bool hovered);
    void ApplyTint();

    bool interactable_ = true;
    bool pressed_ = false;
    bool hovered_ = false;
    ColorBlock colors_;
    Handle<Graphic> target_;
    bool targetChosen_ = false;
};

}  // namespace Zorvikon
