// The picture the front-ends draw shows the game's state where the layout puts it.
#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <filesystem>

#include <gtest/gtest.h>

#include "app/front_ends.h"
#include "app/game_session.h"
#include "app/screenshot.h"
#include "engine/input/touch_input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/slider.h"
#include "game/likes.h"
#include "game/view_progress_bar.h"
#include "tests/support/scratch_folder.h"

namespace Zorvikon::App {
namespace {

namespace fs = std::filesystem;

// Both tests build a live interface, save it with SaveOffscreenImage and load the file back as a
// Picture to sample pixels at positions worked out from the layout. A file that cannot be loaded
// leaves the surface null, so callers check that before they use At. Picture owns its surface and
// frees it, and is therefore used as a local that is not copied.
struct Picture {
    SDL_Surface* surface = nullptr;
    explicit Picture(const fs::path& file)
    {
        if (SDL_Surface* loaded = IMG_Load(file.c_str())) {
            // RGBA32 means the bytes lie in memory as red, green, blue, alpha on every platform,
            // and At reads them in that order.
            surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    // SDL accepts a null surface here, so a failed load needs no extra check.
    ~Picture() { SDL_FreeSurface(surface); }
    // Engine screen positions count from the lower-left corner.
    SDL_Color At(glm::vec2 screen) const
    {
        const int x = static_cast<int>(screen.x);
        // Image rows count from the top, so y is flipped: in a picture 200 high, screen y 40 is
        // row 200 - 1 - 40 = 159. Positions must lie inside the picture, as nothing is clamped.
        const int y = surface->h - 1 - static_cast<int>(screen.y);
        const auto* pixel = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
        return {pixel[0], pixel[1], pixel[2], pixel[3]};
    }
};

// Alpha is left out, so only the visible colour counts.
bool Same(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

TEST(ScreenPicture, TheLevelBarIsFilledAsFarAsTheProgress)
{
    // Declared outside the inner block so that the session is destroyed before the folder it uses.
    const Testing::ScratchFolder dataDir("glowpost-picture");
    {
        SessionConfig config;
        config.dataDir = dataDir.path();
        config.resourcesDir = ZORVIKON_TEST_RESOURCES_DIR;
        config.seed = 1;
        GameSession session(config);
        Screen::SetSize(1080.0f, 1920.0f);
        // Forty selfies of one like each: the bar of the first level (100) is 40% full.
        for (int frame = 0; frame < 60 * 120 && session.scene().likes->totalLikes() < 40; ++frame) {
            // Taps on every second frame. The loop is capped at 60 * 120 = 7200 frames, which is
            // 120 seconds of game time, so it ends even if the likes never arrive.
            if (frame % 2 == 0) {
                TouchInput::InjectDown(0, TapPosition());
                TouchInput::InjectUp(0, TapPosition());
            }
            session.Tick(1.0f / 60.0f);
        }
        for (int frame = 0; frame < 60; ++frame) session.Tick(1.0f / 60.0f);  // the bar catches up
        // Confirms that the loop reached its goal rather than its cap, and that no further like
        // came in while the bar was settling.
        ASSERT_EQ(session.scene().likes->progressLikes(), 40);

        const fs::path file = dataDir / "picture.png";
        // The call is given no session, only art, background and file, so the session has to be
        // alive while the picture is taken.
        ASSERT_TRUE(SaveOffscreenImage(ArtPaths::Under(ZORVIKON_TEST_RESOURCES_DIR), kBackground, file));
        Picture picture(file);
        ASSERT_NE(picture.surface, nullptr);

        const Slider* bar = session.screen().progressBar->slider();
        ASSERT_NE(bar, nullptr);
        const Rect whole = bar->GetComponent<RectTransform>()->ScreenRect();
        const float middle = whole.y + whole.height / 2.0f;
        // The fill should end at 40% of the width, so the samples at 35% and 45% sit close on
        // either side of the edge, while 5% and 95% stay clear of the bar's ends. The colours are
        // compared with each other and not with fixed values, so new art does not break the test.
        const SDL_Color filledNearStart = picture.At({whole.x + whole.width * 0.05f, middle});
        const SDL_Color filledNearEnd = picture.At({whole.x + whole.width * 0.35f, middle});
        const SDL_Color emptyAfter = picture.At({whole.x + whole.width * 0.45f, middle});
        const SDL_Color emptyNearEnd = picture.At({whole.x + whole.width * 0.95f, middle});
        EXPECT_TRUE(Same(filledNearStart, filledNearEnd));
        EXPECT_TRUE(Same(emptyAfter, emptyNearEnd));
        EXPECT_FALSE(Same(filledNearEnd, emptyAfter));
    }
}

TEST(ScreenPicture, FillMethodsShowThePartTheyShould)
{
    struct Case {
        FillMethod method;
        glm::vec2 shown;   // fractions of the screen
        glm::vec2 hidden;
    };
    // Horizontal fills from the left, vertical from the bottom, radial clockwise from the top.
    for (const Case& test : {Case{FillMethod::Horizontal, {0.2f, 0.5f}, {0.8f, 0.5f}},
                             Case{FillMethod::Vertical, {0.5f, 0.2f}, {0.5f, 0.8f}},
                             Case{FillMethod::Radial, {0.8f, 0.6f}, {0.2f, 0.6f}}}) {
        // A fresh engine for each case keeps the previous case's image out of the picture.
        Engine engine;
        Screen::SetSize(200.0f, 200.0f);
        Object& root = engine.CreateObject("Canvas");
        // One canvas unit is one pixel here, so the 200 by 200 screen needs no scaling.
        root.AddComponent<Canvas>().scaleMode = CanvasScaleMode::ConstantPixelSize;
        root.AddComponent<RectTransform>();
        Object& filled = engine.CreateObject("Fill", &root);
        RectTransform& rect = filled.AddComponent<RectTransform>();
        // Anchors at 0 and 1 stretch the image over the whole canvas, which makes fractions of the
        // screen equal to fractions of the image.
        rect.anchorMin = {0.0f, 0.0f};
        rect.anchorMax = {1.0f, 1.0f};
        Image& image = filled.AddComponent<Image>();
        image.type = ImageType::Filled;
        image.fillMethod = test.method;
        // Half filled, each method leaves one side empty. For the radial one, half a turn
        // clockwise from the top covers the right side, hence shown at x 0.8 and hidden at x 0.2.
        image.SetFillAmount(0.5f);

        const Testing::ScratchFolder folder("glowpost-fill");
        const fs::path file = folder / "fill.png";
        ASSERT_TRUE(SaveOffscreenImage(ArtPaths::Under(ZORVIKON_TEST_RESOURCES_DIR), Color::Black(), file));
        Picture picture(file);
        ASSERT_NE(picture.surface, nullptr);
        const SDL_Color shown = picture.At(test.shown * 200.0f);
        const SDL_Color hidden = picture.At(test.hidden * 200.0f);
        // Red alone tells the two apart: the fill is expected at 255 and the black background at
        // 0.
        EXPECT_EQ(shown.r, 255) << static_cast<int>(test.method);
        EXPECT_EQ(hidden.r, 0) << static_cast<int>(test.method);
    }
}

}  // namespace
}  // namespace Zorvikon::App
