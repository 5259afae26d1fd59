// What the layouts share: the room they keep free inside their element, their handling of
// sizes that are not numbers, and which children take a slot.
#pragma once

#include <cmath>

#include "engine/object.h"
#include "engine/ui/rect_transform.h"

namespace Zorvikon {

// In the element's own units (canvas units); values that are not numbers count as 0.
struct LayoutPadding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

// Layout sizes that are not numbers count as 0, so one bad value never spreads.
inline float FiniteOrZero(float value) { return std::isfinite(value) ? value : 0.0f; }

// The children that take a slot, in child order: active, not being destroyed, with a rect
// transform.
template <class Visit>
void ForEachLayoutSlot(const Object& parent, Visit visit)
{
    for (Object* child : parent.Children()) {
        if (!child->ActiveSelf() || child->IsPendingDestroy()) continue;
        if (RectTransform* rect = child->GetComponent<RectTransform>()) visit(*rect);
    }
}

}  // namespace Zorvikon
