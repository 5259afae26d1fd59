/*
 * Moves a UI element to the pointer on each drag call, provided that a canvas was found above it
 * and it has a rect.
 */
#include "movement/behaviour_ui_drag_drop.h"

#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drag_trigger.h"
#include "engine/ui/rect_transform.h"

namespace Zorvikon {

// Looked up at each enabling, so a change of parent is noticed only then.
void Behaviour_UIDragDrop::OnEnabled() { _canvas = object().GetComponentInParent<Canvas>(); }

void Behaviour_UIDragDrop::DragHandler(const PointerEventData& data)
{
    RectTransform* rect = GetComponent<RectTransform>();
    if (!_canvas || !rect) {
        Log::Warning("\"" + object().Name() + "\" is dragged outside a canvas; it stays where it is.");
        return;
    }
    rect->MovePivotTo(data.position);
}

}  // namespace Zorvikon
