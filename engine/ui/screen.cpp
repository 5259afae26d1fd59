// Screen state, kept per engine.
#include "engine/ui/screen.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/log.h"

namespace Zorvikon {
namespace {

bool IsPositive(float value) { return std::isfinite(value) && value > 0.0f; }

}  // namespace

Screen& Screen::Of(Engine& engine) { return engine.RunState<Screen>(); }

void Screen::SetSize(float width, float height)
{
    if (!IsPositive(width) || !IsPositive(height)) {
        Log::Warning("Screen size must be positive; it stays as it was.");
        return;
    }
    size_ = {width, height};
}

Rect Screen::SafeArea() const
{
    Rect whole{0.0f, 0.0f, size_.x, size_.y};
    if (!safeArea_) return whole;
    // Clipped on reading, not when set, so the stored area follows later size changes. On a 1080 x
    // 1920 screen an area from y 100 with height 1900 ends at 1920, leaving 1820.
    glm::vec2 low = glm::clamp(safeArea_->Min(), whole.Min(), whole.Max());
    glm::vec2 high = glm::clamp(safeArea_->Max(), whole.Min(), whole.Max());
    return Rect::FromCorners(low, high);
}

void Screen::SetSafeArea(Rect area)
{
    // A size of 0 is accepted, and so is an area reaching past the screen, which SafeArea() cuts.
    if (!std::isfinite(area.x) || !std::isfinite(area.y) || !std::isfinite(area.width) ||
        !std::isfinite(area.height) || area.width < 0.0f || area.height < 0.0f) {
        Log::Warning("Screen safe area must be finite with a size of at least 0; it stays as it was.");
        return;
    }
    safeArea_ = area;
}

// Unlike a bad size or safe area, a bad density replaces the old value with 0, meaning unknown.
void Screen::SetDpi(float dpi) { dpi_ = IsPositive(dpi) ? dpi : 0.0f; }

}  // namespace Zorvikon
