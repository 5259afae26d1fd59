// Placing the children of a vertical layout.
#include "engine/ui/vertical_layout.h"

#include <algorithm>

#include "engine/object.h"
#include "engine/ui/rect_transform.h"

namespace Zorvikon {
namespace {

// A negative height counts as 0, so it cannot pull the following slots upwards.
float HeightOf(const RectTransform& rect) { return std::max(0.0f, FiniteOrZero(rect.sizeDelta.y)); }

}  // namespace

void VerticalLayout::Rebuild()
{
    const float left = FiniteOrZero(padding.left);
    const float right = FiniteOrZero(padding.right);
    const float gap = FiniteOrZero(spacing);
    float cursor = FiniteOrZero(padding.top);  // distance of the next slot's top below our top
    ForEachLayoutSlot(object(), [&](RectTransform& rect) {
        const float height = HeightOf(rect);
        const glm::vec2 pivot = rect.pivot;
        float x = 0.0f;
        if (controlChildWidth) {
            rect.anchorMin.x = 0.0f;
            rect.anchorMax.x = 1.0f;
            // The anchors span the parent, so this is added to its width: 300 wide with paddings
            // 20 and 30 leaves 250. At pivot 0.5, x is then -5, which puts the left edge at 20.
            rect.sizeDelta.x = -(left + right);
            x = left - (left + right) * pivot.x;
        } else {
            const float width = FiniteOrZero(rect.sizeDelta.x);
            float anchor = 0.5f;
            switch (childAlignment) {
            case Alignment::Left:
                anchor = 0.0f;
                x = left + pivot.x * width;
                break;
            // The pivot term centres the child's middle rather than its pivot; unequal paddings
            // shift it by half their difference.
            case Alignment::Center: x = (left - right) / 2.0f + (pivot.x - 0.5f) * width; break;
            case Alignment::Right:
                anchor = 1.0f;
                x = -right - (1.0f - pivot.x) * width;
                break;
            }
            rect.anchorMin.x = rect.anchorMax.x = anchor;
        }
        rect.anchorMin.y = rect.anchorMax.y = 1.0f;
        // Measured from the top edge with y pointing up, hence negative: cursor 30, height 40 and
        // pivot 0.5 give -50, so the child's top is 30 below ours.
        rect.anchoredPosition = {x, -cursor - (1.0f - pivot.y) * height};
        cursor += height + gap;
    });
}

float VerticalLayout::ContentHeight() const
{
    float children = 0.0f;
    int count = 0;
    ForEachLayoutSlot(object(), [&](const RectTransform& rect) {
        children += HeightOf(rect);
        ++count;
    });
    // Gaps lie only between children: three have two, while one or none leaves just the paddings
    // and heights.
    const float gaps = count > 1 ? FiniteOrZero(spacing) * static_cast<float>(count - 1) : 0.0f;
    return FiniteOrZero(padding.top) + children + gaps + FiniteOrZero(padding.bottom);
}

}  // namespace Zorvikon
