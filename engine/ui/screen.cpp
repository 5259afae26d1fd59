// Screen state, kept per engine run.
#include "engine/ui/screen.h"

#include <cmath>
#include <optional>

#include "engine/engine.h"
#include "engine/log.h"

namespace Zorvikon {
namespace {

// Keeps the screen size, safe area and density in the current engine run's state, so a new run
// starts from the defaults. Setters check their input before storing it, and SafeArea fits the
// stored area to the screen when it is read.
struct ScreenState {
    glm::vec2 size = Screen::kDefaultSize;
    std::optional<Rect> safeArea;
    float dpi = 0.0f;
};

ScreenState& State() { return Engine::Current().RunState<ScreenState>(); }

// The finite check also turns away infinity, which a plain comparison with 0 would let through.
bool IsPositive(float value) { return std::isfinite(value) && value > 0.0f; }

}  // namespace

glm::vec2 Screen::Size() { return State().size; }

void Screen::SetSize(float width, float height)
{
    if (!IsPositive(width) || !IsPositive(height)) {
        Log::Warning("Screen size must be positive; it stays as it was.");
        return;
    }
    State().size = {width, height};
}

Rect Screen::SafeArea()
{
    const ScreenState& state = State();
    Rect whole{0.0f, 0.0f, state.size.x, state.size.y};
    if (!state.safeArea) return whole;
    // Clipped on reading, so a later SetSize is respected: on a 1080 x 1920 screen, an area from y
    // 100 with height 2000 ends at 1920 and reads as height 1820.
    glm::vec2 low = glm::clamp(state.safeArea->Min(), whole.Min(), whole.Max());
    glm::vec2 high = glm::clamp(state.safeArea->Max(), whole.Min(), whole.Max());
    return Rect::FromCorners(low, high);
}

void Screen::SetSafeArea(Rect area)
{
    if (!std::isfinite(area.x) || !std::isfinite(area.y) || !std::isfinite(area.width) ||
        !std::isfinite(area.height) || area.width < 0.0f || area.height < 0.0f) {
        Log::Warning("Screen safe area must be finite with a size of at least 0; it stays as it was.");
        return;
    }
    State().safeArea = area;
}

float Screen::Dpi() { return State().dpi; }

void Screen::SetDpi(float dpi) { State().dpi = IsPositive(dpi) ? dpi : 0.0f; }

}  // namespace Zorvikon
