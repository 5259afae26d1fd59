// Drags a UI element with the pointer: wired to a drag event (DragTrigger::onDrag), each
// call puts the element's pivot under the pointer. Its canvas is the one among its parents,
// found when it is enabled.
#pragma once

#include "engine/component.h"

namespace Zorvikon {

class Canvas;
struct PointerEventData;

class Behaviour_UIDragDrop : public Component {
public:
    void DragHandler(const PointerEventData& data);

protected:
    void OnEnabled() override;

private:
    Handle<Canvas> _canvas;
};

}  // namespace Zorvikon
