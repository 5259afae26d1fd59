// A control that reports the drags of the finger pressing it: onDrag hears the pointer's
// screen position when it presses and at every move after, until it lifts.
#pragma once

#include <glm/glm.hpp>

#include "engine/callback_list.h"
#include "engine/ui/selectable.h"

namespace Zorvikon {

// What the UI tells a drag listener of the pointer.
struct PointerEventData {
    glm::vec2 position{0.0f};  // screen pixels from the lower-left corner
};

class DragTrigger : public Selectable {
public:
    WiredEvent<const PointerEventData&> onDrag;

protected:
    void OnPointerDrag(glm::vec2 screenPosition) override { onDrag.Invoke(PointerEventData{screenPosition}); }
};

}  // namespace Zorvikon
