// Stacks the children of an element from its top down, in child order.
//
// Every active child with a rect transform takes a slot: its top edge sits below the
// previous one by the previous child's height plus `spacing`, the first one `padding.top`
// below the element's top. A child keeps its own height (its sizeDelta.y); its width is
// its own (sizeDelta.x, placed by `childAlignment` between the side paddings) unless
// `controlChildWidth` stretches it across them. The layout pins the children's anchors
// and sets their anchored positions; their pivots, scales and sizes are theirs (a scaled
// child grows about its pivot and does not push its neighbours).
//
// The children are laid out when the layout is enabled and again every frame after the
// late calls, before drawing; Rebuild() does it at once, for code that reads the children's
// rectangles in the same frame it changed them (re-ordered rows, a resized child).
//
//   auto& list = panel.AddComponent<VerticalLayout>();
//   list.padding = {20, 20, 30, 30};  // left, right, top, bottom
//   list.spacing = 12;
//   row.SetParent(&panel);            // appended: it becomes the last slot
//   list.Rebuild();
#pragma once

#include "engine/component.h"
#include "engine/ui/layout_parts.h"

namespace Zorvikon {

class VerticalLayout : public Component {
public:
    using Padding = LayoutPadding;
    enum class Alignment { Left, Center, Right };

    Padding padding;
    float spacing = 0.0f;
    Alignment childAlignment = Alignment::Center;
    bool controlChildWidth = false;

    void Rebuild();
    // The height the children take with the paddings and spacings: what a panel that fits
    // its content, or a scroll view, needs.
    float ContentHeight() const;

protected:
    void OnEnabled() override { Rebuild(); }
    void OnLateFrame() override { Rebuild(); }
};

}  // namespace Zorvikon
