#include "game/load_screen.h"

#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "game/glowpost_screen.h"
#include "game/screen_elements.h"
#include "scenes/view_loading_text.h"
#include "scenes/view_manager_scene_slider_progress.h"

namespace Zorvikon::Glowpost {
namespace {

void BuildProgress(Engine& engine, Object& root)
{
    Object& bar = Element(engine, "Progress", root, {{0.5f, 0.5f}, {0.5f, 0.5f}, {640.0f, 36.0f}, {0.0f, -180.0f}});
    AddPicture(bar, "white", kTrack);
    auto& slider = bar.AddComponent<Slider>();
    slider.SetInteractable(false);
    ColorBlock untinted;
    untinted.disabled = Color::White();
    slider.SetColors(untinted);
    Object& fill = Stretched(engine, "Fill", bar);
    AddPicture(fill, "white", kAccent);
    slider.SetFillRect(fill.GetComponent<RectTransform>());
    bar.AddComponent<View_ManagerSceneSliderProgress>();

    // Left-aligned, so the word stays put while its dots come and go.
    Object& loading = Element(engine, "Loading", root, {{0.5f, 0.5f}, {0.0f, 0.5f}, {400.0f, 70.0f}, {-110.0f, -260.0f}});
    AddText(loading, 44, kSoftInk, TextAlignment::MiddleLeft, "Loading.");
    loading.AddComponent<View_LoadingText>();
}

}  // namespace

ObjectTemplate LoadScreenTemplate()
{
    return ObjectTemplate("Load Screen", [](Object& root) {
        Engine& engine = root.engine();
        auto& canvas = root.AddComponent<Canvas>();
        canvas.referenceResolution = {1080.0f, 1920.0f};
        canvas.matchWidthOrHeight = 0.0f;
        canvas.sortingOrder = kLoadScreenSortingOrder;

        Object& backdrop = Stretched(engine, "Backdrop", root);
        AddPicture(backdrop, "white", kGlowpostBackground).raycastTarget = true;
        Object& heart = Element(engine, "Heart", root, {{0.5f, 0.5f}, {0.5f, 0.5f}, {180.0f, 160.0f}, {0.0f, 260.0f}});
        AddPicture(heart, "heart", kAccent);
        Object& title = Element(engine, "Title", root, {{0.5f, 0.5f}, {0.5f, 0.5f}, {900.0f, 160.0f}, {0.0f, 60.0f}});
        AddText(title, 120, kInk, TextAlignment::MiddleCenter, "Glowpost");
        BuildProgress(engine, root);
    });
}

}  // namespace Zorvikon::Glowpost
