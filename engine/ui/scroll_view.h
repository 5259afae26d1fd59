// A viewport onto a content taller than itself, moved up and down by a dragging finger (see
// UiInput: a finger that moves far enough over a control inside stops pressing it and
// drags instead) or the mouse wheel.
//
// The content is an element under the viewport, usually with a VerticalLayout or a
// GridLayout. When enabled and every frame after the late calls, the scroll view pins it to
// the viewport's top, across the viewport's width, as tall as its layout's content (its own
// height without a layout), and lifts it by the offset, which stays between 0 (the top
// shown) and how much taller the content is than the viewport. Give the viewport a
// RectMask, so what lies outside is cut off, and a graphic that catches fingers, so a finger
// between the items drags too.
//
//   auto& scroll = viewport.AddComponent<ScrollView>();
//   viewport.AddComponent<RectMask>();
//   scroll.content = list.GetComponent<RectTransform>();
#pragma once

#include "engine/component.h"
#include "engine/handle.h"

namespace Zorvikon {

class RectTransform;

class ScrollView : public Component {
public:
    Handle<RectTransform> content;
    float wheelStep = 120.0f;  // canvas units one notch of the mouse wheel moves

    float Offset() const { return offset_; }
    // Kept within [0, MaxOffset()]; a value that is not a number is ignored.
    void SetOffset(float offset);
    // How far the content reaches below the viewport: the largest offset.
    float MaxOffset() const;
    float ContentHeight() const;

    // A finger moved this many screen pixels up (negative: down); the content follows it.
    void DragBy(float screenPixels);
    // Notches of the mouse wheel, away from the player positive: the content moves down.
    void Wheel(float notches);
    // Fits the content to the viewport and the offset now.
    void Refresh();

protected:
    void OnEnabled() override { Refresh(); }
    void OnLateFrame() override { Refresh(); }

private:
    float ViewportHeight() const;

    float offset_ = 0.0f;
};

}  // namespace Zorvikon
