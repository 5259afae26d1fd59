// The draw walk over the canvases and hit testing on its result.
#include "engine/ui/ui.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <typeinfo>

#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_space.h"

namespace Zorvikon {
namespace {

void Collect(const Object& object, const UiSpace& space, const Canvas& canvas, std::optional<Rect> clip,
             std::vector<UiDrawItem>& items)
{
    const Rect screenRect = space.ScreenRect();
    if (const RectMask* mask = object.GetComponent<RectMask>(); mask && mask->IsActiveAndEnabled())
        clip = clip ? Rect::Intersection(*clip, screenRect) : screenRect;
    for (const auto& component : object.Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (graphic && graphic->IsActiveAndEnabled() && !graphic->IsPendingDestroy())
            items.push_back({graphic, &canvas, screenRect, graphic->DrawColor(), clip});
    }
    for (const Object* child : object.Children()) {
        if (!child->ActiveSelf() || child->IsPendingDestroy()) continue;
        Collect(*child, UiSpace::OfChild(space, *child), canvas, clip, items);
    }
}

// What a component is to the hit test. Found by one cast the first time a type is met and
// kept by its type_info's address afterwards: a walk casts nothing. Two addresses for one
// type (one per shared library) only cost a second cast, never a wrong answer.
enum class UiPart : std::uint8_t { Other, Layout, Mask, Drawn };

struct HitTestState {
    // Open addressing on the type_info's address; a full table starts over (it only
    // caches what a cast would say).
    static constexpr std::size_t kSlots = 256;
    std::array<std::pair<const std::type_info*, UiPart>, kSlots> parts{};
    std::size_t used = 0;
    std::vector<Canvas*> canvases;  // kept, so a hit test allocates nothing
};

UiPart PartOf(HitTestState& state, const Component& component)
{
    const std::type_info* type = &typeid(component);
    std::size_t at = (reinterpret_cast<std::uintptr_t>(type) >> 4) % HitTestState::kSlots;
    for (; state.parts[at].first; at = (at + 1) % HitTestState::kSlots)
        if (state.parts[at].first == type) return state.parts[at].second;
    UiPart part = UiPart::Other;
    if (dynamic_cast<const RectTransform*>(&component)) part = UiPart::Layout;
    else if (dynamic_cast<const RectMask*>(&component)) part = UiPart::Mask;
    else if (dynamic_cast<const Graphic*>(&component)) part = UiPart::Drawn;
    if (state.used >= HitTestState::kSlots / 2) {
        state.parts.fill({});
        state.used = 0;
        at = (reinterpret_cast<std::uintptr_t>(type) >> 4) % HitTestState::kSlots;
    }
    state.parts[at] = {type, part};
    ++state.used;
    return part;
}

// The draw order read backwards: an element's children from the last, then its own
// graphics from the last. A clip that leaves the position out ends the walk of everything
// under it, for nothing there can be hit.
Graphic* HitUnder(HitTestState& state, const Object& object, const UiSpace* parentSpace, const Canvas& canvas,
                  std::optional<Rect> clip, glm::vec2 position)
{
    const RectTransform* layout = nullptr;
    bool masked = false;
    Graphic* lastDrawn = nullptr;
    int drawnCount = 0;
    for (const auto& component : object.Components()) {
        switch (PartOf(state, *component)) {
        case UiPart::Layout:
            if (!layout) layout = static_cast<const RectTransform*>(component.get());
            break;
        case UiPart::Mask: masked = masked || component->IsActiveAndEnabled(); break;
        case UiPart::Drawn:
            lastDrawn = static_cast<Graphic*>(component.get());
            ++drawnCount;
            break;
        case UiPart::Other: break;
        }
    }
    const UiSpace space = parentSpace ? UiSpace::OfChild(*parentSpace, object, layout) : UiSpace::OfCanvas(canvas);
    const Rect screenRect = space.ScreenRect();
    if (masked) clip = clip ? Rect::Intersection(*clip, screenRect) : screenRect;
    if (clip && !clip->Contains(position)) return nullptr;
    const auto& children = object.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (!(*child)->ActiveSelf() || (*child)->IsPendingDestroy()) continue;
        if (Graphic* hit = HitUnder(state, **child, &space, canvas, clip, position)) return hit;
    }
    if (drawnCount == 0 || !screenRect.Contains(position)) return nullptr;
    const auto catches = [](const Graphic& graphic) {
        return graphic.raycastTarget && graphic.IsActiveAndEnabled() && !graphic.IsPendingDestroy();
    };
    if (drawnCount == 1) return catches(*lastDrawn) ? lastDrawn : nullptr;
    const auto& components = object.Components();
    for (auto component = components.rbegin(); component != components.rend(); ++component) {
        if (PartOf(state, **component) != UiPart::Drawn) continue;
        auto* graphic = static_cast<Graphic*>(component->get());
        if (catches(*graphic)) return graphic;
    }
    return nullptr;
}

void SortedRootCanvases(Engine& engine, std::vector<Canvas*>& canvases)
{
    canvases.clear();
    for (Canvas* canvas : Canvas::Enabled(engine))
        if (canvas->IsRootCanvas() && !canvas->IsPendingDestroy()) canvases.push_back(canvas);
    // An insertion sort: stable like std::stable_sort, without its scratch buffer (a screen
    // has a handful of canvases).
    for (std::size_t i = 1; i < canvases.size(); ++i)
        for (std::size_t j = i; j > 0 && canvases[j]->sortingOrder < canvases[j - 1]->sortingOrder; --j)
            std::swap(canvases[j], canvases[j - 1]);
}

}  // namespace

std::vector<Canvas*> Ui::Canvases(Engine& engine)
{
    std::vector<Canvas*> canvases;
    SortedRootCanvases(engine, canvases);
    return canvases;
}

std::vector<UiDrawItem> Ui::DrawList(Engine& engine)
{
    std::vector<UiDrawItem> items;
    for (const Canvas* canvas : Canvases(engine))
        Collect(canvas->object(), UiSpace::OfCanvas(*canvas), *canvas, std::nullopt, items);
    return items;
}

Graphic* Ui::HitTest(Engine& engine, glm::vec2 screenPosition)
{
    HitTestState& state = engine.RunState<HitTestState>();
    // Swapped out while walking: a component's code run from here cannot reach it, but a
    // nested hit test (none today) would then start from an empty list, not a changing one.
    std::vector<Canvas*> canvases = std::move(state.canvases);
    SortedRootCanvases(engine, canvases);
    Graphic* hit = nullptr;
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend() && !hit; ++canvas)
        hit = HitUnder(state, (*canvas)->object(), nullptr, **canvas, std::nullopt, screenPosition);
    state.canvases = std::move(canvases);
    return hit;
}

}  // namespace Zorvikon
