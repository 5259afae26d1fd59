// Placing the children of a grid layout.
#include "engine/ui/grid_layout.h"

#include <algorithm>

namespace Zorvikon {

// Negative sizes are raised to 0, so no cell gets a negative width or height. Spacing is not
// clamped this way, so a negative gap makes cells overlap.
glm::vec2 GridLayout::Cell() const
{
    return {std::max(0.0f, FiniteOrZero(cellSize.x)), std::max(0.0f, FiniteOrZero(cellSize.y))};
}

void GridLayout::Rebuild()
{
    const glm::vec2 cell = Cell();
    const glm::vec2 gap{FiniteOrZero(spacing.x), FiniteOrZero(spacing.y)};
    const int count = ColumnCount();
    // Three columns of 100 with gaps of 10 take 3 * 100 + 2 * 10 = 320, so with equal side
    // paddings the first cell starts 160 left of the centre line.
    const float rowWidth = static_cast<float>(count) * cell.x + static_cast<float>(count - 1) * gap.x;
    // From the element's centre line: the middle of the space between the side paddings.
    const float rowLeft = (FiniteOrZero(padding.left) - FiniteOrZero(padding.right)) / 2.0f - rowWidth / 2.0f;
    const float top = FiniteOrZero(padding.top);
    int index = 0;
    ForEachLayoutSlot(object(), [&](RectTransform& rect) {
        const int column = index % count;
        const int row = index / count;
        ++index;
        rect.anchorMin = rect.anchorMax = {0.5f, 1.0f};
        rect.sizeDelta = cell;
        const glm::vec2 pivot = rect.pivot;
        // An anchored position places the pivot, not a corner, so the pivot's share of the cell is
        // added: 50 for a pivot of 0.5 in a 100 wide cell.
        rect.anchoredPosition = {rowLeft + static_cast<float>(column) * (cell.x + gap.x) + pivot.x * cell.x,
                                 -top - static_cast<float>(row) * (cell.y + gap.y) - (1.0f - pivot.y) * cell.y};
    });
}

float GridLayout::ContentHeight() const
{
    int slots = 0;
    ForEachLayoutSlot(object(), [&](const RectTransform&) { ++slots; });
    // Rounds up: 5 slots in 2 columns give (5 + 1) / 2 = 3 rows, and no slots give 0.
    const int rows = (slots + ColumnCount() - 1) / ColumnCount();
    const glm::vec2 cell = Cell();
    const float gaps = rows > 1 ? FiniteOrZero(spacing.y) * static_cast<float>(rows - 1) : 0.0f;
    return FiniteOrZero(padding.top) + static_cast<float>(rows) * cell.y + gaps + FiniteOrZero(padding.bottom);
}

}  // namespace Zorvikon
