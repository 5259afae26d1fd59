// Fitting the content of a scroll view and moving it.
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/object.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/vertical_layout.h"

namespace Zorvikon {

float ScrollView::ContentHeight() const
{
    const RectTransform* area = content.Get();
    if (!area) return 0.0f;
    // A vertical layout wins when the content has both kinds.
    if (const auto* list = area->GetComponent<VerticalLayout>()) return list->ContentHeight();
    if (const auto* grid = area->GetComponent<GridLayout>()) return grid->ContentHeight();
    return std::max(0.0f, FiniteOrZero(area->sizeDelta.y));
}

float ScrollView::ViewportHeight() const
{
    const RectTransform* viewport = GetComponent<RectTransform>();
    const std::optional<UiSpace> space = viewport ? viewport->LayoutSpace() : std::nullopt;
    return space ? space->rect.height : 0.0f;
}

// Content shorter than the viewport gives 0, which keeps the lower bound of the clamps from
// exceeding the upper one.
float ScrollView::MaxOffset() const { return std::max(0.0f, ContentHeight() - ViewportHeight()); }

void ScrollView::SetOffset(float offset)
{
    // Clamping would let a value that is not a number through, and it would then stay in offset_.
    if (std::isnan(offset)) return;
    // Only the number changes here; the content moves at the next Refresh().
    offset_ = std::clamp(offset, 0.0f, MaxOffset());
}

void ScrollView::DragBy(float screenPixels)
{
    // The content is measured in the viewport's units, which the screen shows scaled.
    const RectTransform* viewport = GetComponent<RectTransform>();
    const std::optional<UiSpace> space = viewport ? viewport->LayoutSpace() : std::nullopt;
    if (!space || !(space->scale.y > 0.0f)) return;
    // At a scale of 2, a finger moving 30 pixels shifts the content by 15 units.
    SetOffset(offset_ + screenPixels / space->scale.y);
}

void ScrollView::Wheel(float notches) { SetOffset(offset_ - notches * wheelStep); }

void ScrollView::Refresh()
{
    RectTransform* area = content.Get();
    if (!area) return;
    area->anchorMin = {0.0f, 1.0f};
    area->anchorMax = {1.0f, 1.0f};
    area->pivot = {0.5f, 1.0f};
    // The anchors already span the viewport's width, so no extra width is added. Without a layout
    // the height is read back from this same field, so repeated calls keep it.
    area->sizeDelta = {0.0f, ContentHeight()};
    offset_ = std::clamp(offset_, 0.0f, MaxOffset());  // the content may have shrunk
    // With the pivot and anchors at the top and y up, a positive offset lifts the content and
    // shows what lies lower.
    area->anchoredPosition = {0.0f, offset_};
}

}  // namespace Zorvikon
