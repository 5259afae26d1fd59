/*
 * Builds the load screen as one centred column: a heart, the title, a progress bar and an animated
 * loading word, from top to bottom. BuildLoadScreen makes the column, adds the pictures and leaves
 * the lower part to BuildProgress, whose slider view it passes back as a handle.
 * LoadScreenTemplate wraps the same build so that it runs on each new instance.
 */
#include "game/load_screen.h"

#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/glowpost_screen.h"
#include "game/screen_elements.h"
#include "scenes/view_loading_text.h"
#include "scenes/view_manager_scene_slider_progress.h"

namespace Zorvikon::Glowpost {
namespace {

View_ManagerSceneSliderProgress& BuildProgress(Engine& engine, Object& column)
{
    Object& bar = Element(engine, "Progress", column, {{0.5f, 0.5f}, {0.5f, 0.5f}, {640.0f, 40.0f}, {0.0f, -180.0f}});
    AddDisplayBar(engine, bar, kCard, kAccent, 20.0f);
    auto& progress = bar.AddComponent<View_ManagerSceneSliderProgress>();

    // Left-aligned, so the word stays put while its dots come and go.
    Object& loading = Element(engine, "Loading", column, {{0.5f, 0.5f}, {0.0f, 0.5f}, {400.0f, 70.0f}, {-110.0f, -260.0f}});
    AddText(loading, 44, kSoftInk, TextAlignment::MiddleLeft, "Loading.");
    loading.AddComponent<View_LoadingText>();
    return progress;
}

}  // namespace

Handle<View_ManagerSceneSliderProgress> BuildLoadScreen(Engine& engine, Object& root)
{
    // Declared first so that it spans the whole build, up to the return.
    Engine::BuildScope build(engine);
    Object& column = BuildScreenColumn(engine, root, "Load Screen Column", kLoadScreenSortingOrder, true).root;
    Object& heart = Element(engine, "Heart", column, {{0.5f, 0.5f}, {0.5f, 0.5f}, {180.0f, 160.0f}, {0.0f, 260.0f}});
    AddPicture(heart, "heart", kAccent);
    Object& title = Element(engine, "Title", column, {{0.5f, 0.5f}, {0.5f, 0.5f}, {900.0f, 160.0f}, {0.0f, 60.0f}});
    AddText(title, 120, kInk, TextAlignment::MiddleCenter, "Glowpost");
    // The view reference turns into a handle here, so the caller need not hold a raw reference to
    // it.
    return BuildProgress(engine, column);
}

ObjectTemplate LoadScreenTemplate()
{
    // The handle is dropped here; a caller that has to choose the loader calls BuildLoadScreen
    // itself.
    return ObjectTemplate("Load Screen", [](Object& root) { BuildLoadScreen(root.engine(), root); });
}

}  // namespace Zorvikon::Glowpost
