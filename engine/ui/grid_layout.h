// Places the children of an element in a grid of equal cells: rows from the top, each row
// left to right, in child order.
//
// Every active child with a rect transform takes the next cell and the cell's size; a row
// holds `columns` cells (at least one). The rows are centred between the side paddings,
// the first one `padding.top` below the element's top. The layout pins the children's
// anchors and sets their anchored positions and sizes; their pivots and scales are theirs.
//
// Like the vertical layout it lays out when enabled, every frame after the late calls, and
// at once on Rebuild().
//
//   auto& grid = panel.AddComponent<GridLayout>();
//   grid.columns = 2;
//   grid.cellSize = {400, 300};
//   grid.spacing = {20, 20};
#pragma once

#include <glm/glm.hpp>

#include "engine/component.h"
#include "engine/ui/layout_parts.h"

namespace Zorvikon {

class GridLayout : public Component {
public:
    LayoutPadding padding;
    glm::vec2 cellSize{100.0f, 100.0f};
    glm::vec2 spacing{0.0f, 0.0f};  // between columns, between rows
    int columns = 1;

    void Rebuild();
    // The height the rows take with the paddings and spacings: what a scroll view needs.
    float ContentHeight() const;

protected:
    void OnEnabled() override { Rebuild(); }
    void OnLateFrame() override { Rebuild(); }

private:
    int ColumnCount() const { return columns > 1 ? columns : 1; }
    glm::vec2 Cell() const;
};

}  // namespace Zorvikon
