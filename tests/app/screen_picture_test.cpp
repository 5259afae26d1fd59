// The picture the front-ends draw shows the game's state where the layout puts it.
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
#include "engine/ui/text.h"
#include "engine/ui/button.h"
#include "game/screen_elements.h"
#include "game/view_followers.h"
#include "game/likes.h"
#include "game/panel_host.h"
#include "game/view_level_bar.h"
#include "tests/app/picture.h"
#include "tests/app/session_support.h"
#include "tests/support/scratch_folder.h"

namespace Zorvikon::App {
namespace {

namespace fs = std::filesystem;

using Testing::FreshGame;
using Testing::IntoTheGame;
using Testing::Picture;
using Testing::Near;
using Testing::Same;

// Each test saves the screen as a PNG in a scratch folder, loads it back and reads the colours of
// chosen pixels. The first two run a whole game session, the others build a small canvas in a bare
// engine. The screen size is set first, because the layout's rectangles and the probes are both in
// screen pixels, with y counted up from the bottom. The picture must be saved and loaded before
// any probe, so those checks are asserts that end the test.
TEST(ScreenPicture, TheLevelBarIsFilledAsFarAsTheProgress)
{
    const Testing::ScratchFolder dataDir("glowpost-picture");
    {
        // Declared after the folder, so the session is destroyed first and never outlives the
        // folder it was given.
        GameSession session(FreshGame(dataDir));
        Screen::Of(session.engine()).SetSize(1080.0f, 1920.0f);
        IntoTheGame(session);
        // Selfies of one like each until the bar of the first level is 40% full.
        const int target = static_cast<int>(session.scene().assets.goal->Value() * 0.4f);
        // The cast rounds the target down by less than one like. From 10 likes on, that is under
        // 4% of the goal, so the fill ends between 36% and 40% and the probe at 35% stays inside
        // it. A goal of 27 gives 10 likes, or 37%.
        ASSERT_GE(target, 10);
        // The cap of 7200 frames is two minutes of game time. If likes stop coming, the loop ends
        // and the check of the progress fails, instead of the test hanging.
        for (int frame = 0; frame < 60 * 120 && session.scene().likes->totalLikes() < target; ++frame) {
            // A tap goes in on even frames only, down and up together before the tick, so a frame
            // without touches lies between two taps.
            if (frame % 2 == 0) {
                TouchInput::Of(session.engine()).InjectDown(0, TapPosition(session.engine()));
                TouchInput::Of(session.engine()).InjectUp(0, TapPosition(session.engine()));
            }
            session.Tick(1.0f / 60.0f);
        }
        for (int frame = 0; frame < 60; ++frame) session.Tick(1.0f / 60.0f);  // the bar catches up
        // Exact on purpose: the loop only promises at least the target, so a tap worth several
        // likes, or likes arriving in the extra second, would move the fill and fail here.
        ASSERT_EQ(session.scene().likes->progressLikes(), target);

        const fs::path file = dataDir / "picture.png";
        ASSERT_TRUE(SaveOffscreenImage(session.engine(), ArtPaths::Under(ZORVIKON_TEST_RESOURCES_DIR), session.Background(), nullptr, file));
        Picture picture(file);
        ASSERT_NE(picture.surface, nullptr);

        const Slider* bar = session.screen().levelBar->slider();
        ASSERT_NE(bar, nullptr);
        // The picture is as large as the screen, so this rectangle serves for reading pixels
        // without scaling.
        const Rect whole = bar->GetComponent<RectTransform>()->ScreenRect();
        const float middle = whole.y + whole.height / 2.0f;
        // Probes at 5% and 35% lie under the fill, those at 45% and 95% beyond it. They are
        // compared with each other and not with named colours, so the bar can be recoloured
        // without breaking the test.
        const SDL_Color filledNearStart = picture.At({whole.x + whole.width * 0.05f, middle});
        const SDL_Color filledNearEnd = picture.At({whole.x + whole.width * 0.35f, middle});
        const SDL_Color emptyAfter = picture.At({whole.x + whole.width * 0.45f, middle});
        const SDL_Color emptyNearEnd = picture.At({whole.x + whole.width * 0.95f, middle});
        EXPECT_TRUE(Same(filledNearStart, filledNearEnd));
        EXPECT_TRUE(Same(emptyAfter, emptyNearEnd));
        // Without this a bar of one colour throughout, full or empty, would pass the two checks
        // above.
        EXPECT_FALSE(Same(filledNearEnd, emptyAfter));
    }
}

TEST(ScreenPicture, EveryWindowShapeShowsTheWholeColumnWithTheBackdropBeside)
{
    // A tall 9:16 window, a wide 16:9 one and one of 7:8, nearly square.
    for (glm::vec2 size : {glm::vec2(450.0f, 800.0f), glm::vec2(1280.0f, 720.0f), glm::vec2(700.0f, 800.0f)}) {
        SCOPED_TRACE(testing::Message() << size.x << " x " << size.y);
        // Folder and session are made inside the loop, so each shape plays a game of its own.
        const Testing::ScratchFolder dataDir("glowpost-shape");
        GameSession session(FreshGame(dataDir));
        Screen::Of(session.engine()).SetSize(size.x, size.y);
        IntoTheGame(session);
        for (int frame = 0; frame < 30; ++frame) session.Tick(1.0f / 60.0f);

        const fs::path file = dataDir / "shape.png";
        ASSERT_TRUE(SaveOffscreenImage(session.engine(), ArtPaths::Under(ZORVIKON_TEST_RESOURCES_DIR), session.Background(), nullptr, file));
        Picture picture(file);
        ASSERT_NE(picture.surface, nullptr);
        // If the picture had another width than the screen, every position below would point at
        // the wrong pixel.
        ASSERT_EQ(picture.surface->w, static_cast<int>(size.x));

        const Rect column = session.screen().canvas->ScreenArea();
        const auto rectOf = [](const Object& object) { return object.GetComponent<RectTransform>()->ScreenRect(); };
        // Beside a narrow column the backdrop shows; inside it, the pastel around the parts.
        if (column.x >= 2.0f) {
            EXPECT_TRUE(Near(picture.At({1.0f, size.y / 2.0f}), session.Background()));
        }
        const Rect bar = rectOf(session.screen().levelBar->object());
        const Rect character = rectOf(*session.screen().characterArea.Get());
        const Rect card = rectOf(session.screen().upgradeButton->object());
        // Halfway between the top of the character area and the bottom of the bar above it, 4
        // pixels inside the column. With the bar starting at 700 and the area ending at 680, the
        // probe reads y 690.
        EXPECT_TRUE(Near(picture.At({column.x + 4.0f, (bar.y + character.Max().y) / 2.0f}), Glowpost::kBackground));
        // Each part is drawn where the layout put it: the counters' and the card's white faces,
        // the empty bar's track, the look in the character area.
        const Rect counter = rectOf(*session.screen().followers->object().Parent());
        // The white face belongs to the parent of the followers' text, hence the step up to the
        // parent. The probe sits 8 pixels above its lower edge, the card's 8 pixels below its
        // upper one.
        EXPECT_TRUE(Near(picture.At({counter.x + counter.width * 0.5f, counter.y + 8.0f}), Color::White()));
        EXPECT_TRUE(Near(picture.At({card.x + card.width * 0.55f, card.Max().y - 8.0f}), Color::White()));
        // These two only rule out the background, so they hold for whatever colours the track and
        // the character have.
        EXPECT_FALSE(Near(picture.At(bar.Center()), Glowpost::kBackground));
        EXPECT_FALSE(Near(picture.At(character.Center()), Glowpost::kBackground));
    }
}

TEST(ScreenPicture, FillMethodsShowThePartTheyShould)
{
    struct Case {
        FillMethod method;
        // Multiplied by the 200 pixels of the screen below; y runs upward, so 0.2 is near the
        // bottom.
        glm::vec2 shown;   // fractions of the screen
        glm::vec2 hidden;
    };
    // Horizontal fills from the left, vertical from the bottom, radial clockwise from the top.
    for (const Case& test : {Case{FillMethod::Horizontal, {0.2f, 0.5f}, {0.8f, 0.5f}},
                             Case{FillMethod::Vertical, {0.5f, 0.2f}, {0.5f, 0.8f}},
                             Case{FillMethod::Radial, {0.8f, 0.6f}, {0.2f, 0.6f}}}) {
        // A new engine for each case keeps the image of the case before out of the picture.
        Engine engine;
        Screen::Of(engine).SetSize(200.0f, 200.0f);
        Object& root = engine.CreateObject("Canvas");
        root.AddComponent<Canvas>().scaleMode = CanvasScaleMode::ConstantPixelSize;
        root.AddComponent<RectTransform>();
        Object& filled = engine.CreateObject("Fill", &root);
        RectTransform& rect = filled.AddComponent<RectTransform>();
        rect.anchorMin = {0.0f, 0.0f};
        rect.anchorMax = {1.0f, 1.0f};
        Image& image = filled.AddComponent<Image>();
        image.type = ImageType::Filled;
        image.fillMethod = test.method;
        // Half a fill puts the border through the middle, at 100. The horizontal probes at x 40
        // and 160 are 60 pixels clear of it on either side, and the half turn clockwise from the
        // top covers the right side, where the radial probe expects it.
        image.SetFillAmount(0.5f);

        const Testing::ScratchFolder folder("glowpost-fill");
        const fs::path file = folder / "fill.png";
        ASSERT_TRUE(SaveOffscreenImage(engine, ArtPaths::Under(ZORVIKON_TEST_RESOURCES_DIR), Color::Black(), nullptr, file));
        Picture picture(file);
        ASSERT_NE(picture.surface, nullptr);
        const SDL_Color shown = picture.At(test.shown * 200.0f);
        const SDL_Color hidden = picture.At(test.hidden * 200.0f);
        // White on black, so the red channel alone tells drawn from not drawn.
        EXPECT_EQ(shown.r, 255) << static_cast<int>(test.method);
        EXPECT_EQ(hidden.r, 0) << static_cast<int>(test.method);
    }
}

TEST(ScreenPicture, ASlicedImageKeepsItsRoundCornersAtAnyShape)
{
    Engine engine;
    Screen::Of(engine).SetSize(400.0f, 100.0f);
    Object& root = engine.CreateObject("Canvas");
    root.AddComponent<Canvas>().scaleMode = CanvasScaleMode::ConstantPixelSize;
    Object& card = engine.CreateObject("Card", &root);
    // The card takes the screen's 4:1 shape, in which a sprite stretched as a whole would have its
    // corners pulled wide.
    card.AddComponent<RectTransform>().Stretch();
    Image& image = card.AddComponent<Image>();
    image.sprite = "rounded";
    image.type = ImageType::Sliced;
    image.spriteBorder = 48.0f;
    // Two corners of 40 fit into the height of 100 and leave 20 pixels of straight edge between
    // them.
    image.borderSize = 40.0f;

    const Testing::ScratchFolder folder("glowpost-sliced");
    const fs::path file = folder / "sliced.png";
    ASSERT_TRUE(SaveOffscreenImage(engine, ArtPaths::Under(ZORVIKON_TEST_RESOURCES_DIR), Color::Black(), nullptr, file));
    Picture picture(file);
    ASSERT_NE(picture.surface, nullptr);
    // Corners round at 40 pixels whatever the width; edges and middle filled.
    for (glm::vec2 corner : {glm::vec2(2, 2), glm::vec2(397, 2), glm::vec2(2, 97), glm::vec2(397, 97)})
        EXPECT_EQ(picture.At(corner).r, 0) << corner.x << "," << corner.y;
    // The circle of the lower left corner is centred on (40, 40), so that pixel is filled, while
    // (2, 2), about 54 pixels from it, lies outside the radius and stays black. (200, 2) and (2,
    // 50) are on the straight edges between corners.
    for (glm::vec2 filled : {glm::vec2(200, 2), glm::vec2(2, 50), glm::vec2(200, 50), glm::vec2(40, 40)})
        EXPECT_EQ(picture.At(filled).r, 255) << filled.x << "," << filled.y;
}

// Whether any pixel of the row band [fromY, toY) of the picture is lit (on black).
bool AnyLit(const Picture& picture, int fromY, int toY)
{
    // The full width is searched, since the callers know the height of a line but not where its
    // letters fall. Values up to 128 count as dark, which leaves out faint letter edges. An empty
    // band gives false.
    for (int y = fromY; y < toY; ++y)
        for (int x = 0; x < picture.surface->w; ++x)
            if (picture.At({static_cast<float>(x), static_cast<float>(y)}).r > 128) return true;
    return false;
}

TEST(ScreenPicture, WrappedTextBreaksItsLinesAndIsCutAtTheBottomOfItsElement)
{
    Engine engine;
    Screen::Of(engine).SetSize(300.0f, 400.0f);
    Object& root = engine.CreateObject("Canvas");
    root.AddComponent<Canvas>().scaleMode = CanvasScaleMode::ConstantPixelSize;
    root.AddComponent<RectTransform>();
    // The upper half of the screen holds the text; the lower half must stay dark.
    Object& element = engine.CreateObject("Log", &root);
    RectTransform& rect = element.AddComponent<RectTransform>();
    // From half the height to the top: y 200 to 400 of this screen.
    rect.anchorMin = {0.0f, 0.5f};
    rect.anchorMax = {1.0f, 1.0f};
    // No size beyond the anchors, so the element ends exactly at y 200, which the dark band below
    // relies on.
    rect.sizeDelta = {0.0f, 0.0f};
    Text& text = element.AddComponent<Text>();
    text.fontSize = 40;
    text.alignment = TextAlignment::UpperLeft;
    text.wrap = true;
    // Seven lines at size 40 need some 280 pixels and the element has 200, so the last ones must
    // be cut.
    text.text = "one\ntwo\nthree\nfour\nfive\nsix\nseven";

    const Testing::ScratchFolder folder("glowpost-wrap");
    const fs::path file = folder / "wrap.png";
    ASSERT_TRUE(SaveOffscreenImage(engine, ArtPaths::Under(ZORVIKON_TEST_RESOURCES_DIR), Color::Black(), nullptr, file));
    Picture picture(file);
    ASSERT_NE(picture.surface, nullptr);
    EXPECT_TRUE(AnyLit(picture, 340, 400));  // the first line, at the top
    EXPECT_TRUE(AnyLit(picture, 200, 260));  // a later line, lower down
    // The band stops two pixels short of the element's edge at 200. Together with the lit band
    // just above, it shows that the text runs down to the edge and is cut there, not merely too
    // short to reach it.
    EXPECT_FALSE(AnyLit(picture, 0, 198));   // nothing below the element
}

}  // namespace
}  // namespace Zorvikon::App
