// The draw walk over the canvases and hit testing on its result.
#include "engine/ui/ui.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"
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

}  // namespace

std::vector<Canvas*> Ui::Canvases(Engine& engine)
{
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : Canvas::Enabled(engine))
        if (canvas->IsRootCanvas() && !canvas->IsPendingDestroy()) canvases.push_back(canvas);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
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
    std::vector<UiDrawItem> items = DrawList(engine);
    for (auto item = items.rbegin(); item != items.rend(); ++item)
        if (item->graphic->raycastTarget && item->Reaches(screenPosition))
            return item->graphic;
    return nullptr;
}

}  // namespace Zorvikon
