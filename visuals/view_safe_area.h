// A panel that keeps itself inside the device's safe area (clear of notches and rounded
// corners): its anchors follow the safe part of the canvas on its parent, as fractions of
// that canvas.
//
// It checks every frame and changes the anchors only when the safe area changed. Until its
// parent carries a canvas of a positive size (a window minimised, a panel moved elsewhere)
// it leaves its anchors alone, warns once, and tries again next frame.
#pragma once

#include "engine/component.h"
#include "engine/ui/rect.h"

namespace Zorvikon {

class Screen;

class View_SafeArea : public Component {
public:
    // The last safe area applied, in screen pixels.
    Rect lastSafeArea;

protected:
    void OnEnabled() override;
    void OnFrame() override;

private:
    Screen* screen_ = nullptr;  // the engine's, which outlives every component; looked up once
    bool warned_ = false;
};

}  // namespace Zorvikon
