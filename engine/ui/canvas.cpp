// Canvas scale factor and sizes.
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/screen.h"

namespace Zorvikon {
namespace {
// Keeps each engine's enabled canvases in creation order and derives a canvas's pixel area, scale
// and sizes from the screen. ScreenArea feeds ScaleFactor, and Size and SafeArea divide pixels by
// that factor to get canvas units. These are computed anew per call, so changed settings count at
// once. OnCreated must run before OnEnabled, because the serial it assigns is the list's sort key.
struct CanvasRegistry {
    std::vector<Canvas*> enabled;  // a canvas leaves before it is destroyed, so none dangles
    std::uint64_t nextSerial = 1;
};
CanvasRegistry& Registry(Engine& engine) { return engine.RunState<CanvasRegistry>(); }
}  // namespace

const std::vector<Canvas*>& Canvas::Enabled(Engine& engine) { return Registry(engine).enabled; }

void Canvas::OnCreated() { creationSerial_ = Registry(engine()).nextSerial++; }

void Canvas::OnEnabled()
{
    auto& enabled = Registry(engine()).enabled;
    // A canvas enabled again returns to its creation place: serial 2 goes between 1 and 3, not at
    // the end.
    auto at = std::upper_bound(enabled.begin(), enabled.end(), creationSerial_,
                               [](std::uint64_t serial, const Canvas* other) { return serial < other->creationSerial_; });
    enabled.insert(at, this);
}

void Canvas::OnDisabled() { std::erase(Registry(engine()).enabled, this); }

Rect Canvas::ScreenArea() const
{
    const glm::vec2 screen = Screen::Of(engine()).Size();
    if (!std::isfinite(maxAspect) || !(maxAspect > 0.0f) || screen.x <= screen.y * maxAspect)
        return {0.0f, 0.0f, screen.x, screen.y};
    // On a 1920x1080 screen with maxAspect 9/16 the column is 607.5 pixels wide and starts at x =
    // 656.25.
    const float width = screen.y * maxAspect;
    return {(screen.x - width) / 2.0f, 0.0f, width, screen.y};
}

float Canvas::ScaleFactor() const
{
    float scale = constantScaleFactor;
    if (scaleMode == CanvasScaleMode::ScaleWithScreenSize) {
        // Written as negated comparisons so that NaN is caught too.
        if (!(referenceResolution.x > 0.0f) || !(referenceResolution.y > 0.0f)) return 1.0f;
        glm::vec2 screen = ScreenArea().Size();
        float match = std::isfinite(matchWidthOrHeight) ? glm::clamp(matchWidthOrHeight, 0.0f, 1.0f) : 0.5f;
        // Blending the logarithms keeps a screen twice as wide and half as tall at scale 1.
        float logWidth = std::log2(screen.x / referenceResolution.x);
        float logHeight = std::log2(screen.y / referenceResolution.y);
        // For a 1080x1920 reference, a 2160x1920 screen gives logarithms 1 and 0; match 0.5 blends
        // them to 0.5, a scale of about 1.41.
        scale = std::exp2(logWidth + (logHeight - logWidth) * match);
    }
    // A screen of zero size ends here as 0 or NaN and becomes 1, so callers can divide by the
    // result.
    return std::isfinite(scale) && scale > 0.0f ? scale : 1.0f;
}

glm::vec2 Canvas::Size() const { return ScreenArea().Size() / ScaleFactor(); }

Rect Canvas::SafeArea() const
{
    const Rect covered = ScreenArea();
    // Clamping to the covered area comes before the shift to its corner: a safe area starting at x
    // = 100 beside a column starting at 656.25 gives 0, not a negative edge.
    const glm::vec2 low = glm::clamp(Screen::Of(engine()).SafeArea().Min(), covered.Min(), covered.Max()) - covered.Min();
    const glm::vec2 high = glm::clamp(Screen::Of(engine()).SafeArea().Max(), covered.Min(), covered.Max()) - covered.Min();
    const float scale = ScaleFactor();
    return Rect::FromCorners(low / scale, high / scale);
}

bool Canvas::IsRootCanvas() const
{
    for (const Object* above = object().Parent(); above; above = above->Parent())
        if (above->GetComponent<Canvas>()) return false;
    return true;
}

}  // namespace Zorvikon
