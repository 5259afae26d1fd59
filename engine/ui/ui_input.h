// Routes pointers (fingers, the mouse) to the UI controls under them.
//
// A pointer that goes down over an interactable control presses it (its OnPointerDown);
// coming up anywhere releases it (OnPointerUp), and coming up over the same control clicks
// it (a control made non-interactable or switched off in between is not clicked). While
// pressed, a control follows the pointer (a slider takes its value from it) and shows as
// pressed only while the pointer is over it. A pointer that goes down inside a ScrollView
// and moves farther than DragStartPixels drags that view's content instead: the control it
// pressed is let go (OnPointerUp) without a click. A pointer that goes down anywhere but on
// the focused input field ends that field's edit. Hover (a mouse with no button held)
// highlights the control under it.
//
// The touch facility calls these during the engine's input phase; tests may call them
// directly. Each acts on the UI of the engine it is handed. The control reached from a hit
// graphic is the nearest active and enabled control on its object or above it.
#pragma once

#include <glm/glm.hpp>

namespace Zorvikon {

class Engine;
class InputField;
class Selectable;

class UiInput {
public:
    static constexpr float DragStartPixels = 12.0f;

    // True when the pointer went down over the UI (any raycast target, control or not).
    static bool PointerDown(Engine& engine, int pointer, glm::vec2 screenPosition);
    static void PointerMove(Engine& engine, int pointer, glm::vec2 screenPosition);
    static void PointerUp(Engine& engine, int pointer, glm::vec2 screenPosition);
    static void Hover(Engine& engine, glm::vec2 screenPosition);
    // Mouse-wheel notches over the position (away from the player positive): the scroll
    // view under it moves.
    static void Wheel(Engine& engine, glm::vec2 screenPosition, float notches);

    // The control the pointer presses is let go (it hears OnPointerUp at the position),
    // without a click: a joystick whose finger starts dragging a scroll view rests again.
    static void LetGo(Engine& engine, int pointer, glm::vec2 screenPosition);
    // The control a pointer holds pressed, or nullptr.
    static Selectable* Pressed(Engine& engine, int pointer);
    // The input field being edited, or nullptr.
    static InputField* FocusedField(Engine& engine);

private:
    friend class InputField;
    static void Focus(InputField& field);
    static void Unfocus(InputField& field);
};

}  // namespace Zorvikon
