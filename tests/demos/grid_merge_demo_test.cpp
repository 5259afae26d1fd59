// The grid-merge demo's picture: every block shows its colour, lit from above, at the
// projected middle of its top.
#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include "app/art_paths.h"
#include "app/screenshot.h"
#include "demos/demo_session.h"
#include "engine/camera/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/world_view.h"
#include "engine/ui/screen.h"
#include "gridmerge/behaviour_mergeable_block.h"
#include "tests/support/scratch_folder.h"

namespace Zorvikon::Testing {
namespace {

// Runs the demo for one simulated second, saves its picture off screen and checks one pixel for
// each mergeable block. The file goes through SDL into a surface of known byte order, while
// camera, light and blocks are read from the same engine. No tick runs between saving and reading,
// so both sides describe the same frame. Each block's material colour, scaled by the light on an
// upward face, has to match the pixel where the camera projects its top.
TEST(GridMergeDemo, EachBlockShowsItsColourAtTheMiddleOfItsTop)
{
    const ScratchFolder folder("grid-merge-picture");
    App::SessionConfig config;
    config.dataDir = folder.path();
    config.resourcesDir = ZORVIKON_TEST_RESOURCES_DIR;
    config.seed = 11;
    Demos::DemoSession session(config, *Demos::FindDemo("grid-merge"));
    Screen::Of(session.engine()).SetSize(1080.0f, 1920.0f);
    for (int frame = 0; frame < 60; ++frame) session.Tick(1.0f / 60.0f);

    const std::filesystem::path file = folder / "board.png";
    ASSERT_TRUE(App::SaveOffscreenImage(session.engine(), App::ArtPaths::Under(ZORVIKON_TEST_RESOURCES_DIR), session.Background(),
                                        session.WorldFrame(), file));
    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr);
    // RGBA32 puts the bytes in the order red, green, blue, alpha on any platform, which the
    // four-byte step and the channel index below rely on.
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);

    Engine& engine = session.engine();
    const Camera* camera = Camera::Main(engine);
    ASSERT_NE(camera, nullptr);
    const WorldView& view = WorldView::Of(engine);
    // An upward face has the normal (0, 1, 0), so its share of direct light is -lightDirection.y,
    // and light from below adds nothing. Ambient 0.4 with a direction y of -0.5 gives 0.4 + 0.6 *
    // 0.5 = 0.7.
    const float lit = view.ambient + (1.0f - view.ambient) * std::max(0.0f, -view.lightDirection.y);
    const auto blocks = engine.FindComponentsOfType<GridMerge::Behaviour_MergeableBlock>();
    // With no blocks the loop would check nothing and the test would pass.
    ASSERT_FALSE(blocks.empty());
    for (const GridMerge::Behaviour_MergeableBlock* block : blocks) {
        const MeshRenderer* look = block->object().GetComponentInChildren<MeshRenderer>();
        ASSERT_NE(look, nullptr);
        const Bounds bounds = look->WorldBounds();
        const glm::vec3 top = camera->WorldToScreenPoint({bounds.center.x, bounds.Max().y, bounds.center.z});
        const int x = static_cast<int>(top.x);
        // Screen y counts up from the bottom and picture rows count down from the top: in 1920
        // rows, y 0 is row 1919.
        const int y = picture->h - 1 - static_cast<int>(top.y);
        // Rows lie pitch bytes apart, which can be more than width times four.
        const auto* pixel = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch + x * 4;
        const Color colour = look->material.color;
        const float expected[3] = {colour.r, colour.g, colour.b};
        for (int channel = 0; channel < 3; ++channel)
            EXPECT_NEAR(pixel[channel], expected[channel] * lit * 255.0f, 3.0f) << block->id() << " at " << x << "," << y;
    }
    SDL_FreeSurface(picture);
}

}  // namespace
}  // namespace Zorvikon::Testing
