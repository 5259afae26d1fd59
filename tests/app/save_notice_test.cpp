// The window's notice while progress cannot be saved: a strip along the bottom of the safe
// area with the text on it, at portrait and landscape sizes; nothing at all when saved.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "app/art_paths.h"
#include "app/progress_store.h"
#include "app/save_notice.h"
#include "app/texture_cache.h"
#include "engine/engine.h"
#include "engine/ui/screen.h"

namespace Zorvikon::App {
namespace {

// Draws into a surface in memory through SDL's software renderer, so no window is needed and the
// tests can read the pixels directly. Each test runs once per screen size.
class SaveNoticeTest : public ::testing::TestWithParam<glm::ivec2> {
protected:
    SaveNoticeTest()
    {
        TTF_Init();
        size = GetParam();
        Screen::Of(engine).SetSize(static_cast<float>(size.x), static_cast<float>(size.y));
        // 32 bits a pixel, which is what lets the helpers below read a row as Uint32 values.
        surface = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(surface);
        const ArtPaths art = ArtPaths::Under(ZORVIKON_TEST_RESOURCES_DIR);
        textures = std::make_unique<TextureCache>(renderer, art.sprites, art.font);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
    }
    ~SaveNoticeTest() override
    {
        // The order matters: textures belong to the renderer, and the renderer draws into the
        // surface. Left to the member's own destructor, the cache would be released after all of
        // these were gone.
        textures.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
        TTF_Quit();
    }

    // Rows (from the top) that hold anything but the black background.
    std::vector<int> DrawnRows() const
    {
        std::vector<int> rows;
        for (int y = 0; y < surface->h; ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
            // The mask drops the top byte, which is alpha in this format on a little-endian
            // machine. Opaque black, 0xff000000, therefore counts as empty.
            for (int x = 0; x < surface->w; ++x)
                if ((row[x] & 0x00ffffffu) != 0) {
                    rows.push_back(y);
                    break;
                }
        }
        return rows;
    }
    // Distinct colours along a row.
    std::size_t ColoursInRow(int y) const
    {
        // A plain strip gives one colour, while letters with smoothed edges add several shades.
        std::set<Uint32> colours;
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) colours.insert(row[x]);
        return colours.size();
    }

    Engine engine;  // the screen's size belongs to a run
    glm::ivec2 size;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<TextureCache> textures;
};

TEST_P(SaveNoticeTest, AStripWithTheTextSitsOnTheBottomEdge)
{
    SaveStatus full;
    full.saved = false;
    full.problem = SaveProblem::DiskFull;
    const std::string text = CannotSaveNotice(full);
    ASSERT_EQ(text, "Progress cannot be saved: free some disk space");
    DrawSaveNotice(renderer, *textures, Screen::Of(engine), text);
    // SDL may hold draw calls back in a batch. Presenting carries them out, so the surface is
    // complete before its pixels are read.
    SDL_RenderPresent(renderer);

    const std::vector<int> rows = DrawnRows();
    ASSERT_FALSE(rows.empty());
    // Rows are gathered from the top down, so the last one is the lowest.
    EXPECT_EQ(rows.back(), size.y - 1) << "on the bottom edge";
    // Holds only when no row is skipped: rows 1880 to 1919, for instance, must number 40.
    EXPECT_EQ(rows.size(), static_cast<std::size_t>(rows.back() - rows.front() + 1)) << "one strip";
    EXPECT_LT(rows.size(), static_cast<std::size_t>(size.y) / 15) << "a small one";
    EXPECT_GT(ColoursInRow((rows.front() + rows.back()) / 2), 3u) << "with text on it";
}

TEST_P(SaveNoticeTest, NothingIsDrawnWhileProgressIsSaved)
{
    DrawSaveNotice(renderer, *textures, Screen::Of(engine), CannotSaveNotice(SaveStatus{}));
    // Presented here too, so that anything wrongly queued would reach the surface and be noticed.
    SDL_RenderPresent(renderer);
    EXPECT_TRUE(DrawnRows().empty());
}

// With these heights the strip must stay under 128, 53 and 72 rows.
INSTANTIATE_TEST_SUITE_P(PortraitAndLandscape, SaveNoticeTest,
                         ::testing::Values(glm::ivec2{1080, 1920}, glm::ivec2{450, 800}, glm::ivec2{1920, 1080}));

}  // namespace
}  // namespace Zorvikon::App
