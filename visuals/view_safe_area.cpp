// Re-anchoring a panel to the safe area.
#include "visuals/view_safe_area.h"

#include <cmath>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"

namespace Zorvikon {
namespace {

// The canvas in screen pixels: what a root canvas covers, else its rectangle.
Rect PixelRect(const Canvas& canvas)
{
    if (canvas.IsRootCanvas()) return canvas.ScreenArea();
    const RectTransform* rect = canvas.GetComponent<RectTransform>();
    return rect ? rect->ScreenRect() : Rect{};
}

bool HasArea(const Rect& rect) { return std::isfinite(rect.width) && std::isfinite(rect.height) && rect.width > 0.0f && rect.height > 0.0f; }

}  // namespace

void View_SafeArea::OnEnabled() { screen_ = &Screen::Of(engine()); }

void View_SafeArea::OnFrame()
{
    const Rect safeArea = screen_->SafeArea();
    if (safeArea == lastSafeArea) return;
    const Object* parent = object().Parent();
    const Canvas* canvas = parent ? parent->GetComponent<Canvas>() : nullptr;
    RectTransform* rect = GetComponent<RectTransform>();
    const Rect pixels = canvas ? PixelRect(*canvas) : Rect{};
    if (!rect || !HasArea(pixels)) {
        if (!warned_)
            Log::Warning("The safe-area panel \"" + Name() + "\" needs a rect transform under a canvas of a positive size; it waits.");
        warned_ = true;
        return;
    }
    warned_ = false;
    // The safe part of the canvas: a canvas narrower than the screen may be clear of the
    // insets at its sides already.
    rect->anchorMin = glm::clamp((safeArea.Min() - pixels.Min()) / pixels.Size(), 0.0f, 1.0f);
    rect->anchorMax = glm::clamp((safeArea.Max() - pixels.Min()) / pixels.Size(), 0.0f, 1.0f);
    lastSafeArea = safeArea;
}

}  // namespace Zorvikon
