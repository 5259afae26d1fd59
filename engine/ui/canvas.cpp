// Canvas scale factor and sizes.
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/screen.h"

namespace Zorvikon {
namespace {
struct CanvasRegistry {
    std::vector<Canvas*> enabled;  // a canvas leaves before it is destroyed, so none dangles
    std::uint64_t nextSerial = 1;
};
CanvasRegistry& Registry() { return Engine::Current().RunState<CanvasRegistry>(); }
}  // namespace

const std::vector<Canvas*>& Canvas::Enabled() { return Registry().enabled; }

// Given once per canvas, so disabling and enabling it again brings it back to the same place in
// the list.
void Canvas::OnCreated() { creationSerial_ = Registry().nextSerial++; }

void Canvas::OnEnabled()
{
    auto& enabled = Registry().enabled;
    // The list stays sorted by serial, which the binary search relies on: with 1 and 3 enabled, 2
    // goes between them.
    auto at = std::upper_bound(enabled.begin(), enabled.end(), creationSerial_,
                               [](std::uint64_t serial, const Canvas* other) { return serial < other->creationSerial_; });
    enabled.insert(at, this);
}

void Canvas::OnDisabled() { std::erase(Registry().enabled, this); }

float Canvas::ScaleFactor() const
{
    float scale = constantScaleFactor;
    if (scaleMode == CanvasScaleMode::ScaleWithScreenSize) {
        // Written as negated comparisons so that NaN is caught too.
        if (!(referenceResolution.x > 0.0f) || !(referenceResolution.y > 0.0f)) return 1.0f;
        glm::vec2 screen = Screen::Size();
        float match = std::isfinite(matchWidthOrHeight) ? glm::clamp(matchWidthOrHeight, 0.0f, 1.0f) : 0.5f;
        // Blending the logarithms keeps a screen twice as wide and half as tall at scale 1.
        float logWidth = std::log2(screen.x / referenceResolution.x);
        float logHeight = std::log2(screen.y / referenceResolution.y);
        // For a 1080 x 1920 reference and a 2160 x 1920 screen, the logarithms are 1 and 0; a
        // match of 0.5 gives 2^0.5, about 1.41.
        scale = std::exp2(logWidth + (logHeight - logWidth) * match);
    }
    // A screen side of 0 makes the logarithm infinite and ends here as 1, so Size and SafeArea can
    // divide by the result.
    return std::isfinite(scale) && scale > 0.0f ? scale : 1.0f;
}

glm::vec2 Canvas::Size() const { return Screen::Size() / ScaleFactor(); }

Rect Canvas::SafeArea() const
{
    Rect area = Screen::SafeArea();
    float scale = ScaleFactor();
    return {area.x / scale, area.y / scale, area.width / scale, area.height / scale};
}

bool Canvas::IsRootCanvas() const
{
    // Walks all the way up, since the outer canvas need not be the direct parent.
    for (const Object* above = object().Parent(); above; above = above->Parent())
        if (above->GetComponent<Canvas>()) return false;
    return true;
}

}  // namespace Zorvikon
